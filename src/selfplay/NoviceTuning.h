#pragma once

namespace kr {

// How the novice of self-play plays: a first-time person's looks, reactions,
// aim and nerve. Times are seconds of game time; the screen's units are the
// pointer's (a 1280 x 720 canvas).
struct NoviceTuning {
    float lookMin = 0.8f, lookMax = 2.0f;          // on a screen before pressing on
    float reactMin = 0.2f, reactMax = 0.4f;        // from seeing something to acting on it
    int hesitatePercent = 20;                      // reactions that come later still...
    float hesitateMin = 0.3f, hesitateMax = 0.7f;  // ...by this much
    float aimErrorDegrees = 18;                    // a drag's way is off by up to this
    float tapError = 14;                     // a tap lands up to this far from where it was meant
    float reaimMin = 0.2f, reaimMax = 0.4f;  // between two looks at where the stick should go
    float throwMin = 0.7f, throwMax = 1.0f;  // how far the thumb goes, of the stick's radius
    int tapTouchPercent = 35;                // touches made by tapping the defender, not by a key
    int kickPercent = 25;        // of the touches by a key, a kick (L) rather than a hand (H)
    int bonusPercent = 10;       // raids that go for the bonus line first
    int greedyPercent = 25;      // raids that go on for a second touch
    int missDangerPercent = 15;  // a defender coming for him he does not see in time
    float giveUpSeconds = 12;    // into a raid without a touch he heads home
    float touchReach = 1.3f;     // metres, as he judges them: near enough to touch
    float carefulReach = 2.0f;   // metres: nearer than this he eases the stick...
    float carefulThrow = 0.4f;   // ...to this much of its radius
    int overrunPercent = 25;     // raids in which he walks on at full pace into the defender
    float dangerReach = 2.2f;    // metres: a defender coming for him this near sends him home
    float misjudge = 0.15f;      // metres his eye is off, judging where a figure stands
    int asleepPercent = 35;      // defences in which he taps nobody
    float markTapMin = 0.5f,
          markTapMax = 1.0f;   // from a marker showing to his tap: a look, then the finger there
    int walkLinePercent = 40;  // defences in which he walks his line with the stick
};

}  // namespace kr
