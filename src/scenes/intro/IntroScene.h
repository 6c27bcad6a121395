#pragma once

namespace kr {

class Scene;

// Builds the intro (scene 0): the logo video over the night, which hands
// over to the menu once it has run; a tap, Space or Enter skips to the
// menu, and the back key quits.
void buildIntroScene(Scene& scene);

// Names of objects other code looks up.
namespace intro {
inline constexpr const char* kLogo = "Intro Logo";  // the video, its player and the hand-over
inline constexpr const char* kSkip = "Intro Skip";  // the whole screen, a button
inline constexpr const char* kLine = "Intro Line";
}  // namespace intro

}  // namespace kr
