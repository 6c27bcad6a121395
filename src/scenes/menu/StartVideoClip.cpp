/*
 * Paints the start video from code, one frame at a time. paint takes the time in seconds, and each
 * helper works out its part from that time alone, so nothing is carried from frame to frame and a
 * moment can be painted by itself. The helpers share one time line: the touch at about 2.6, the
 * dives from 3.15, the raider home by 4.8, his point from 4.9. These times are written out in
 * several helpers, so a beat that moves must move in all of them. Lengths are in frame heights,
 * with y growing downwards.
 */
#include "scenes/menu/StartVideoClip.h"

#include <cmath>
#include <memory>
#include <string>

#include "content/CourtGeometry.h"
#include "content/Sketch.h"
#include "content/SketchCourt.h"
#include "content/SketchFigure.h"

namespace kr {

namespace {

using namespace sketch;

constexpr float kAspect = 16.0f / 9.0f;
constexpr float kRow = 1.0f / 360;
constexpr double kLength = 7.0;

constexpr Color kNight{0.02f, 0.03f, 0.08f, 1};
constexpr Color kGold{0.98f, 0.77f, 0.22f, 1};
constexpr Color kSoft{0.8f, 0.83f, 0.9f, 1};
constexpr Color kGreen{0.35f, 0.85f, 0.45f, 1};
constexpr float kFigure = 0.27f;

constexpr CourtStrip kCourt{kAspect / 2, 0.112f, 0.64f, 0.87f, court::kHalfLength};

// How loud the crowd is: up at the touch and at the point.
float roar(float t) {
    // Half a sine wave: the touch's bump runs from 2.5 to 3.7 and is loudest at 3.1, the point's
    // from 4.3 to 6.5, loudest at 5.4. Outside its time a bump gives 0.
    auto bump = [t](float at, float length) {
        const float p = phase(t, at, at + length);
        return p > 0 && p < 1 ? std::sin(p * 3.14159265f) : 0.0f;
    };
    return std::max(bump(2.5f, 1.2f), bump(4.3f, 2.2f));
}

void floodlights(Sketch& s) {
    // The glow is six faint discs, from 0.05 to 0.225 in radius, laid over one another, so it is
    // brightest in the middle where all six overlap.
    Sketch soft = s.rows(1.0f / 120);
    for (const float x : {0.22f, kAspect - 0.22f}) {
        for (int i = 0; i < 6; ++i)
            soft.disc({x, 0.05f}, 0.05f + 0.035f * static_cast<float>(i),
                      {0.75f, 0.82f, 1, 0.025f});
        s.rect(x - 0.085f, 0.02f, 0.17f, 0.05f, {0.14f, 0.16f, 0.26f, 1});  // the lamps' frame
        for (int i = 0; i < 4; ++i)
            s.disc({x - 0.057f + 0.038f * static_cast<float>(i), 0.045f}, 0.015f,
                   {0.96f, 0.97f, 1, 1});
    }
}

// Three rows of supporters, further rows darker; they bob and wave their
// scarves when the crowd roars, and cameras flash.
void stands(Sketch& s, float t) {
    const float loud = roar(t);
    constexpr Color kRows[] = {
        {0.09f, 0.11f, 0.21f, 1}, {0.12f, 0.14f, 0.26f, 1}, {0.15f, 0.17f, 0.31f, 1}};
    Sketch coarse = s.rows(1.0f / 240);
    for (int row = 0; row < 3; ++row) {
        const float y = 0.40f + 0.075f * static_cast<float>(row);
        Silhouette crowd;
        crowd.polygon({{0, y + 0.02f}, {kAspect, y + 0.02f}, {kAspect, y + 0.09f}, {0, y + 0.09f}});
        for (int i = 0; i < 36; ++i) {
            // A number for each supporter, 203 for row 2, place 3. His place comes from it and not
            // from the time, so he stays put from frame to frame.
            const int n = row * 100 + i;
            const float x = (static_cast<float>(i) + 0.2f + 0.6f * scatter(n)) * kAspect / 36;
            // The negative half of the wave is cut off, so they hop up from their place and never
            // sink below it.
            const float bob =
                loud * 0.012f * std::max(0.0f, std::sin(t * 14 + 7 * scatter(n + 50)));
            crowd.disc({x, y - bob}, 0.017f);
            crowd.capsule({x - 0.012f, y + 0.03f - bob}, {x + 0.012f, y + 0.03f - bob}, 0.02f);
            if (scatter(n + 7) > 0.8f && loud > 0.2f)
                s.rect(x - 0.004f, y - 0.07f * loud - bob, 0.008f, 0.05f * loud,
                       scatter(n + 9) > 0.5f ? kGold : Color{0.86f, 0.27f, 0.25f, 1});
        }
        // Filled after the row's scarves, so the heads cover the scarves' lower ends, and each
        // nearer row covers the one behind.
        coarse.fill(crowd, kRows[row]);
    }
    // The flashes change place 12 times a second: t = 2.6 gives tick 31, which holds until about
    // 2.67.
    const int tick = static_cast<int>(t * 12);
    for (int i = 0; i < 5; ++i) {
        const int n = tick * 31 + i;
        if (scatter(n) > 0.45f + 0.5f * (1 - loud)) continue;
        s.rect(scatter(n + 1) * kAspect, 0.38f + 0.2f * scatter(n + 2), 0.007f, 0.007f,
               {1, 1, 1, 0.9f});
    }
}

// What the player sees said over the play, a few words at a time.
void captions(Sketch& s, float t) {
    struct Beat {
        float from, to;
        const char* kicker;
        const char* line;
    };
    static constexpr Beat kBeats[] = {
        {0.3f, 2.35f, "YOUR RAID", "Cross the centre line"},
        {2.35f, 3.8f, "TOUCH", "Tag a defender"},
        {3.8f, 5.3f, "COME BACK", "Over the line before they hold you"},
        {5.3f, 6.6f, "+1 POINT", "Now pick your team"},
    };
    for (const Beat& b : kBeats) {
        // Fades in over 0.25 s and out over the last 0.2 s. One beat ends as the next begins, so
        // two captions are never seen together: at 2.35 the first has gone and the second is still
        // clear.
        const float in = phase(t, b.from, b.from + 0.25f), out = phase(t, b.to - 0.2f, b.to);
        const float a = in * (1 - out);
        if (a <= 0) continue;
        const float rise = (1 - easeOut(in)) * 0.02f;
        s.text(b.kicker, {kAspect / 2, 0.1f + rise}, 0.04f, withAlpha(kGold, a));
        s.text(b.line, {kAspect / 2, 0.19f + rise}, 0.07f, withAlpha(Color::white(), a));
    }
}

// The raider: in over the line, a hand touch, then the run home.
void raider(Sketch& s, float t) {
    // Metres count from the centre line, positive on the defenders' side. Each stage starts where
    // the last one ended, at 1.0 and then at -2.4; change one end without the other and he jumps.
    float metres = 0, facing = 1;
    Pose pose;
    if (t < 2.35f) {
        const float p = phase(t, 0.3f, 2.35f);
        metres = lerp(-2.6f, 1.0f, easeInOut(p));
        pose = mix(poses::walk(p * 3.2f), poses::cant(), 0.35f);
    } else if (t < 3.1f) {
        // The hand goes out from 2.35 to 2.6, stays out until 2.85 and is back by 3.1.
        const float touch = easeOut(phase(t, 2.35f, 2.6f)) * (1 - phase(t, 2.85f, 3.1f));
        metres = 1.0f;
        pose = mix(poses::cant(), poses::reach(), touch);
    } else if (t < 4.8f) {
        const float p = phase(t, 3.1f, 4.8f);
        metres = lerp(1.0f, -2.4f, easeInOut(p));
        facing = -1;
        pose = poses::walk(p * 3.6f, true);
    } else {
        metres = -2.4f;
        facing = t > 4.9f ? 1.0f : -1.0f;  // home, he turns to the crowd's cheer
        pose = mix(poses::stand(), poses::cheer(), easeOut(phase(t, 4.9f, 5.3f)));
    }
    figure(s, kCourt.spot(metres), kFigure, facing, pose, looks::yours());
}

// Four defenders wait, two far across the mat and two near; the two
// nearest the line dive at him and fall short.
void defenders(Sketch& s, float t, bool nearRow) {
    struct Defender {
        float metres, depth;
    };
    static constexpr Defender kAt[] = {{5.2f, 0.25f}, {3.3f, 0.25f}, {4.4f, 0.8f}, {2.3f, 0.8f}};
    for (int i = 0; i < 4; ++i) {
        // Called twice a frame, before and after the raider: the two at depth 0.25 are painted
        // behind him, the two at 0.8 in front.
        if ((kAt[i].depth > CourtStrip::kMiddle) != nearRow) continue;
        const float home = kAt[i].metres;
        const bool dives = i == 1 || i == 3;
        const float dive = dives ? phase(t, i == 3 ? 3.15f : 3.3f, 3.9f) : 0;
        const float flinch =
            i == 3 ? easeOut(phase(t, 2.55f, 2.75f)) * (1 - phase(t, 2.9f, 3.1f)) : 0;
        // The divers end 1.7 nearer the line, from 2.3 to 0.6 and from 3.3 to 1.6, so neither
        // crosses it. The other two only shuffle 0.3 forward.
        float metres =
            home + 0.2f * flinch - (dives ? 1.7f * easeOut(dive) : 0.3f * phase(t, 3.1f, 4));
        Pose pose = mix(poses::ready(), poses::stand(), flinch * 0.5f);
        float lift = 0;
        if (dive > 0) {
            pose = dive < 0.7f ? mix(poses::ready(), poses::dive(), easeOut(dive / 0.3f))
                               : mix(poses::dive(), poses::fallen(), phase(dive, 0.7f, 1));
            // The leap follows half a sine wave, highest at dive = 0.4 and back on the mat from
            // 0.8 on.
            lift = 0.25f * std::sin(std::min(dive / 0.8f, 1.0f) * 3.14159265f);
        }
        figure(s, kCourt.spot(metres, kAt[i].depth), kFigure * CourtStrip::scale(kAt[i].depth), -1,
               pose, looks::theirs(), lift);
    }
}

void touchSpark(Sketch& s, float t) {
    const float burst = phase(t, 2.55f, 3.0f);
    if (burst <= 0 || burst >= 1) return;
    // Between the raider at 1.0 and the nearest defender, whose place is 2.3.
    const Vector2 at = kCourt.spot(2.05f) - Vector2{0, kFigure * 0.62f};
    Silhouette rays;
    for (int i = 0; i < 10; ++i) {
        const float a = static_cast<float>(i) * 0.6283f;
        const Vector2 d{std::cos(a), std::sin(a)};
        rays.capsule(at + d * (0.015f + 0.04f * easeOut(burst)),
                     at + d * (0.025f + 0.075f * easeOut(burst)), 0.004f);
    }
    s.fill(rays, withAlpha(Color::white(), 1 - burst));
    s.text("+1", at - Vector2{0, 0.05f + 0.08f * easeOut(burst)}, 0.05f,
           withAlpha(kGold, 1 - burst * burst));
}

// The centre line lights up as he comes home over it.
void court(Sketch& s, float t) {
    const float home = phase(t, 4.15f, 4.35f) * (1 - phase(t, 5.6f, 6.2f));
    paintCourt(s, kCourt, {{0, mix(Color::white(), kGreen, home)}});
    labelLine(s, kCourt, 0, "CENTRE LINE", withAlpha(kSoft, 0.8f));
}

// His point pops up over him.
void point(Sketch& s, float t) {
    // easeOutBack overshoots, so the sign swells past its 0.09 before it settles; it shrinks away
    // from 6.2 to 6.6.
    const float pop = easeOutBack(phase(t, 4.9f, 5.3f)) * (1 - phase(t, 6.2f, 6.6f));
    s.text("+1", kCourt.spot(-2.4f) - Vector2{0, kFigure * 1.3f}, 0.09f * pop, kGold);
}

// Paints from back to front, so the order of the calls decides what covers what. The captions come
// after the play, and the dark cover goes over everything.
void paint(double seconds, VideoFrame& frame) {
    const auto t = static_cast<float>(seconds);
    Sketch s(frame, kAspect, kRow);
    floodlights(s);
    stands(s, t);
    court(s, t);
    defenders(s, t, false);
    raider(s, t);
    defenders(s, t, true);
    touchSpark(s, t);
    point(s, t);
    captions(s, t);
    const auto length = static_cast<float>(kLength);
    // The cover clears over the first 0.5 s and returns over the last 0.45 s, from 6.55. At its
    // darkest it is 0.9 opaque, so a trace of the picture stays.
    const float dark = std::max(1 - phase(t, 0, 0.5f), phase(t, length - 0.45f, length));
    s.rect(0, 0, kAspect, 1, withAlpha(kNight, dark * 0.9f));
}

}  // namespace

// Each call makes a new clip. Its length is the same kLength that times the closing fade in paint.
VideoClipRef startVideoClip() {
    auto clip = std::make_shared<VideoClip>();
    clip->name = "Start Video";
    clip->length = kLength;
    clip->painter = paint;
    return clip;
}

}  // namespace kr
