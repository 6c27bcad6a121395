// The pages about the player's raid: the raid itself, touches, the bonus
// line and the do-or-die raid.

#include <cmath>

#include "scenes/menu/HowToPlayStage.h"

#include "content/CourtGeometry.h"

namespace kr::howto {

namespace {

constexpr float kNear = 0.75f, kFar = 0.3f;  // depths on the mat

// Their defenders waiting, facing the raider; `step` brings them a little
// closer to him.
void waiting(Sketch& s, const float (&metres)[3], const float (&depths)[3], float step) {
    for (int i = 0; i < 3; ++i)
        player(s, metres[i] - step, depths[i], -1, poses::ready(), looks::theirs());
}

// --- Raid: over the line and back.

void raidStage(Sketch& s, float t) {
    // The two walks share the end point 1.6. From 2.3 to 2.8 the raider stands there, and the
    // switch to the way back causes no jump; moving one end means moving the other.
    const Walk in = walk(t, 0.3f, 2.3f, -2.6f, 1.6f);
    const Walk back = walk(t, 2.8f, 4.7f, 1.6f, -2.6f);
    const bool returning = t >= 2.8f;
    const float metres = returning ? back.metres : in.metres;
    const bool across = metres > 0;
    // White before the crossing, gold while he is over the line, green once he is home again.
    const Color centre = across ? kGold : (returning ? kGreen : Color::white());
    paintCourt(s, kCourt, {{0, centre}});
    labelLine(s, kCourt, 0, "CENTRE", kSoft);
    // A rise times a fall: the defenders close in by 0.4 metres between 1.8 and 2.5, hold, then
    // drop back from 2.9 to 3.6 as he leaves.
    const float step = 0.4f * phase(t, 1.8f, 2.5f) * (1 - phase(t, 2.9f, 3.6f));
    waiting(s, {4.0f, 3.0f, 5.0f}, {kFar, kNear, kNear}, step);
    Pose pose = returning ? back.pose : in.pose;
    // A finished walk leaves him in the cant pose, so blending from cant to cheer carries on
    // smoothly. From the same moment he faces forward again.
    if (t > 4.7f) pose = mix(poses::cant(), poses::cheer(), easeOut(phase(t, 4.7f, 5.0f)));
    player(s, metres, CourtStrip::kMiddle, returning && t < 4.7f ? -1.0f : 1.0f, pose,
           looks::yours());
    popUp(s, "SAFE!", overHead(-2.6f), t, 4.6f, 5.6f, kGreen);
}

// --- Touch: a hand on one defender, a foot on another, and home.

void touchStage(Sketch& s, float t) {
    paintCourt(s, kCourt);
    labelLine(s, kCourt, 0, "CENTRE", kSoft);
    // The hand goes out by 1.95, stays until 2.1 and is back by 2.35, just when the next step
    // starts. The foot does the same between 2.8 and 3.45, before the run home.
    const float hand = easeOut(phase(t, 1.7f, 1.95f)) * (1 - phase(t, 2.1f, 2.35f));
    const float foot = easeOut(phase(t, 2.8f, 3.05f)) * (1 - phase(t, 3.2f, 3.45f));
    // The defenders: A far at 2.6 takes the hand, B near at 3.8 the foot.
    player(s, 2.6f + 0.15f * hand, kFar, -1, poses::ready(), looks::theirs());
    player(s, 5.0f, kFar, -1, poses::ready(), looks::theirs());
    if (t > 1.95f) marker(s, 2.6f, kFar, kRed);
    // Three legs laid end to end: each starts at the metre where the one before stopped, 1.5 and
    // then 2.75. The pauses between them leave time for the hand and the foot.
    const Walk in = walk(t, 0.3f, 1.7f, -2.2f, 1.5f);
    const Walk step = walk(t, 2.35f, 2.8f, 1.5f, 2.75f);
    const Walk home = walk(t, 3.45f, 5.1f, 2.75f, -2.0f, true);
    float metres = in.metres;
    Pose pose = mix(in.pose, poses::reach(), hand);
    if (t >= 2.35f) {
        metres = t < 3.45f ? step.metres : home.metres;
        pose = t < 3.45f ? mix(step.pose, poses::toeTouch(), foot) : home.pose;
    }
    if (t > 5.1f) pose = mix(poses::cant(), poses::cheer(), easeOut(phase(t, 5.1f, 5.4f)));
    player(s, metres, CourtStrip::kMiddle, t >= 3.45f && t < 5.1f ? -1.0f : 1.0f, pose,
           looks::yours());
    // Drawn after the raider so that this near defender stands in front of him; the far ones were
    // drawn before. He is nudged back by up to 0.15 metres as the foot lands.
    player(s, 3.8f + 0.15f * foot, kNear, -1, poses::ready(), looks::theirs());
    if (t > 3.05f) marker(s, 3.8f, kNear, kRed);
    spark(s, kCourt.spot(2.45f, kFar) - Vector2{0, kFigure * 0.6f}, t, 1.9f);
    spark(s, kCourt.spot(3.55f) - Vector2{0, 0.03f}, t, 3.0f);
    popUp(s, "+1", overHead(2.6f, kFar), t, 1.95f, 3.0f, kGold);
    popUp(s, "+1", overHead(3.8f, kNear), t, 3.05f, 4.1f, kGold);
    popUp(s, "2 POINTS", overHead(-2.0f), t, 4.9f, 6.0f, kGold);
}

// --- Bonus: a foot on the bonus line, then home.

void bonusStage(Sketch& s, float t) {
    // The bonus line turns from gold to green as the foot reaches full stretch at 2.75, stays so
    // until 3.6 and is gold again by 4.0.
    const float flash = phase(t, 2.7f, 2.8f) * (1 - phase(t, 3.6f, 4.0f));
    paintCourt(s, kCourt, {{court::kBonusLine, mix(kGold, kGreen, flash)}});
    labelLine(s, kCourt, 0, "CENTRE", kSoft);
    labelLine(s, kCourt, court::kPointLine, "POINT", kSoft);
    labelLine(s, kCourt, court::kBonusLine, "BONUS", kGold);
    // Both defenders come 0.5 metres closer, the far one from 5.7 to 5.2, and stay there until the
    // loop starts again.
    const float chase = 0.5f * phase(t, 3.0f, 3.8f);
    player(s, 5.7f - chase, kFar, -1, poses::ready(), looks::theirs());
    player(s, 6.1f - chase, kNear, -1, poses::ready(), looks::theirs());
    const float foot = easeOut(phase(t, 2.45f, 2.75f)) * (1 - phase(t, 3.1f, 3.4f));
    const Walk in = walk(t, 0.3f, 2.45f, -2.2f, 3.95f);
    const Walk home = walk(t, 3.4f, 5.3f, 3.95f, -2.0f, true);
    // There is no middle step here: the inward walk ends at 2.45 and holds its place while the
    // foot is out, so one test at 3.4 picks the leg.
    Pose pose = t < 3.4f ? mix(in.pose, poses::toeTouch(), foot) : home.pose;
    if (t > 5.3f) pose = mix(poses::cant(), poses::cheer(), easeOut(phase(t, 5.3f, 5.6f)));
    player(s, t < 3.4f ? in.metres : home.metres, CourtStrip::kMiddle,
           t >= 3.4f && t < 5.3f ? -1.0f : 1.0f, pose, looks::yours());
    popUp(s, "BONUS +1", overHead(4.3f), t, 2.75f, 4.0f, kGold);
}

// --- Do or die: two empty raids, then the one that must score.

constexpr float kOut = 5.1f;  // back from the third raid without a point

void token(Sketch& s, int number, float t) {
    // Number 2 sits in the middle of the page, the others 0.38 to each side. The number must be 1
    // to 3, as it also indexes the words below.
    const float x = kAspect / 2 + 0.38f * static_cast<float>(number - 2);
    // The stamps follow each other 0.6 seconds apart: 0.75 to 0.9, 1.35 to 1.5, then 1.95 to 2.1,
    // when the raid below sets off.
    const float stamped = phase(t, 0.15f + 0.6f * static_cast<float>(number),
                                0.3f + 0.6f * static_cast<float>(number));
    Color box{0.13f, 0.16f, 0.28f, 1};
    const char* const kWords[] = {"RAID 1", "RAID 2", "RAID 3"};
    const char* word = kWords[number - 1];
    if (stamped > 0 && number < 3) {
        box = mix(box, {0.3f, 0.32f, 0.38f, 1}, stamped);
        word = "EMPTY";
    }
    if (stamped > 0 && number == 3) {
        // Brings the sine into 0 to 1 for the colour blend; at 9 radians a second one pulse lasts
        // about 0.7 seconds.
        const float pulse = 0.5f + 0.5f * std::sin(t * 9);
        box = mix(box, mix(kRed, {0.55f, 0.12f, 0.12f, 1}, pulse), stamped);
        word = "DO OR DIE";
    }
    // Must come after the stamping above, since it replaces the word and colour set there.
    if (number == 3 && t > kOut) {  // he came back from it empty
        box = {0.45f, 0.1f, 0.1f, 1};
        word = "RAIDER OUT";
    }
    // Only the third box swells, by up to 0.06 once settled; half of that is taken off its left
    // edge to keep it centred.
    const float grow = number == 3 && stamped > 0 ? easeOutBack(stamped) * 0.06f : 0;
    s.rect(x - 0.15f - grow / 2, 0.282f, 0.3f + grow, 0.06f, box);
    s.text(word, {x, 0.312f}, 0.034f, Color::white(), 0.3f);
}

void doOrDieStage(Sketch& s, float t) {
    paintCourt(s, kCourt);
    labelLine(s, kCourt, 0, "CENTRE", kSoft);
    labelLine(s, kCourt, court::kPointLine, "POINT", kSoft);
    for (int number = 1; number <= 3; ++number) token(s, number, t);
    waiting(s, {4.0f, 3.0f, 5.0f}, {kFar, kNear, kNear}, 0.3f * phase(t, 3.0f, 3.5f));
    const Walk in = walk(t, 2.0f, 3.4f, -2.2f, 1.6f);
    const Walk home = walk(t, 3.7f, 5.0f, 1.6f, -2.0f);
    // His colours sink at the same moment as the third box changes to "RAIDER OUT", just after the
    // walk home ends at 5.0.
    const Look look = t > kOut ? out(looks::yours()) : looks::yours();
    player(s, t < 3.7f ? in.metres : home.metres, CourtStrip::kMiddle,
           t >= 3.7f && t < 5.0f ? -1.0f : 1.0f, t < 3.7f ? in.pose : home.pose, look);
    popUp(s, "OUT", kCourt.spot(-2.0f) + Vector2{0.22f, -kFigure * 0.75f}, t, kOut, 6.4f, kRed);
}

}  // namespace

Page raidPage() {
    return {"RAID", "Walk over the centre line into their half,",
            "then come back over it before they hold you.", 5.6f, raidStage};
}

Page touchPage() {
    return {"TOUCH", "Each defender you touch, with a hand or a foot, is a point,",
            "counted once you are back over the centre line.", 6.2f, touchStage};
}

Page bonusPage() {
    return {"BONUS", "Reach the bonus line, deep in their half, with a foot",
            "for a bonus point, then come back.", 5.8f, bonusStage};
}

// The length has to outlast the stage's last timed event, here the "OUT" that ends at 6.4, or the
// loop would cut it off. The same holds for the other pages.
Page doOrDiePage() {
    return {"DO OR DIE", "A raid that reaches neither the point line nor the bonus line is empty:",
            "after two empty raids the third is do-or-die, and empty again, you are out.", 6.6f,
            doOrDieStage};
}

}  // namespace kr::howto
