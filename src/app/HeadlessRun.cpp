#include "app/HeadlessRun.h"

#include <optional>
#include <sstream>

#include "app/Autoplay.h"
#include "app/GameEngine.h"
#include "app/MatchReport.h"
#include "app/MatchResult.h"
#include "app/MatchStats.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "scenes/MatchScene.h"

namespace kr {

namespace {
constexpr float kStep = 1.0f / 60.0f;

MatchReport* attachPlayers(Scene& scene, std::ostream& out, bool autoplay, MatchStatsTotal& stats) {
    if (scene.index() != kMatchScene) return nullptr;
    GameObject& players = scene.createObject("Console Players");
    if (autoplay) players.addComponent<Autoplay>();
    players.addComponent<MatchStats>(stats);
    return &players.addComponent<MatchReport>(out, autoplay);
}
}  // namespace

int runHeadless(const Options& options, std::ostream& out) {
    auto engine = makeGameEngine(options);
    // With --json the one object printed at the end is the whole output.
    std::ostringstream quiet;
    std::ostream& lines = options.json ? quiet : out;
    MatchReport* report = nullptr;
    MatchStatsTotal stats;
    engine->scenes().sceneLoaded.add(
        [&](Scene& scene) { report = attachPlayers(scene, lines, options.autoplay, stats); });
    engine->scenes().loadNow(kMatchScene);

    const double limit = options.seconds.value_or(1e9);
    bool ended = false;
    for (double t = 0; t < limit && !engine->hasQuit(); t += kStep) {
        engine->frame(kStep);
        if (!report || !report->finished()) continue;
        GameObject* endScreen = engine->scene()->find(kEndScreen);
        ended = endScreen && endScreen->activeInHierarchy();
        break;
    }
    std::optional<MatchResult> result;
    if (ended) result = readResult(*engine->scene());
    // Leaving the run is quitting the game: the quit steps run as on a device.
    engine->quit();
    engine->frame(kStep);
    if (result && options.json) out << toJson(*result) << '\n';
    if (result && !options.json) {
        printResult(out, *result);
        printCounts(out, stats.counts);
    }
    return 0;
}

}  // namespace kr
