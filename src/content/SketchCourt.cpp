/*
 * Paints a court seen from the side out of flat bands and rectangles. Metres become surface
 * positions through the strip's measures, and the far edge is drawn in towards the centre line by
 * one shared factor, so lines, edges and players' feet agree. Painting goes surround, mat, then
 * lines, because each covers what lies under it.
 */
#include "content/SketchCourt.h"

#include "content/CourtGeometry.h"

namespace kr::sketch {

namespace {

constexpr Color kMat{0.88f, 0.64f, 0.33f, 1};
constexpr Color kMatSide{0.62f, 0.42f, 0.2f, 1};
constexpr Color kSurround{0.11f, 0.25f, 0.52f, 1};
constexpr Color kLine{0.98f, 0.98f, 0.96f, 1};
constexpr float kFar = 0.86f;  // how much narrower the far edge looks

// A band across the mat from its far edge to its near edge at `metres`.
Silhouette band(const CourtStrip& court, float metres, float halfWidth) {
    // With centre 0.5 and unit 0.1, 2 metres falls at 0.7 on the near edge and 0.672 on the far
    // one, so lines lean inwards.
    const float nearX = court.x(metres), farX = court.centre + metres * court.unit * kFar;
    return Silhouette().polygon({{farX - halfWidth * kFar, court.top},
                                 {farX + halfWidth * kFar, court.top},
                                 {nearX + halfWidth, court.bottom},
                                 {nearX - halfWidth, court.bottom}});
}

Color lineColour(const std::vector<CourtMark>& marks, float metres) {
    // The match is exact, so a mark must carry the very value paintCourt passes, such as
    // court::kBonusLine or its negative. The end lines don't look here.
    for (const CourtMark& m : marks)
        if (m.metres == metres) return m.color;
    return kLine;
}

}  // namespace

Vector2 CourtStrip::spot(float metres, float depth) const {
    const float across = kFar + (1 - kFar) * depth;
    return {centre + metres * unit * across, top + (bottom - top) * depth};
}

float CourtStrip::scale(float depth) {
    // Depth kMiddle gives 1, the far edge 0.86 / 0.937, about 0.92, and the near edge about 1.07.
    return (kFar + (1 - kFar) * depth) / (kFar + (1 - kFar) * kMiddle);
}

void paintCourt(Sketch& sketch, const CourtStrip& court, const std::vector<CourtMark>& marks) {
    const float surround = court.halfLength + 1.2f;
    sketch.fill(band(court, 0, surround * court.unit), kSurround);
    sketch.rect(court.x(-surround), court.bottom, 2 * surround * court.unit, 0.012f,
                mix(kSurround, Color::black(), 0.35f));
    sketch.fill(band(court, 0, court.halfLength * court.unit), kMat);
    sketch.rect(court.x(-court.halfLength), court.bottom, 2 * court.halfLength * court.unit, 0.012f,
                kMatSide);
    // Bands take these as half widths, the side lines as full heights.
    const float thin = 0.0032f, thick = 0.0048f;
    for (const float side : {-1.0f, 1.0f}) {
        sketch.fill(band(court, side * court.halfLength, thick), kLine);
        for (const float line : {court::kPointLine, court::kBonusLine})
            sketch.fill(band(court, side * line, thin), lineColour(marks, side * line));
    }
    sketch.fill(band(court, 0, thick), lineColour(marks, 0));
    // The side lines along the far and near edges.
    sketch.rect(court.centre - court.halfLength * court.unit * kFar, court.top,
                2 * court.halfLength * court.unit * kFar, thin, kLine);
    sketch.rect(court.x(-court.halfLength), court.bottom - thick, 2 * court.halfLength * court.unit,
                thick, kLine);
}

void labelLine(Sketch& sketch, const CourtStrip& court, float metres, const std::string& name,
               Color color) {
    sketch.text(name, {court.x(metres), court.bottom + 0.045f}, 0.03f, color, 0.3f);
}

}  // namespace kr::sketch
