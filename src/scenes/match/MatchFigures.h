#pragma once

#include <string>
#include <vector>

#include "content/RuleNumbers.h"
#include "platform/core/Color.h"
#include "platform/core/Ref.h"

namespace kr {

class BodySpacing;
class GameObject;
class RaiderShirt;
class Scene;
struct MatchTuning;

// How one side looks on court.
struct TeamLook {
    Color jersey;  // the shirt's colour where its texture is missing
    Color shorts;
    int numbers[rules::kSquad];   // squad numbers, slot by slot
    std::string jerseyTexture{};  // what the shirt is painted with; none: its colour
    Color number = Color::white();
    Color numberOutline{0, 0, 0, 0.6f};
};

// One standing figure: jersey, shadow, squad number on the side the camera
// sees, and tap bounds. Returns its root object.
GameObject& buildFigure(Scene& scene, GameObject& parent, const std::string& name,
                        const std::string& tag, const TeamLook& look, int slot, bool facesPlusZ);

// A player's body: a capsule the size the tuning gives that touches (lines,
// players) without shoving anyone, moved by the figure's animations. A
// dynamic body (the player's raider, whose body the rules make kinematic
// only when held) keeps no momentum of its own.
void addPlayerBody(GameObject& figure, bool kinematic, const MatchTuning& tuning);

// Keeps a turn's raider and defenders from walking through one another
// while the turn is played: on the turn's play object.
BodySpacing& spaceTheBodies(GameObject& turn, GameObject& raider,
                            const std::vector<Ref<GameObject>>& defenders,
                            const MatchTuning& tuning);

// The shirt of a raider, whose number changes with the player picked for
// each raid (the wiring says which); none if the figure has no number.
RaiderShirt* addRaiderShirt(GameObject& raider);

// Shows or hides a figure from view without taking it off the court: its
// meshes, shadow and number stop being drawn and taps pass it by. Its
// active flag, which the rosters use for outs, is left alone.
void showFigure(GameObject& figure, bool shown);

}  // namespace kr
