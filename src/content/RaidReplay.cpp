/*
 * Puts a top-down replay of the raid ahead of a celebration clip. The replay's length is settled
 * first; when there is none, the card comes back untouched. Otherwise the new clip's painter turns
 * clip time into raid time, paints the court and then the figures over it, and once the replay has
 * run out hands the frame to the card's own painter. Each replay frame is worked out from its time
 * alone, with nothing carried over from the frame before.
 */
#include "content/RaidReplay.h"

#include "content/CourtGeometry.h"

#include <algorithm>
#include <cmath>
#include <memory>

namespace kr::clips {

namespace {

constexpr double kHold = 0.5;  // seconds the last moment stays before the card

// The court from above on the clip's surface: its length across, team A's
// end on the left as on the scoreboard, its width down.
constexpr float kCourtLength = 13, kCourtWidth = 10;  // metres
constexpr float kAspect = 900.0f / 420.0f;            // the celebration's surface, wide
constexpr float kTop = 0.13f, kHeight = 0.8f;         // fractions of the surface
// Dividing by the aspect keeps a metre the same size both ways: 0.8 * 13 / 10 / 2.143 is about
// 0.485 of the width, leaving about 0.257 on either side.
constexpr float kLength = kHeight * kCourtLength / kCourtWidth / kAspect;
constexpr float kLeft = (1 - kLength) / 2;

struct Place {
    float x, y;
};
// Court z runs along the surface's width and x down its height, so the centre (0, 0) lands at
// (0.5, 0.53) and z = -6.5 on the mat's left edge.
Place onCourt(float x, float z) {
    return {kLeft + (z / kCourtLength + 0.5f) * kLength, kTop + (x / kCourtWidth + 0.5f) * kHeight};
}

void paintCourt(VideoFrame& f) {
    f.rect(0, 0, 1, 1, {0.04f, 0.06f, 0.12f, 1});
    f.rect(kLeft - 0.015f, kTop - 0.03f, kLength + 0.03f, kHeight + 0.06f,
           {0.11f, 0.25f, 0.52f, 1});
    f.rect(kLeft, kTop, kLength, kHeight, {0.88f, 0.64f, 0.33f, 1});
    const Color line{0.98f, 0.98f, 0.96f, 1};
    using court::kBonusLine, court::kHalfLength, court::kPointLine;
    for (float z :
         {-kHalfLength, -kBonusLine, -kPointLine, 0.0f, kPointLine, kBonusLine, kHalfLength}) {
        const Place p = onCourt(-court::kHalfWidth, z);
        f.rect(p.x - 0.002f, kTop, z == 0 ? 0.006f : 0.003f, kHeight, line);
    }
    f.text("REPLAY", 0.02f, 0.03f, 0.3f, 0.1f, {0.98f, 0.77f, 0.22f, 1}, 0.08f);
}

// The figures where they were at `at` seconds into the raid, between the
// two moments noted either side.
void paintFigures(const RaidTrack& track, float at, VideoFrame& f) {
    const auto& ms = track.moments;
    // The first moment later than `at`. Ahead of the first moment or past the last, both
    // neighbours are the same one, so the span is 0 and the figures stand still. There must be at
    // least one moment, which withReplay's length check ensures.
    const auto next = std::upper_bound(
        ms.begin(), ms.end(), at, [](float t, const RaidTrack::Moment& m) { return t < m.time; });
    const RaidTrack::Moment& after = next == ms.end() ? ms.back() : *next;
    const RaidTrack::Moment& before = next == ms.begin() ? ms.front() : *(next - 1);
    const float span = after.time - before.time;
    const float k = span > 0 ? std::clamp((at - before.time) / span, 0.0f, 1.0f) : 0;
    // The raider's trail so far, then the defenders, then the raider on top.
    for (std::size_t i = 0; i < track.figures.size(); ++i) {
        if (!track.figures[i].raider) continue;
        for (auto m = ms.begin(); m != next && m != ms.end(); ++m)
            if (m->spots[i].onCourt) {
                const Place p = onCourt(m->spots[i].x, m->spots[i].z);
                f.rect(p.x - 0.003f, p.y - 0.006f, 0.006f, 0.012f, {1, 1, 1, 0.55f});
            }
    }
    for (int raiderPass = 0; raiderPass < 2; ++raiderPass)
        for (std::size_t i = 0; i < track.figures.size(); ++i) {
            const RaidTrack::Figure& figure = track.figures[i];
            if (figure.raider != (raiderPass == 1)) continue;
            const RaidTrack::Spot& a = before.spots[i];
            const RaidTrack::Spot& b = after.spots[i];
            // The earlier moment alone decides whether he shows, so a player who goes off stays
            // visible until the next one.
            if (!a.onCourt) continue;
            const Place p = onCourt(a.x + (b.x - a.x) * k, a.z + (b.z - a.z) * k);
            const float half = figure.raider ? 0.022f : 0.016f;  // of the height
            const float wide = half / kAspect;
            const Color rim =
                figure.raider ? Color{0.98f, 0.77f, 0.22f, 1} : Color{0.05f, 0.05f, 0.08f, 1};
            f.rect(p.x - wide * 1.35f, p.y - half * 1.35f, wide * 2.7f, half * 2.7f, rim);
            f.rect(p.x - wide, p.y - half, wide * 2, half * 2, figure.shirt);
        }
}

}  // namespace

double replayLength(const RaidTrack& track, double seconds) {
    if (track.moments.size() < 2) return 0;
    return std::min<double>(track.length(), seconds) + kHold;
}

VideoClipRef withReplay(const RaidTrack& track, const VideoClipRef& card, double seconds) {
    const double replay = replayLength(track, seconds);
    if (replay <= 0 || !card) return card;
    auto clip = std::make_shared<VideoClip>();
    clip->name = card->name;
    clip->length = replay + card->length;
    // With `seconds` 6, a 12 second raid runs at speed 2 and the min below then holds it at 12 for
    // the last half second; a 4 second raid keeps speed 1.
    const double speed = std::max(1.0, track.length() / seconds);
    // Track and card are captured by value because the painter runs after this call has returned.
    clip->painter = [track, card, replay, speed](double t, VideoFrame& f) {
        if (t >= replay) return card->painter(t - replay, f);
        paintCourt(f);
        paintFigures(track, static_cast<float>(std::min(t * speed, double{track.length()})), f);
    };
    return clip;
}

}  // namespace kr::clips
