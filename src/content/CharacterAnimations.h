#pragma once

#include <memory>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/animation/AnimatorController.h"

namespace kr {

// The characters' animation controllers. Speeds are a kabaddi pace: a
// raider walks in at about 1.6 m/s and a defender's run is a burst.
namespace animations {

inline constexpr float kWalkSpeed = 1.6f;       // m/s, forward walk of a raider or defender
inline constexpr float kSideSpeed = 1.3f;       // m/s, side step
inline constexpr float kBackSpeed = 1.2f;       // m/s, a defender stepping back facing the raid
inline constexpr float kRunSpeed = 2.8f;        // m/s, a computer defender's run at the raider
inline constexpr float kRaidSpeed = 1.9f;       // m/s, the computer raider's purposeful walk
inline constexpr float kStepSpeed = 0.9f;       // m/s, a computer defender stepping forward or back
inline constexpr float kWindUpStep = 0.2f;      // m/s, a computer defender stepping in to hold
inline constexpr float kHoldReachCheck = 0.3f;  // s into a hold: the grab lands or misses
inline constexpr float kHoldCheck = 0.45f;      // s into a hold: a miss sends the defender again
inline constexpr float kGetUpTime = 0.6f;       // s a fallen raider takes to stand again
inline constexpr float kStumbleTime = 0.8f;     // s the computer's raider is down after a fall
inline constexpr float kSignalUp = 0.4f;        // s into an umpire's signal: the arm is up
inline constexpr float kCheerRise = 1.2f;       // m/s, a crowd member jumping up off the seat

// Team A's defenders in the computer's raid: idle, walking by "Walk" /
// "Side Walk", "Run" along the facing at `runSpeed` (first crouching
// `setSeconds` when sent from a standstill), "Hold" at once, its grab
// checked by reach ("HoldReach" decides on "HoldSeccess"), then
// "CheckHoldSuccess".
std::shared_ptr<const AnimatorController> playerDefender(float runSpeed, float setSeconds);

// Team B's defenders in the player's raid: "Front" walks towards smaller
// world z (they face -z), "Back" towards larger z, "Run" along the facing,
// "Idle" stops, "Hold" first winds up for `windUpSeconds` ("Wind Up": a
// crouch and a step in, the raider's moment to get away), then grabs with
// "HoldReach" then "HoldSeccess". Once begun, a wind-up and its hold play
// out whatever else the defender is told.
std::shared_ptr<const AnimatorController> computerDefender(float windUpSeconds);

// The player's raider: a locomotion blend by "Walk" / "Side Walk", hand
// touch, kick and fall with the override slots "Hand", "Kick" and "Fall";
// each move plays out and walks on, a fall by way of "Get Up".
std::shared_ptr<const AnimatorController> playerRaider();
// Clip variations for the raider's override slots.
std::vector<AnimationClip> handClips(bool left);
std::vector<AnimationClip> legClips(bool left);
std::vector<AnimationClip> fallClips();

// The computer's raider: "Raid" walks (its path is steered per raid) and
// "Fall" when held, or knocked down by a hold that missed, then walks on.
std::shared_ptr<const AnimatorController> computerRaider();

// The umpire's "Left" and "Right" signals; with the arm up each calls its
// score operation ("LeftTeamScore", "RightTeamScore").
std::shared_ptr<const AnimatorController> umpire();
// A line marker's "start" flash.
std::shared_ptr<const AnimatorController> lineMarker();
// A raid-selection model standing, and the out look of one whose slot is out.
std::shared_ptr<const AnimatorController> standing();
std::shared_ptr<const AnimatorController> outLook();
// Crowd members sitting ("Sit") and cheering on "Cel": two jumps, by root
// motion, back to the seat.
std::shared_ptr<const AnimatorController> crowd();

}  // namespace animations
}  // namespace kr
