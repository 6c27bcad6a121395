#pragma once

namespace kr {

class Scene;

inline constexpr const char* kSaveNotice = "Save Notice";
inline constexpr const char* kSaveNoticeLine = "Save Notice Line";  // shown while it speaks

// The line near the top of the screen, over every panel, that says the
// game's progress cannot be saved; it lets every tap through to what is
// under it.
void addSaveFailureNotice(Scene& scene);

}  // namespace kr
