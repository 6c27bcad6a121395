#pragma once

namespace kr {

class GameObject;

// A highlight is an animated image: switching it on or off enables or
// disables both its animation controller and its image. An object without
// either is an engine error, and neither is touched.
void switchHighlight(GameObject& highlight, bool on);

}  // namespace kr
