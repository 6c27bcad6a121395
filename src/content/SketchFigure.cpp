/*
 * Turns a pose's joint angles into a painted player. jointsOf chains the angles into points in a
 * frame of unit height, lowest finds which of them must touch the ground, and Placement scales and
 * mirrors the result onto the surface. figure then gathers the parts into one silhouette per layer
 * and fills them from back to front. The poses are plain angle sets, so any two can be blended
 * with mix before painting.
 */
#include "content/SketchFigure.h"

#include <algorithm>
#include <cmath>

namespace kr::sketch {

namespace {

constexpr float kPi = 3.14159265f;

// Lengths and thicknesses as fractions of his height.
constexpr float kThigh = 0.24f, kShin = 0.24f, kFoot = 0.07f;
constexpr float kTorso = 0.30f, kNeck = 0.03f, kHead = 0.068f;
constexpr float kUpperArm = 0.16f, kForearm = 0.15f;
constexpr float kThighR = 0.05f, kShinR = 0.038f, kFootR = 0.026f;
constexpr float kUpperArmR = 0.034f, kForearmR = 0.029f, kHandR = 0.034f;
constexpr float kWaistR = 0.068f, kChestR = 0.085f;

// Angle 0 gives (0, -1) and 90 gives (1, 0), straight ahead. up() agrees at 90 but starts from (0,
// 1), so a positive angle leans forward in both.
Vector2 down(float degrees) {
    const float a = degrees * kPi / 180;
    return {std::sin(a), -std::cos(a)};
}
Vector2 up(float degrees) {
    const float a = degrees * kPi / 180;
    return {std::sin(a), std::cos(a)};
}

// The joints in his own frame: x forward, y up, the hip at the origin.
struct Limb {
    Vector2 root, middle, end, tip;
};
struct Joints {
    Vector2 hip, shoulder, head;
    Limb nearLeg, farLeg, nearArm, farArm;
};

Limb leg(float hip, float knee) {
    Limb l;
    l.middle = down(hip) * kThigh;
    // The knee is subtracted because it folds backwards: ready()'s near leg, hip 70 and knee 95,
    // has its shin at -25. The foot stays at a right angle to the shin, so it tilts with it.
    const float shin = hip - knee;
    l.end = l.middle + down(shin) * kShin;
    l.tip = l.end + down(shin + 90) * kFoot;
    return l;
}

Limb arm(Vector2 shoulder, float angle, float elbow) {
    Limb l;
    l.root = shoulder;
    l.middle = shoulder + down(angle) * kUpperArm;
    // The elbow adds where the knee subtracts: shoulder 65 and elbow 25 hold the forearm level at
    // 90.
    l.end = l.middle + down(angle + elbow) * kForearm;
    l.tip = l.end;
    return l;
}

Joints jointsOf(const Pose& p) {
    Joints j;
    j.shoulder = up(p.lean) * kTorso;
    // The head takes only 0.7 of the lean, so at lean 40 it tips 28 degrees and he still looks
    // ahead.
    j.head = j.shoulder + up(p.lean * 0.7f) * (kNeck + kHead);
    j.nearLeg = leg(p.nearHip, p.nearKnee);
    j.farLeg = leg(p.farHip, p.farKnee);
    j.nearArm = arm(j.shoulder, p.nearShoulder, p.nearElbow);
    j.farArm = arm(j.shoulder, p.farShoulder, p.farElbow);
    return j;
}

// How far below the hip his lowest point is: that point stands on the ground.
float lowest(const Joints& j) {
    // Heights here are negative below the hip, and each joint counts with its thickness. Head,
    // waist and arms are included because a diving or fallen man may not rest on his feet. For
    // stand() the result is about -0.517, from the near ankle.
    float y = std::min(j.head.y - kHead, -kWaistR);
    for (const Limb* l : {&j.nearLeg, &j.farLeg})
        y = std::min({y, l->middle.y - kThighR, l->end.y - kShinR, l->tip.y - kFootR});
    for (const Limb* l : {&j.nearArm, &j.farArm})
        y = std::min({y, l->middle.y - kUpperArmR, l->end.y - kHandR});
    return y;
}

// Maps his own frame onto the surface.
struct Placement {
    Vector2 hip;
    float height, facing;
    // The frame's y points up and the surface's down, hence the minus. Only points are scaled
    // here; radii must be multiplied by `height` separately.
    Vector2 operator()(Vector2 p) const { return hip + Vector2{p.x * facing, -p.y} * height; }
};

void addLeg(Silhouette& s, const Placement& at, const Limb& l) {
    s.capsule(at({0, 0}), at(l.middle), kThighR * at.height);
    s.capsule(at(l.middle), at(l.end), kShinR * at.height);
    s.capsule(at(l.end), at(l.tip), kFootR * at.height);
}

void addArm(Silhouette& s, const Placement& at, const Limb& l) {
    s.capsule(at(l.root), at(l.middle), kUpperArmR * at.height);
    s.capsule(at(l.middle), at(l.end), kForearmR * at.height);
    s.disc(at(l.end), kHandR * at.height);
}

}  // namespace

// The values follow the order in which Pose declares its fields. Angles blend as plain numbers
// without wrapping, so halfway from stand() to cheer() the near arm is at 86.5, swinging up
// through the front.
Pose mix(const Pose& a, const Pose& b, float t) {
    return {lerp(a.lean, b.lean, t),           lerp(a.nearHip, b.nearHip, t),
            lerp(a.nearKnee, b.nearKnee, t),   lerp(a.farHip, b.farHip, t),
            lerp(a.farKnee, b.farKnee, t),     lerp(a.nearShoulder, b.nearShoulder, t),
            lerp(a.nearElbow, b.nearElbow, t), lerp(a.farShoulder, b.farShoulder, t),
            lerp(a.farElbow, b.farElbow, t)};
}

namespace poses {

Pose stand() {
    return {3, 4, 6, -4, 6, 8, 15, -8, 15};
}
Pose ready() {
    return {40, 70, 95, 45, 85, 65, 25, 50, 30};
}
Pose cant() {
    return {25, 40, 50, -20, 35, 75, 10, 25, 50};
}
Pose walk(float cycle, bool run) {
    // One cycle is a full turn of the sine, so cycle 1 joins cycle 0 without a jump.
    const float a = 2 * kPi * cycle;
    const float swing = run ? 38.0f : 24.0f;
    const float bend = run ? 55.0f : 25.0f;
    const float s = std::sin(a), c = std::cos(a);
    Pose p;
    p.lean = run ? 22.0f : 14.0f;
    p.nearHip = swing * s + 6;
    p.farHip = -swing * s + 6;
    // The cosine is positive while the near leg swings forward, so that knee bends to lift the
    // foot; the far knee has the other half. Walking at cycle 0 gives knees of 35 and 10; at 0.25
    // both are 10 and the hips are at 30 and -18.
    p.nearKnee = 10 + bend * std::max(0.0f, c);
    p.farKnee = 10 + bend * std::max(0.0f, -c);
    // Arms swing against the leg on their own side, at 0.8 of its reach.
    p.nearShoulder = -swing * 0.8f * s + (run ? 25.0f : 10.0f);
    p.farShoulder = swing * 0.8f * s + (run ? 25.0f : 10.0f);
    p.nearElbow = p.farElbow = run ? 80.0f : 25.0f;
    return p;
}
Pose reach() {
    return {50, 65, 75, -45, 15, 100, 0, -20, 30};
}
Pose toeTouch() {
    return {-10, 50, 0, -10, 60, 50, 10, -50, 20};
}
Pose dive() {
    return {75, -70, 10, -80, 20, 110, 0, 100, 10};
}
Pose fallen() {
    return {90, -90, 5, -85, 10, 95, 5, 85, 10};
}
Pose cheer() {
    return {0, 5, 5, -5, 5, 165, 15, 150, 15};
}
Pose hold() {
    return {45, 50, 70, 10, 40, 85, 45, 80, 50};
}

}  // namespace poses

namespace looks {
Look yours() {
    // Only shirt and shorts are given; skin and hair keep Look's defaults.
    return {{0.98f, 0.77f, 0.22f, 1}, {0.12f, 0.16f, 0.34f, 1}};
}
Look theirs() {
    return {{0.86f, 0.27f, 0.25f, 1}, {0.30f, 0.08f, 0.10f, 1}};
}
}  // namespace looks

void figure(Sketch& sketch, Vector2 feet, float height, float facing, const Pose& pose,
            const Look& look, float lift) {
    const Joints j = jointsOf(pose);
    // `lift` is a fraction of his height, not surface units. Since lowest() is negative,
    // subtracting it raises the hip: standing 0.2 tall, it sits about 0.103 above `feet`.
    const Placement at{feet - Vector2{0, (lift - lowest(j)) * height}, height, facing};

    Silhouette far, legs, shorts, body, head, hair, near;
    addArm(far, at, j.farArm);
    addLeg(far, at, j.farLeg);
    addLeg(legs, at, j.nearLeg);
    shorts.disc(at({0, 0}), kWaistR * 1.05f * height);
    // The shorts reach 45% of the way to each knee and are wider than the thigh, so they cover the
    // legs painted before them.
    for (const Limb* l : {&j.nearLeg, &j.farLeg})
        shorts.capsule(at({0, 0}), at(l->middle * 0.45f), kThighR * 1.15f * height);
    body.capsule(at(j.shoulder * 0.15f), at(j.shoulder * 0.5f), kWaistR * height);
    body.capsule(at(j.shoulder * 0.5f), at(j.shoulder * 0.88f), kChestR * height);
    // Set back and up from the face and slightly larger, so a rim of hair still shows once the
    // head is painted over it.
    hair.disc(at(j.head + Vector2{-0.014f, 0.012f}), (kHead + 0.004f) * height);
    head.disc(at(j.head + Vector2{0.006f, -0.004f}), kHead * height);
    addArm(near, at, j.nearArm);

    sketch.fill(far, look.skinFar);
    sketch.fill(legs, look.skin);
    sketch.fill(shorts, look.shorts);
    sketch.fill(body, look.shirt);
    sketch.fill(hair, look.hair);
    sketch.fill(head, look.skin);
    sketch.fill(near, look.skin);
}

}  // namespace kr::sketch
