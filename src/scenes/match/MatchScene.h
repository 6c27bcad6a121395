#pragma once

namespace kr {

class Scene;

// Seconds of a half and of a raid, as the scene sets them.
struct MatchSettings {
    float halfLength = 300.0f;
    float raidLength = 30.0f;
};

// Builds the match scene (index 2): the objects a player sees, their fields
// and the wiring between them.
void buildMatchScene(Scene& scene, const MatchSettings& settings);

// Names of objects other code looks up.
inline constexpr const char* kHalfTimeNextButton = "Half Time Next";
inline constexpr const char* kHalfTimePanel = "Half Time Panel";
inline constexpr const char* kEndScreen = "End Screen";
inline constexpr const char* kPlayAgainButton = "Play Again";
inline constexpr const char* kQuitButton = "Quit Button";
inline constexpr const char* kPausePanel = "Pause Panel";
inline constexpr const char* kResumeButton = "Resume Button";
inline constexpr const char* kPauseButton = "Pause Button";

}  // namespace kr
