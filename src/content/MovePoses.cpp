/*
 * Poses the figure mesh for moves, walks and side steps, and keeps the results so that drawing
 * only looks them up. Small helpers compose a pose from a lean and limb angles in degrees, and
 * Mesh::figure turns it into a mesh. Each table is a function's static, built whole on the first
 * call and handed out by reference afterwards. Moves are found by clip name, strides by step and
 * heading; turnedPose instead adds its turned meshes one at a time, as they are asked for.
 */
#include "content/MovePoses.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "platform/core/PortableMath.h"

namespace kr::poses {

namespace {

struct Move {
    const char* clip;
    FigurePose pose;
};

// Angles in degrees; `out` is away from the body on either side, so the left and right limbs take
// the same value for mirrored poses.
FigurePose::Limb limb(float forward, float out) {
    return {forward, out};
}

// Positive pitch tips the figure forward (+z) and positive roll tips it to its right (+x), as the
// falls and their reaches show.
FigurePose lean(float pitch, float roll) {
    FigurePose p;
    p.pitch = pitch;
    p.roll = roll;
    return p;
}

FigurePose withArm(FigurePose p, bool left, FigurePose::Limb arm) {
    (left ? p.leftArm : p.rightArm) = arm;
    return p;
}

FigurePose withLeg(FigurePose p, bool left, FigurePose::Limb leg) {
    (left ? p.leftLeg : p.rightLeg) = leg;
    return p;
}

FigurePose bothArms(FigurePose p, FigurePose::Limb arm) {
    p.leftArm = p.rightArm = arm;
    return p;
}

// A mirrored pair of moves: `make(true)` is the left one.
template <class Make>
void sides(std::vector<Move>& moves, const char* left, const char* right, Make make) {
    moves.push_back({left, make(true)});
    moves.push_back({right, make(false)});
}

// emplace keeps the first entry of a name, so a clip listed twice would show its earlier pose.
PoseTable build(const std::vector<Move>& moves) {
    PoseTable table;
    for (const Move& m : moves) table.emplace(m.clip, Mesh::figure(m.pose));
    return table;
}

// The sign of x on that side: multiplied by it, a roll leans towards the moving limb; with a minus
// before it, away from it.
float toward(bool left) {
    return left ? -1.0f : 1.0f;
}

constexpr float kPi = 3.14159265f;
constexpr float kLegSwing = 28;  // degrees each leg swings ahead and behind in a walk
constexpr float kArmSwing = 22;  // degrees the opposite arm swings
constexpr float kLean = 3;       // degrees a walker leans forward mid-pace
constexpr float kLegOut = 20;    // degrees a leg reaches out in a side step

// One full wave a stride: 0 at step 0, 0.5 at step 1, 1 at step 3, about 0 again at step 6 and -1
// at step 9.
float swing(int step) {
    return math::sin(2 * kPi * static_cast<float>(step) / kStrideSteps);
}

FigurePose walkPose(int step) {
    const float s = swing(step);
    // The absolute value leans the walker forward in both paces. At step 3 the left leg is 28
    // degrees ahead, the right 28 behind, the arms 22 the opposite way and the lean is 3.
    FigurePose p = lean(kLean * std::abs(s), 0);
    p.leftLeg = limb(kLegSwing * s, 0);
    p.rightLeg = limb(-kLegSwing * s, 0);
    p.leftArm = limb(-kArmSwing * s, 0);
    p.rightArm = limb(kArmSwing * s, 0);
    return p;
}

FigurePose sideStepPose(int step) {
    const float s = swing(step);
    FigurePose p;
    // Each leg takes one half of the wave, so they never reach out together: step 3 has the right
    // leg 20 degrees out, step 9 the left.
    p.leftLeg = limb(0, kLegOut * std::max(0.0f, -s));
    p.rightLeg = limb(0, kLegOut * std::max(0.0f, s));
    return p;
}

// The mesh turned about the vertical through its feet, towards +x.
std::shared_ptr<const Mesh> turned(const Mesh& mesh, float degrees) {
    // Works on a copy, since the source mesh is shared and const.
    auto out = std::make_shared<Mesh>(mesh);
    const float a = degrees * kPi / 180, c = math::cos(a), s = math::sin(a);
    // The old box no longer fits once the vertices turn, so it's gathered again, starting from the
    // point at the feet, which it therefore always holds.
    out->boundsMin = out->boundsMax = {};
    for (Vector3& v : out->vertices) {
        v = {v.x * c + v.z * s, v.y, -v.x * s + v.z * c};
        out->boundsMin = {std::min(out->boundsMin.x, v.x), std::min(out->boundsMin.y, v.y),
                          std::min(out->boundsMin.z, v.z)};
        out->boundsMax = {std::max(out->boundsMax.x, v.x), std::max(out->boundsMax.y, v.y),
                          std::max(out->boundsMax.z, v.z)};
    }
    return out;
}

// C++'s remainder keeps the sign of i, hence the second step: -1 of 12 gives 11, and 25 of 24
// gives 1. Callers may so count down past zero to play a stride backwards.
std::size_t wrapped(int i, int n) {
    return static_cast<std::size_t>(((i % n) + n) % n);
}

}  // namespace

const PoseTable& raiderPoses() {
    static const PoseTable table = [] {
        std::vector<Move> moves = {
            // The keys' moves: the right hand reaching ahead, the right leg out, a fall.
            {"Hand", withArm(lean(12, 5), false, limb(70, 40))},
            {"Kick", withLeg(lean(0, -12), false, limb(0, 65))},
            {"Fall", bothArms(lean(80, 0), limb(170, 0))},
            {"Fall Forward", bothArms(lean(80, 0), limb(170, 0))},
            {"Fall Back", bothArms(lean(-75, 0), limb(30, 20))},
            {"Fall Side", withArm(lean(0, 75), false, limb(0, 160))},
            {"Get Up", bothArms(lean(30, 0), limb(60, 0))},
        };
        // Touches, toe touches and side kicks roll the body away from the reaching limb; the dive
        // below rolls towards it.
        sides(moves, "Hand Touch Left", "Hand Touch Right",
              [](bool left) { return withArm(lean(0, -8 * toward(left)), left, limb(0, 90)); });
        sides(moves, "Hand Swipe Left", "Hand Swipe Right",
              [](bool left) { return withArm(lean(10, 0), left, limb(40, 70)); });
        sides(moves, "Hand Dive Left", "Hand Dive Right",
              [](bool left) { return withArm(lean(30, 25 * toward(left)), left, limb(40, 80)); });
        sides(moves, "Toe Touch Left", "Toe Touch Right",
              [](bool left) { return withLeg(lean(0, -10 * toward(left)), left, limb(0, 55)); });
        sides(moves, "Back Kick Left", "Back Kick Right",
              [](bool left) { return withLeg(lean(15, 0), left, limb(-60, 0)); });
        sides(moves, "Side Kick Left", "Side Kick Right",
              [](bool left) { return withLeg(lean(0, -20 * toward(left)), left, limb(0, 85)); });
        return build(moves);
    }();
    return table;
}

const ReachTable& raiderReaches() {
    static const ReachTable table = [] {
        ReachTable t = {
            {"Hand", {{0.5f, 1.2f, 0.65f}, {0.6f, 0.5f, 0.6f}}},
            {"Kick", {{0.8f, 0.5f, 0.1f}, {0.6f, 0.5f, 0.5f}}},
            {"Fall", {{0, 0.25f, 1.3f}, {0.7f, 0.5f, 1.6f}}},
            {"Fall Forward", {{0, 0.25f, 1.3f}, {0.7f, 0.5f, 1.6f}}},
            {"Fall Back", {{0, 0.3f, -1.1f}, {0.7f, 0.6f, 1.4f}}},
            {"Fall Side", {{1.2f, 0.3f, 0}, {1.4f, 0.6f, 0.7f}}},
        };
        // Takes the left box and mirrors only its centre's x: "Hand Touch" at -0.8 gives the right
        // one at 0.8. The names it joins must match those in raiderPoses().
        auto both = [&t](const std::string& move, Reach leftReach) {
            t[move + " Left"] = leftReach;
            Reach right = leftReach;
            right.centre.x = -right.centre.x;
            t[move + " Right"] = right;
        };
        both("Hand Touch", {{-0.8f, 1.35f, 0}, {0.6f, 0.4f, 0.4f}});
        both("Hand Swipe", {{-0.6f, 1.2f, 0.4f}, {0.6f, 0.5f, 0.6f}});
        both("Hand Dive", {{-0.9f, 0.9f, 0.5f}, {0.8f, 0.6f, 0.8f}});
        both("Toe Touch", {{-0.75f, 0.4f, 0.1f}, {0.6f, 0.5f, 0.5f}});
        both("Back Kick", {{-0.15f, 0.5f, -0.7f}, {0.5f, 0.5f, 0.6f}});
        both("Side Kick", {{-0.9f, 0.8f, 0}, {0.6f, 0.5f, 0.5f}});
        return t;
    }();
    return table;
}

const PoseTable& computerRaiderPoses() {
    // Shares the clip name "Fall" with the player's raider, but goes down backwards, in the pose
    // of that raider's "Fall Back".
    static const PoseTable table = build({{"Fall", bothArms(lean(-75, 0), limb(30, 20))}});
    return table;
}

const PoseTable& defenderPoses() {
    static const PoseTable table = build({
        {"Wind Up", bothArms(lean(28, 0), limb(45, 30))},  // crouched, arms ready
        {"Hold", bothArms(lean(20, 0), limb(80, 10))},
    });
    return table;
}

// The first call builds all 12 x 24 = 288 entries; later ones only index them. Turn 1 is 15
// degrees and turn 6 is 90, facing +x.
const std::shared_ptr<const Mesh>& walking(int step, int turn) {
    using Turns = std::array<std::shared_ptr<const Mesh>, kTurnSteps>;
    static const std::array<Turns, kStrideSteps> table = [] {
        std::array<Turns, kStrideSteps> t;
        for (int s = 0; s < kStrideSteps; ++s) {
            // Posed once a step; the other headings are turned from this mesh, and heading 0
            // shares it.
            const auto ahead = Mesh::figure(walkPose(s));
            Turns& turns = t[wrapped(s, kStrideSteps)];
            for (int h = 0; h < kTurnSteps; ++h)
                turns[wrapped(h, kTurnSteps)] =
                    h == 0 ? ahead : turned(*ahead, kTurnStepDegrees * static_cast<float>(h));
        }
        return t;
    }();
    return table[wrapped(step, kStrideSteps)][wrapped(turn, kTurnSteps)];
}

const std::shared_ptr<const Mesh>& sideStepping(int step) {
    static const std::array<std::shared_ptr<const Mesh>, kStrideSteps> table = [] {
        std::array<std::shared_ptr<const Mesh>, kStrideSteps> t;
        for (int s = 0; s < kStrideSteps; ++s)
            t[wrapped(s, kStrideSteps)] = Mesh::figure(sideStepPose(s));
        return t;
    }();
    return table[wrapped(step, kStrideSteps)];
}

std::shared_ptr<const Mesh> turnedPose(const std::shared_ptr<const Mesh>& pose, int turn) {
    const std::size_t heading = wrapped(turn, kTurnSteps);
    // No pose, or one facing ahead, goes back as it came, without an entry in the map.
    if (!pose || heading == 0) return pose;
    // A figure's moves are a few dozen meshes; each is turned once per heading it is shown at.
    static std::map<std::pair<const Mesh*, std::size_t>, std::shared_ptr<const Mesh>> turnedOnce;
    // Looking up a new key inserts a null pointer, which the next line fills through this
    // reference. The key is the mesh's address, not its shape.
    std::shared_ptr<const Mesh>& kept = turnedOnce[{pose.get(), heading}];
    if (!kept) kept = turned(*pose, kTurnStepDegrees * static_cast<float>(heading));
    return kept;
}

const PoseTable& umpirePoses() {
    static const PoseTable table = [] {
        std::vector<Move> moves;
        // At 115 degrees the arm is 25 above level, with the body tipped 4 degrees towards it.
        sides(moves, "Signal Left", "Signal Right",
              [](bool left) { return withArm(lean(0, 4 * toward(left)), left, limb(0, 115)); });
        return build(moves);
    }();
    return table;
}

}  // namespace kr::poses
