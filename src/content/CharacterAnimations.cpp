#include "content/CharacterAnimations.h"

#include "platform/animation/AnimatorControllerBuilder.h"
#include "platform/animation/BlendSpace2D.h"

namespace kr::animations {

namespace {

// The distance a clip carries its character is velocity times length: 1.0 m/s over a 0.8 s hold is
// 0.8 m. Without a velocity the character stays in place.
AnimationClip clip(std::string name, float length, bool loop, Vector3 velocity = {}) {
    AnimationClip c;
    c.name = std::move(name);
    c.length = length;
    c.loop = loop;
    c.rootVelocity = velocity;
    return c;
}

// Replaces the clip's whole event list; it does not append to it.
AnimationClip withEvents(AnimationClip c, std::vector<AnimationEvent> events) {
    c.events = std::move(events);
    return c;
}

// Idle at the centre, walks around it; x = "Side Walk", y = "Walk".
BlendSpace2D locomotion(float backSpeed) {
    BlendSpace2D blend;
    blend.parameterX = "Side Walk";
    blend.parameterY = "Walk";
    // The speed back is passed as a positive number and negated here: 1.2 puts -1.2 along z at the
    // point (0, -1). The other walks have the same speed for defender and raider.
    blend.motions = {
        {clip("Idle", 1.2f, true), 0, 0},
        {clip("Walk Forward", 0.9f, true, {0, 0, kWalkSpeed}), 0, 1},
        {clip("Walk Back", 1.0f, true, {0, 0, -backSpeed}), 0, -1},
        {clip("Side Right", 0.9f, true, {kSideSpeed, 0, 0}), 1, 0},
        {clip("Side Left", 0.9f, true, {-kSideSpeed, 0, 0}), -1, 0},
    };
    return blend;
}

// Both event times must stay inside the 0.8 s clip, and the reach check at 0.3 s must come before
// the check at 0.45 s that acts on its outcome.
AnimationClip holdClip() {
    return withEvents(clip("Hold", 0.8f, false, {0, 0, 1.0f}),
                      {{kHoldReachCheck, "HoldReach"}, {kHoldCheck, "CheckHoldSuccess"}});
}

}  // namespace

std::shared_ptr<const AnimatorController> playerDefender(float runSpeed, float setSeconds) {
    AnimatorControllerBuilder defender;
    defender.state("Move", locomotion(kBackSpeed))
        .state("Run", clip("Run", 0.6f, true, {0, 0, runSpeed}))
        .state("Hold", holdClip())
        .exitTo("Move")
        .onTrigger("Idle", "Move")
        .onTrigger("Run", "Run")
        .onTrigger("Hold", "Hold");
    if (setSeconds <= 0) return defender.build();
    // Sent from where he stands he crouches first, and holds only once up
    // and running; a miss sends him on at once, already moving.
    defender.state("Set", clip("Wind Up", setSeconds, false))
        .exitTo("Run")
        .onTriggerFrom("Move", "Run", "Set");
    for (const char* trigger : {"Run", "Hold"}) defender.onTriggerFrom("Set", trigger, "Set");
    return defender.build();
}

std::shared_ptr<const AnimatorController> computerDefender(float windUpSeconds) {
    // Defenders of team B stand turned to face -z, so forward is -z.
    AnimatorControllerBuilder defender;
    defender.state("Idle", clip("Idle", 1.2f, true))
        .state("Front", clip("Step Front", 0.8f, true, {0, 0, kStepSpeed}))
        .state("Back", clip("Step Back", 0.8f, true, {0, 0, -kStepSpeed}))
        .state("Run", clip("Run", 0.6f, true, {0, 0, kRunSpeed}))
        .state("Wind Up", clip("Wind Up", windUpSeconds, false, {0, 0, kWindUpStep}))
        .exitTo("Hold")
        .state("Hold", withEvents(clip("Hold", 0.8f, false, {0, 0, 1.0f}),
                                  {{kHoldReachCheck, "HoldReach"}}))
        .exitTo("Idle")
        .onTrigger("Idle", "Idle")
        .onTrigger("Front", "Front")
        .onTrigger("Back", "Back")
        .onTrigger("Run", "Run")
        .onTrigger("Hold", "Wind Up");
    for (const char* committed : {"Wind Up", "Hold"})
        for (const char* trigger : {"Idle", "Front", "Back", "Run", "Hold"})
            defender.onTriggerFrom(committed, trigger, committed);
    return defender.build();
}

// The sign of the reach mirrors the sideways motion while the forward part is the same for both
// hands. On the left the touch, swipe and dive move at -0.6, -0.42 and -0.78 m/s.
std::vector<AnimationClip> handClips(bool left) {
    const char* side = left ? "Left" : "Right";
    const float reach = left ? -0.6f : 0.6f;
    return {clip(std::string("Hand Touch ") + side, 0.5f, false, {reach, 0, 0}),
            clip(std::string("Hand Swipe ") + side, 0.6f, false, {reach * 0.7f, 0, 0.3f}),
            clip(std::string("Hand Dive ") + side, 0.7f, false, {reach * 1.3f, 0, 0.2f})};
}

// Mirrored like the hands: on the left the toe touch, back kick and side kick move sideways at
// -0.5, -0.25 and -0.6 m/s, and only the back kick also goes forward.
std::vector<AnimationClip> legClips(bool left) {
    const char* side = left ? "Left" : "Right";
    const float reach = left ? -0.5f : 0.5f;
    return {clip(std::string("Toe Touch ") + side, 0.6f, false, {reach, 0, 0}),
            clip(std::string("Back Kick ") + side, 0.7f, false, {reach * 0.5f, 0, 0.4f}),
            clip(std::string("Side Kick ") + side, 0.6f, false, {reach * 1.2f, 0, 0})};
}

// None has a root velocity, so the raider goes down where he stands.
std::vector<AnimationClip> fallClips() {
    return {clip("Fall Back", 1.1f, false), clip("Fall Side", 1.0f, false),
            clip("Fall Forward", 1.2f, false)};
}

std::shared_ptr<const AnimatorController> playerRaider() {
    // A raider turns for home at his walking pace: the way back is a race.
    // A hand touch, a kick or a fall plays out once begun (a released stick
    // does not cut it short) and gives the walk back when it ends; a fall
    // first gets up again. A catch fells him whatever he is doing.
    AnimatorControllerBuilder moves;
    // The Hand, Kick and Fall clips given here stand still; the sideways reach comes from the
    // variations put into those slots. The trigger for the Kick state is named Leg. With the clip
    // given here, a fall keeps him from walking for 1.1 + 0.6 = 1.7 s.
    moves.state("Move", locomotion(kWalkSpeed))
        .state("Hand", clip("Hand", 0.5f, false))
        .exitTo("Move")
        .state("Kick", clip("Kick", 0.6f, false))
        .exitTo("Move")
        .state("Fall", clip("Fall", 1.1f, false))
        .exitTo("Get Up")
        .state("Get Up", clip("Get Up", kGetUpTime, false))
        .exitTo("Move")
        .onTriggerFrom("Move", "Idle", "Move")
        .onTriggerFrom("Move", "Hand", "Hand")
        .onTriggerFrom("Move", "Leg", "Kick")
        .onTrigger("Fall", "Fall");
    // Mid-move, another hand or kick key is used up, not kept for later.
    for (const char* busy : {"Hand", "Kick", "Fall", "Get Up"})
        for (const char* trigger : {"Idle", "Hand", "Leg"})
            moves.onTriggerFrom(busy, trigger, busy);
    // A new state that plays out like these has to join the busy list above, or a key pressed
    // during it would wait and fire on the return to Move.
    return moves.build();
}

std::shared_ptr<const AnimatorController> computerRaider() {
    // A hold that misses still knocks him down; he is up again and on his
    // way a moment later.
    return AnimatorControllerBuilder()
        .state("Raid", clip("Raid", 1.0f, true, {0, 0, kRaidSpeed}))
        .state("Fall", clip("Fall", kStumbleTime, false))
        .exitTo("Raid")
        .onTrigger("Fall", "Fall")
        .build();
}

// The score operation hangs on the clip's event at 0.4 s, not on the trigger, so a signal clip
// must stay longer than that. Restart lets a second point for the same side begin the signal
// again.
std::shared_ptr<const AnimatorController> umpire() {
    return AnimatorControllerBuilder()
        .state("Stand", clip("Stand", 2.0f, true))
        .state("Left", withEvents(clip("Signal Left", 1.6f, false), {{kSignalUp, "LeftTeamScore"}}))
        .exitTo("Stand")
        .state("Right",
               withEvents(clip("Signal Right", 1.6f, false), {{kSignalUp, "RightTeamScore"}}))
        .exitTo("Stand")
        .onTrigger("Left", "Left", Reentry::Restart)
        .onTrigger("Right", "Right", Reentry::Restart)
        .build();
}

// A further trigger during the 0.8 s flash starts it over.
std::shared_ptr<const AnimatorController> lineMarker() {
    return AnimatorControllerBuilder()
        .state("Idle", clip("Idle", 1.0f, true))
        .state("Mark", clip("Mark", 0.8f, false))
        .exitTo("Idle")
        .onTrigger("start", "Mark", Reentry::Restart)
        .build();
}

std::shared_ptr<const AnimatorController> standing() {
    return AnimatorControllerBuilder().state("Stand", clip("Stand", 2.0f, true)).build();
}

std::shared_ptr<const AnimatorController> outLook() {
    return AnimatorControllerBuilder().state("Out", clip("Sit Out", 2.0f, true)).build();
}

// A rise and its fall must keep equal lengths and opposite speeds: 1.2 m/s for 0.3 s is 0.36 m up
// and down, 0.84 m/s for 0.25 s is 0.21 m. The six clips take 1.7 s in all.
std::shared_ptr<const AnimatorController> crowd() {
    // Three jumps off the seat: each rise is undone by the fall after it,
    // so a member lands where it sat.
    return AnimatorControllerBuilder()
        .state("Sit", clip("Sit", 2.0f, true))
        .state("Cheer", clip("Cheer", 0.3f, false, {0, kCheerRise, 0}))
        .exitTo("Cheer Fall")
        .state("Cheer Fall", clip("Cheer Fall", 0.3f, false, {0, -kCheerRise, 0}))
        .exitTo("Cheer Again")
        .state("Cheer Again", clip("Cheer Again", 0.25f, false, {0, kCheerRise * 0.7f, 0}))
        .exitTo("Cheer Drop")
        .state("Cheer Drop", clip("Cheer Drop", 0.25f, false, {0, -kCheerRise * 0.7f, 0}))
        .exitTo("Cheer Last")
        .state("Cheer Last", clip("Cheer Last", 0.3f, false, {0, kCheerRise, 0}))
        .exitTo("Cheer Land")
        .state("Cheer Land", clip("Cheer Land", 0.3f, false, {0, -kCheerRise, 0}))
        .exitTo("Sit")
        .onTrigger("Cel", "Cheer", Reentry::Restart)
        .build();
}

}  // namespace kr::animations
