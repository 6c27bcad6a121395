#pragma once

#include <string>
#include <vector>

#include "content/CourtGeometry.h"
#include "content/Sketch.h"

namespace kr::sketch {

// A kabaddi court seen from its side, for the painted clips: the mat on
// the arena's floor, a little narrower at its far edge, and its lines
// running away from the eye. Distances along it are metres from the
// centre line, the computer's half on the right (positive).
struct CourtStrip {
    float centre = 0;                       // x of the centre line
    float unit = 0.1f;                      // surface units to a metre, at the near edge
    float top = 0.6f, bottom = 0.85f;       // the mat's far and near edges
    float halfLength = court::kHalfLength;  // metres from the centre line to each end line

    // Where a player standing `metres` from the centre line has his feet,
    // `depth` across the mat from its far edge (0) to its near edge (1).
    Vector2 spot(float metres, float depth = kMiddle) const;
    // How big a player looks at `depth`, against one in the middle.
    static float scale(float depth);
    static constexpr float kMiddle = 0.55f;
    float x(float metres) const { return centre + metres * unit; }
};

// A court line picked out in its own colour, as a page about it shows it.
struct CourtMark {
    float metres;
    Color color;
};

void paintCourt(Sketch& sketch, const CourtStrip& court, const std::vector<CourtMark>& marks = {});
// A line's name under its near end, small.
void labelLine(Sketch& sketch, const CourtStrip& court, float metres, const std::string& name,
               Color color);

}  // namespace kr::sketch
