#pragma once

#include <string>

#include "platform/core/Vector2.h"
#include "platform/ui/Color.h"

namespace kr {

class Button;
class GameManager;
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
// In the second half, under each board number, the match's score so far;
// shown when `manager` starts the second half.
void buildMatchTotals(Scene& scene, const ScoreboardParts& board, GameManager& manager);
Timer& buildMatchClock(Scene& scene, float halfLength);
RaidTimer& buildRaidClock(Scene& scene, float raidLength);
Text& buildHalfTitle(Scene& scene);
Button& buildPauseButton(Scene& scene);
Joystick& buildRaidJoystick(Scene& scene);

}  // namespace kr
