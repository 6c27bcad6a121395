#include "scenes/intro/LogoClip.h"

#include <cmath>
#include <memory>

#include "content/Sketch.h"
#include "content/SketchFigure.h"

namespace kr {

namespace {

using namespace sketch;

constexpr float kAspect = 16.0f / 9.0f;
constexpr float kRow = 1.0f / 360;
constexpr double kLength = 4.5;  // the intro hands over after 4 s, in the dark

constexpr Color kNight{0.02f, 0.03f, 0.08f, 1};
constexpr Color kBadge{0.05f, 0.07f, 0.17f, 1};
constexpr Color kGold{0.98f, 0.77f, 0.22f, 1};
constexpr Color kMat{0.88f, 0.64f, 0.33f, 1};
constexpr Color kLine{0.98f, 0.98f, 0.96f, 1};
constexpr Color kSoft{0.8f, 0.83f, 0.9f, 1};

constexpr Vector2 kBadgeAt{kAspect / 2, 0.33f};
constexpr float kBadgeR = 0.23f;
constexpr float kFloor = 0.50f;  // the raider's and defender's feet
constexpr float kMatTop = 0.44f;
constexpr float kFigure = 0.2f;  // their height

// Warm light behind the badge, growing as it comes.
void glow(Sketch& s, float t) {
    const float grow = easeOut(phase(t, 0.1f, 1.2f));
    Sketch soft = s.rows(1.0f / 120);
    for (int i = 0; i < 10; ++i)
        soft.disc(kBadgeAt, (0.25f + 0.03f * static_cast<float>(i)) * grow,
                  withAlpha(kGold, 0.022f));
}

void badge(Sketch& s, float t) {
    const float pop = easeOutBack(phase(t, 0.25f, 0.85f));
    if (pop <= 0) return;
    const float r = kBadgeR * pop;
    s.ring(kBadgeAt, r, 0.013f, kGold);
    s.disc(kBadgeAt, r - 0.012f, kBadge);
    // The mat across its lower part, with the court's edge and centre line,
    // its rim under the inner ring.
    const float inner = r - 0.02f;
    const float matTop = kBadgeAt.y + (kMatTop - kBadgeAt.y) * pop;
    s.discSlice(kBadgeAt, inner, matTop, kBadgeAt.y + inner, kMat);
    s.discSlice(kBadgeAt, inner, matTop, matTop + 0.006f, kLine);
    s.rect(kBadgeAt.x - 0.003f, matTop, 0.006f, (kBadgeAt.y + inner - matTop) * 0.85f,
           withAlpha(kLine, 0.8f));
    s.ring(kBadgeAt, r - 0.018f, 0.005f, mix(kGold, kBadge, 0.35f));
}

// The raider walks up to the line and touches the waiting defender.
void raid(Sketch& s, float t) {
    const float walk = phase(t, 0.6f, 1.6f);
    const float touch = easeOut(phase(t, 1.55f, 1.8f));
    const float x = lerp(kBadgeAt.x - 0.15f, kBadgeAt.x - 0.07f, easeInOut(walk));
    const Pose step = poses::walk(walk * 1.5f);
    figure(s, {kBadgeAt.x + 0.1f - 0.02f * touch, kFloor}, kFigure, -1,
           mix(poses::ready(), poses::stand(), touch * 0.4f), looks::theirs());
    figure(s, {x, kFloor}, kFigure, 1, mix(step, poses::reach(), touch), looks::yours());
}

// The badge's inside comes up out of its night once the badge has popped.
void reveal(Sketch& s, float t) {
    const float shown = easeInOut(phase(t, 0.5f, 1.0f));
    if (shown < 1)
        s.disc(kBadgeAt, kBadgeR * easeOutBack(phase(t, 0.25f, 0.85f)) - 0.012f,
               withAlpha(kBadge, 1 - shown));
}

// Rays out of the hand as it lands.
void spark(Sketch& s, float t) {
    const float burst = phase(t, 1.75f, 2.3f);
    if (burst <= 0 || burst >= 1) return;
    const Vector2 at{kBadgeAt.x + 0.055f, kFloor - 0.13f};
    const float inner = 0.012f + 0.03f * easeOut(burst), outer = 0.02f + 0.06f * easeOut(burst);
    Silhouette rays;
    for (int i = 0; i < 8; ++i) {
        const float a = static_cast<float>(i) * 3.14159265f / 4 + 0.3f;
        const Vector2 d{std::cos(a), std::sin(a)};
        rays.capsule(at + d * inner, at + d * outer, 0.004f);
    }
    s.fill(rays, withAlpha(Color::white(), 1 - burst));
}

void title(Sketch& s, float t) {
    const float slam = phase(t, 1.1f, 1.45f);
    if (slam > 0)
        s.text("KABADDI", {kBadgeAt.x, 0.68f}, 0.12f * lerp(1.5f, 1, easeOut(slam)),
               withAlpha(Color::white(), easeOut(slam)));
    const float pop = easeOutBack(phase(t, 1.45f, 1.85f));
    if (pop > 0) s.text("R  A  I  D", {kBadgeAt.x, 0.79f}, 0.07f * pop, kGold);
    const float bars = easeOut(phase(t, 1.7f, 2.3f)) * 0.2f;
    s.rect(kBadgeAt.x - 0.21f - bars, 0.786f, bars, 0.008f, kGold);
    s.rect(kBadgeAt.x + 0.21f, 0.786f, bars, 0.008f, kGold);
    const float line = phase(t, 2.2f, 2.7f);
    s.text("Cross the line.  Touch.  Come back.", {kBadgeAt.x, 0.885f}, 0.034f,
           withAlpha(kSoft, line));
}

// Four-pointed glints round the badge, each in its own moment.
void glints(Sketch& s, float t) {
    static constexpr Vector2 kAt[] = {{0.62f, 0.16f}, {1.16f, 0.24f}, {0.58f, 0.46f},
                                      {1.2f, 0.5f},   {0.7f, 0.08f},  {1.08f, 0.07f}};
    for (int i = 0; i < 6; ++i) {
        const float start = 2.0f + 0.22f * static_cast<float>(i);
        const float p = phase(t, start, start + 0.6f);
        if (p <= 0 || p >= 1) continue;
        const float size = 0.028f * std::sin(p * 3.14159265f);
        const Vector2 c = kAt[i];
        s.rect(c.x - size, c.y - 0.002f, 2 * size, 0.004f, kGold);
        s.rect(c.x - 0.002f, c.y - size, 0.004f, 2 * size, kGold);
    }
}

void paint(double seconds, VideoFrame& frame) {
    const auto t = static_cast<float>(seconds);
    Sketch s(frame, kAspect, kRow);
    glow(s, t);
    badge(s, t);
    raid(s, t);
    reveal(s, t);
    spark(s, t);
    title(s, t);
    glints(s, t);
    // In from the night and back out to it.
    const float dark = std::max(1 - phase(t, 0, 0.5f), phase(t, 3.45f, 3.95f));
    s.rect(0, 0, kAspect, 1, withAlpha(kNight, dark));
}

}  // namespace

VideoClipRef logoClip() {
    auto clip = std::make_shared<VideoClip>();
    clip->name = "Logo";
    clip->length = kLength;
    clip->painter = paint;
    return clip;
}

}  // namespace kr
