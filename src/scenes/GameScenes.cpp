#include "scenes/GameScenes.h"

#include "match/SceneIndex.h"
#include "platform/scene/SceneManager.h"
#include "scenes/SaveNotice.h"
#include "scenes/intro/IntroScene.h"
#include "scenes/menu/MenuScene.h"

namespace kr {

void registerGameScenes(SceneManager& scenes, const MatchSettings& match) {
    scenes.registerScene(kIntroScene, "Intro", buildIntroScene);
    // The intro goes by in a few seconds: a failed save is told from the menu on.
    scenes.registerScene(kMenuScene, "Menu", [](Scene& scene) {
        buildMenuScene(scene);
        addSaveFailureNotice(scene);
    });
    scenes.registerScene(kMatchScene, "Match", [match](Scene& scene) {
        buildMatchScene(scene, match);
        addSaveFailureNotice(scene);
    });
}

}  // namespace kr
