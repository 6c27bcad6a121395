/*
 * Fills the menu scene with a single object named "Menu".
 */
#include "scenes/MenuScene.h"

#include "platform/scene/Scene.h"

namespace kr {

void buildMenuScene(Scene& scene) {
    scene.createObject("Menu");
}

}  // namespace kr
