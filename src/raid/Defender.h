#pragma once

namespace kr {

// What a raider asks of a defender in the half he raids. The defending
// side's behaviour answers it (the computer's defenders, the player's), so
// the raiders ask without knowing how either side defends; what a side
// does not answer, it ignores.
class Defender {
public:
    virtual ~Defender() = default;

    virtual void Run() {}      // come at the raider now
    virtual void Hold() {}     // join the hold on him
    virtual void Touched() {}  // the raider has touched this defender
};

}  // namespace kr
