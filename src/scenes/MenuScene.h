#pragma once

namespace kr {

class Scene;

// The menu (index 1). For now an empty stand-in until team picking exists.
void buildMenuScene(Scene& scene);

}  // namespace kr
