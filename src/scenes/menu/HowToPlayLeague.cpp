// The page about the League rules: a touch point that brings one of your
// players out back in, and the League's other numbers in words.

#include "scenes/menu/HowToPlayStage.h"

namespace kr::howto {

namespace {

constexpr float kNear = 0.75f, kFar = 0.3f;  // depths on the mat
constexpr float kBench = 6.0f;               // metres behind your end: his seat

// Your raider touches a defender and comes home; as the point counts, your
// player out stands up from beside the court and walks back to his place.
void leagueStage(Sketch& s, float t) {
    paintCourt(s, kCourt);
    labelLine(s, kCourt, 0, "CENTRE", kSoft);
    player(s, -3.4f, kFar, 1, poses::ready(), looks::yours());
    const Walk back = walk(t, 3.7f, 5.6f, -kBench, -4.2f);
    const bool waiting = t < 3.7f;
    player(s, back.metres, kNear, 1, waiting ? poses::stand() : back.pose,
           waiting ? out(looks::yours()) : looks::yours());
    if (waiting) s.text("OUT", overHead(-kBench, kNear), 0.035f, kSoft, 0.2f);
    const float hand = easeOut(phase(t, 1.5f, 1.75f)) * (1 - phase(t, 1.9f, 2.15f));
    const bool touched = t > 1.75f;
    player(s, 2.4f, kFar, -1, touched ? poses::stand() : poses::ready(),
           touched && t > 3.3f ? out(looks::theirs()) : looks::theirs());
    if (touched && t < 3.3f) marker(s, 2.4f, kFar, kRed);
    player(s, 4.4f, kNear, -1, poses::ready(), looks::theirs());
    const Walk in = walk(t, 0.3f, 1.5f, -2.0f, 1.6f);
    const Walk home = walk(t, 2.15f, 3.3f, 1.6f, -1.6f, true);
    const float metres = t < 2.15f ? in.metres : home.metres;
    const Pose pose = t < 2.15f ? mix(in.pose, poses::reach(), hand) : home.pose;
    player(s, metres, CourtStrip::kMiddle, t < 2.15f ? 1.0f : -1.0f, pose, looks::yours());
    popUp(s, "+1: ONE OF YOURS BACK IN", {kAspect / 2, 0.4f}, t, 3.4f, 6.0f, kGold, 0.05f);
}

}  // namespace

Page leaguePage() {
    return {"LEAGUE RULES", "League: each touch or tackle point brings back your first player out.",
            "All-out +2 and the team comes back; the bonus needs 6 or 7 defenders; "
            "a hold by 3 or fewer scores 2.",
            6.6f, leagueStage};
}

}  // namespace kr::howto
