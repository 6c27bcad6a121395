#pragma once

#include <vector>

#include "platform/core/Vector3.h"

namespace kr {

// How the computer draws its raids, in percent of raids (they add up to
// 100), and how it walks them; each difficulty has its own. The defaults
// are Normal's: the computer's raids as they were before there was a
// choice of level.
struct ComputerRaidMix {
    int empty = 6;          // over the line and straight back: an empty raid
    int lingers = 4;        // pacing over the line for an opening until the clock runs out
    int pointLine = 13;     // for team A's point line, then home
    int bonus = 12;         // along a side for the bonus line
    int oneDefender = 38;   // for one defender on court
    int twoDefenders = 27;  // for two of them
    int pointLineAfterTouchOneIn = 3;  // after its touches, one raid in this many goes deep too
    float turnRate = 260;              // degrees per second: a runner's turn
    // A defender running at the raider within this many metres sends it
    // home this many seconds after it sees him; below 0, never.
    float fleeReach = 5.0f;
    float fleeAfter = -1;
    float fleeTurnRate = 720;  // degrees per second: turning to flee, or away from a touch
    float handReach =
        0.5f;  // metres: it touches a defender it goes for from here (0.5: bodies meet)
    bool homeThroughTheGap = false;  // home through the widest gap in the line, or straight back
};

// How the player's defenders hold the computer's raider. A tap sends the
// marked defender; the hold is his to time: he gathers himself a moment,
// runs, starts his hold from arm's length, and a raider no longer within
// the grab's reach as the arms close has slipped him. The same at every
// level: what a level turns is the computer.
struct PlayerDefenceTuning {
    float setSeconds = 0.3f;      // a tapped defender crouches this long before he runs
    float runSpeed = 2.6f;        // m/s, his run: a little above the computer raider's 1.9 walk
    float holdFrom = 0.8f;        // metres to the raider: his hold starts
    float grabReach = 0.8f;       // metres to the raider as the arms close: held
    bool chaseAfterMiss = false;  // a missed hold runs on for another, or waits for a new tap
};

// Every number the match scene picks for how a match plays, each with its
// unit and reason. The court's layout (its lines, the formations, the
// zones) is drawn where it is built; the half's and a raid's lengths are
// the scene's settings. A balance change turns these.
struct MatchTuning {
    // Points.
    int raiderOutPoints = 1;  // to the holding side for each raider out (caught, failed)
    int bonusPoints = 1;      // to the raiding side for a raid that reached the bonus line

    // Bodies. A touch is the two capsules meeting.
    float bodyRadius = 0.3f;  // metres
    float bodyHeight = 1.8f;  // metres
    // Players not in a hold stay this far apart, centre to centre: two
    // defenders as far as their bodies reach; a raider and a defender closer,
    // touching and inside the 0.5 m a defender holds within.
    float defenderSpacing = 0.6f;  // metres
    float raiderSpacing = 0.45f;   // metres
    // From behind the player's team the far half's depth shows at about
    // half its width: a defender straight ahead looks nearer than one
    // beside at the same distance. The raider's moves aim at, and his
    // defenders' amber rings show, those as near as they look, a distance
    // along the court counting this much of itself.
    float depthSeen = 0.7f;

    // Holds.
    // Metres: a raider this close as a computer defender's arms close is held.
    float holdReach = 1.1f;
    float defenceMarkerReach = 2.4f;         // metres: the player's defender is marked and tappable
    std::vector<int> grabberSlots = {2, 4};  // team B's slots that also hold with one grab
    float fallSeconds = 1.3f;           // seconds a held raider's fall plays before his raid closes
    PlayerDefenceTuning playerDefence;  // the player's defenders' holds

    // How far team B's defenders step from where they stand, metres along
    // the court, and the depths they keep between.
    float stepForward = 1.5f;
    float stepBack = 0.9f;
    float nearestToCentre = 1.2f;  // never closer to the centre line than this
    float deepest = 6.1f;          // never deeper than this (the end line is at 6.5)

    // Between raids.
    float outcomeCardSeconds = 1.5f;  // a raid's outcome shows this long unless tapped away
    float outNoticeSeconds = 2.5f;    // "... is out for the rest of the half" shows this long

    // How a turn fades into the next: a cut darkens the screen and it clears
    // quickly; behind the outcome card and a celebration it stays dim. None
    // of it holds a control back.
    float cutShade = 0.6f;          // alpha a cut darkens the screen to
    float cardShade = 0.35f;        // alpha behind the card and a celebration
    float fadeSeconds = 0.3f;       // seconds from a cut's shade to clear
    float cardFadeSeconds = 0.25f;  // seconds the outcome card takes to fade in, or out

    // The camera during a raid: it moves in by this much as the raider
    // crosses the line, and back as the raid ends, keeping the whole court
    // in view.
    Vector3 raidCameraMove{0, -1.1f, 1.8f};  // metres, world
    float cameraGlideSeconds = 0.9f;         // a move in or back, game time
    // The stadium tour before a match's first turn: the camera rig cuts to
    // the first stop (over team A's stand), glides to the next (team B's)
    // and home to the court, each leg this long in frame time.
    std::vector<Vector3> tourStops{{-7, 4.5f, -3}, {7, 4.5f, -3}};  // metres from the rig's place
    float tourSecondsPerStop = 1.8f;
    // As the umpire signals, the camera cuts to him for a moment, framing
    // him beside the outcome card, then cuts back to the court.
    float umpireShotSeconds = 1.0f;   // game time
    float umpireShotDistance = 4.5f;  // metres from his chest along the camera's view
    float umpireShotAside = 2.0f;     // metres the camera stands to his right of him

    // A raid's replay before its celebration card lasts at most this long
    // (seconds; a longer raid plays faster), and half a second more.
    float replaySeconds = 3.0f;
};

}  // namespace kr
