#pragma once

namespace kr {

// Scenes the game loads by index.
inline constexpr int kIntroScene = 0;
inline constexpr int kMenuScene = 1;
inline constexpr int kMatchScene = 2;

}  // namespace kr
