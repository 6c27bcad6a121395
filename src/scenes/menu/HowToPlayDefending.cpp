// The pages about holding raiders and putting a team out: holds, both the
// player's by a tap and the computer's, and the all-out.

#include <cmath>

#include "scenes/menu/HowToPlayStage.h"

#include "content/RuleNumbers.h"

namespace kr::howto {

namespace {

constexpr float kNear = 0.75f, kFar = 0.3f;
constexpr Color kOrange{1.0f, 0.45f, 0.1f, 1};

// A finger's tap: a ring spreading out from where it landed.
void tapRipple(Sketch& s, Vector2 at, float t, float from) {
    const float p = phase(t, from, from + 0.5f);
    if (p <= 0 || p >= 1) return;
    s.ring(at, 0.02f + 0.06f * easeOut(p), 0.008f, withAlpha(Color::white(), 1 - p));
    s.text("TAP", at + Vector2{0.11f, -0.03f}, 0.035f, withAlpha(Color::white(), 1 - p), 0.2f);
}

// Their raider in your half: you tap the marked defender, who runs in and
// holds him.
void yourHold(Sketch& s, float t) {
    paintCourt(s, kCourt);
    labelLine(s, kCourt, 0, "CENTRE", kSoft);
    player(s, -3.8f, kFar, 1, poses::ready(), looks::yours());
    player(s, -5.0f, kNear, 1, poses::ready(), looks::yours());
    const Walk in = walk(t, 0.3f, 1.9f, 2.0f, -1.6f);
    const float fall = easeOut(phase(t, 2.8f, 3.2f));
    player(s, in.metres, CourtStrip::kMiddle, -1, mix(in.pose, poses::fallen(), fall),
           looks::theirs());
    const Walk run = walk(t, 2.2f, 2.5f, -2.6f, -2.1f, true);
    Pose holder = run.pose;
    if (t < 2.2f) holder = poses::ready();
    if (t > 2.5f) holder = mix(poses::hold(), poses::ready(), phase(t, 2.9f, 3.3f));
    player(s, run.metres, kNear, 1, holder, looks::yours());
    if (t > 1.2f && t < 2.3f) marker(s, -2.6f, kNear, kGreen);
    tapRipple(s, kCourt.spot(-2.6f, kNear) - Vector2{0, kFigure * 0.5f}, t, 2.0f);
    popUp(s, "HELD! +1", overHead(-1.9f), t, 3.0f, 3.9f, kGold);
}

// Your raider stands still close to a defender, and is held.
void theirHold(Sketch& s, float t) {
    paintCourt(s, kCourt);
    labelLine(s, kCourt, 0, "CENTRE", kSoft);
    player(s, 3.9f, kFar, -1, poses::ready(), looks::theirs());
    const Walk in = walk(t, 0.3f, 1.5f, -1.6f, 1.6f);
    const float grab = phase(t, 2.3f, 2.6f);
    const float fall = phase(t, 2.6f, 3.0f);
    player(s, in.metres, CourtStrip::kMiddle, 1, mix(in.pose, poses::fallen(), easeOut(fall)),
           looks::yours());
    Pose holder = mix(poses::ready(), poses::hold(), easeOut(grab));
    holder = mix(holder, poses::ready(), phase(t, 2.9f, 3.3f));
    player(s, lerp(2.6f, 2.1f, easeOut(grab)), kNear, -1, holder, looks::theirs());
    // He lingers: the defender sees it.
    if (t > 1.7f && t < 2.3f && std::fmod(t * 6, 1.0f) < 0.6f)
        s.text("!", overHead(2.6f, kNear), 0.07f, kRed, 0.1f);
    popUp(s, "HELD", overHead(1.8f), t, 2.8f, 3.7f, kRed);
}

void holdsStage(Sketch& s, float t) {
    constexpr float kSwitch = 3.9f;  // from your defence to your raid
    if (t < kSwitch)
        yourHold(s, t);
    else
        theirHold(s, t - kSwitch);
    const float dip = std::sin(phase(t, kSwitch - 0.3f, kSwitch + 0.3f) * 3.14159265f);
    s.rect(0, 0.27f, kAspect, 0.6f, withAlpha(kBackground, dip));
    const char* side = t < kSwitch ? "WHEN THEY RAID" : "WHEN YOU RAID";
    s.text(side, {kAspect / 2, 0.31f}, 0.034f, withAlpha(kSoft, 1 - dip));
}

// --- All out: their seven go out one by one.

float outAt(int i) {
    return 0.6f + 0.42f * static_cast<float>(i);
}

// Their seven on court, as the scoreboard counts them, in the page's corner.
void tally(Sketch& s, float t) {
    s.text("THEIR SEVEN", {2.12f, 0.09f}, 0.03f, kSoft, 0.5f);
    for (int i = 0; i < rules::kSquad; ++i) {
        const Vector2 at{2.12f + 0.055f * static_cast<float>(i - 3), 0.15f};
        const bool gone = t > outAt(i);
        s.disc(at, 0.016f, gone ? Color{0.3f, 0.32f, 0.38f, 1} : kGreen);
    }
}

void allOutStage(Sketch& s, float t) {
    paintCourt(s, kCourt);
    labelLine(s, kCourt, 0, "CENTRE", kSoft);
    tally(s, t);
    // Far ones first, so the near ones stand in front.
    for (const bool nearRow : {false, true})
        for (int i = 0; i < rules::kSquad; ++i) {
            if ((i % 2 == 1) != nearRow) continue;
            const float metres = 1.0f + 0.8f * static_cast<float>(i);
            const bool gone = t > outAt(i);
            player(s, metres, nearRow ? kNear : kFar, -1, gone ? poses::stand() : poses::ready(),
                   gone ? out(looks::theirs()) : looks::theirs());
        }
    player(s, -2.0f, CourtStrip::kMiddle, 1,
           mix(poses::cant(), poses::cheer(), easeOut(phase(t, 3.7f, 4.1f))), looks::yours());
    popUp(s, "ALL OUT", {kAspect / 2 + 0.5f, 0.36f}, t, 3.6f, 6.2f, kOrange, 0.1f);
    popUp(s, "Classic: +1 to your team, and the half ends", {kAspect / 2 + 0.5f, 0.45f}, t, 4.0f,
          6.2f, kGold, 0.042f);
}

}  // namespace

Page holdsPage() {
    return {"HOLDS", "When they raid, tap a defender marked green as the raider comes near:",
            "he runs in and holds him if he is still there. Raiding, don't stand still.", 7.6f,
            holdsStage};
}

Page allOutPage() {
    return {"ALL OUT", "Put all seven of their players out and your team gets the all-out point;",
            "under Classic rules a team with all seven out ends the half.", 6.6f, allOutStage};
}

}  // namespace kr::howto
