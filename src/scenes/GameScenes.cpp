/*
 * Ties the intro, menu and match indices to their builders; the match builder's lambda copies the
 * settings, so it does not depend on the caller's object.
 */
#include "scenes/GameScenes.h"

#include "match/SceneIndex.h"
#include "platform/scene/SceneManager.h"
#include "scenes/intro/IntroScene.h"
#include "scenes/menu/MenuScene.h"

namespace kr {

void registerGameScenes(SceneManager& scenes, const MatchSettings& match) {
    scenes.registerScene(kIntroScene, "Intro", buildIntroScene);
    scenes.registerScene(kMenuScene, "Menu", buildMenuScene);
    scenes.registerScene(kMatchScene, "Match",
                         [match](Scene& scene) { buildMatchScene(scene, match); });
}

}  // namespace kr
