#pragma once

#include <string>

#include "platform/ui/Color.h"

namespace kr {

class Button;
class GameObject;
class Image;
class Joystick;
class RaidTimer;
class Scene;
class Score;
class Text;
class Timer;

// What the HUD shows of each team.
struct TeamBadge {
    std::string shortName;
    Color color;
};

// The match's screen furniture, laid out on the 1280 x 720 canvas. Each
// function builds what a player sees in one place and hands back what the
// scene wires.
struct ScoreboardParts {
    Score& teamA;
    Score& teamB;
};
ScoreboardParts buildScoreboard(Scene& scene, const TeamBadge& a, const TeamBadge& b);
Timer& buildMatchClock(Scene& scene, float halfLength);
RaidTimer& buildRaidClock(Scene& scene, float raidLength);
Text& buildHalfTitle(Scene& scene);
Button& buildPauseButton(Scene& scene);
Joystick& buildRaidJoystick(Scene& scene);

// Full-screen panels, hidden until shown: a dimmed court under a card with
// a title and, optionally, a line of text.
GameObject& buildPanel(Scene& scene, const char* name, const char* title, const char* line);
// A wide button on a panel's card, with its caption.
Button& buildPanelButton(Scene& scene, GameObject& panel, const char* name, const char* caption);

}  // namespace kr
