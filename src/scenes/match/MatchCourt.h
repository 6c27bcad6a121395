#pragma once

#include <functional>
#include <string>

#include "platform/ui/Color.h"

namespace kr {

class GameObject;
class Scene;

// How one side looks on court.
struct TeamLook {
    Color jersey;
    Color shorts;
    int numbers[7];  // squad numbers, slot by slot
};

// The camera behind team A, the arena, the mat with its lines, and the
// lines' names: "Centre Line", "Point"/"Bonus" at z = 3.75/4.75 in team
// B's half, "PointB"/"BonusB" at z = -3.75/-4.75 in team A's.
void buildCourt(Scene& scene);

// Seven figures per team in formation on their halves, under `players`:
// team A ("Player 1".."Player 7", tag "Player") on z < 0 facing +z, team B
// ("Enemy 1".."Enemy 7", tag "Enemy") on z > 0 facing -z.
void buildFormations(Scene& scene, GameObject& players, const TeamLook& teamA,
                     const TeamLook& teamB);

// A player's body: a capsule the size of the figure that touches (lines,
// players) without shoving anyone, moved by the figure's animations. A
// dynamic body (the player's raider, whose body the rules make kinematic
// only when held) keeps no momentum of its own.
void addPlayerBody(GameObject& figure, bool kinematic);

// Shows on a raider's shirt, each time it comes on, the number that
// `shirtNumber` gives (the player picked for the raid).
void showRaiderNumber(GameObject& raider, std::function<int()> shirtNumber);

// One standing figure: jersey, shadow, squad number on the side the camera
// sees, and tap bounds. Returns its root object.
GameObject& buildFigure(Scene& scene, GameObject& parent, const std::string& name,
                        const std::string& tag, const TeamLook& look, int slot, bool facesPlusZ);

// Shows or hides a figure from view without taking it off the court: its
// meshes, shadow and number stop being drawn and taps pass it by. Its
// active flag, which the rosters use for outs, is left alone.
void showFigure(GameObject& figure, bool shown);

}  // namespace kr
