#include "app/HeadlessRun.h"

#include <optional>
#include <sstream>

#include "app/GameEngine.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/media/AudioRecording.h"
#include "platform/time/StepClock.h"
#include "scenes/match/MatchScene.h"
#include "selfplay/Autoplay.h"
#include "selfplay/MatchReport.h"
#include "selfplay/MatchResult.h"
#include "selfplay/MatchStats.h"
#include "selfplay/RunStats.h"

namespace kr {

namespace {
constexpr float kStep = StepClock::kStep;

// The menu is always played by its scripted player: nobody else could.
MatchReport* attachPlayers(Scene& scene, const Options& options, std::ostream& out,
                           MatchStatsTotal& stats) {
    addMenuPlayer(scene, options);
    if (scene.index() != kMatchScene) return nullptr;
    const bool autoplay = options.autoplay;
    GameObject& players = scene.createObject("Console Players");
    if (autoplay) players.addComponent<Autoplay>();
    players.addComponent<MatchStats>(stats);
    return &players.addComponent<MatchReport>(out, autoplay);
}

// A recording of the run's sound, if one was asked for; false after a line
// in `err` when the file cannot be made.
bool startRecording(const Options& options, Engine& engine, std::ostream& err,
                    std::unique_ptr<AudioRecording>& recording) {
    if (!options.recordAudio) return true;
    std::string why;
    recording = recordAudio(engine.audio(), *options.recordAudio, why);
    if (!recording) err << "kabaddi: cannot record the sound: " << why << '\n';
    return recording != nullptr;
}

// The sounds still playing when the run stops (the last whistle) play to
// their end in the recording, at most a few seconds; then the file is
// completed. False after a line in `err` if it could not be written whole.
bool finishRecording(Engine& engine, std::ostream& err, AudioRecording& recording) {
    constexpr double kLongestRingOut = 5;  // seconds
    for (double t = 0; t < kLongestRingOut && engine.audio().voiceCount() > 0; t += kStep)
        engine.audio().advance(kStep);
    std::string why;
    if (recording.finish(why)) return true;
    err << "kabaddi: the sound's recording is incomplete: " << why << '\n';
    return false;
}

bool endScreenShows(Engine& engine) {
    GameObject* endScreen = engine.scene() ? engine.scene()->find(kEndScreen) : nullptr;
    return endScreen && endScreen->activeInHierarchy();
}
}  // namespace

int runHeadless(const Options& options, std::ostream& out, std::ostream& err,
                std::chrono::steady_clock::time_point started, RunStats* statsOut) {
    if (!options.autoplay)
        err << "kabaddi: without --autoplay the scripted player only picks the teams, the squad "
               "and the toss; nobody takes your turns and the match stops at half time\n";
    auto engine = makeGameEngine(options);
    std::unique_ptr<AudioRecording> recording;
    if (!startRecording(options, *engine, err, recording)) return 1;
    // With --json the one object printed at the end is the whole output.
    std::ostringstream quiet;
    std::ostream& lines = options.json ? quiet : out;
    MatchReport* report = nullptr;
    MatchStatsTotal stats;
    engine->scenes().sceneLoaded.add(
        [&](Scene& scene) { report = attachPlayers(scene, options, lines, stats); });
    openGame(*engine);

    RunStats run;
    const double limit = options.seconds.value_or(1e9);
    for (double t = 0; t < limit && !engine->hasQuit(); t += kStep) {
        engine->frame(kStep);
        run.addFrame(kStep, engine->lastFrameProfile());
        if (report && report->finished()) break;
    }
    // A match stopped early reports the scores so far; a game that quit on
    // its own left nothing to read.
    std::optional<MatchResult> result;
    if (engine->scene()) result = readResult(*engine->scene(), endScreenShows(*engine));
    const bool recorded = !recording || finishRecording(*engine, err, *recording);
    // Leaving the run is quitting the game: the quit steps run as on a device.
    engine->quit();
    engine->frame(kStep);
    engine.reset();
    run.wallSeconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    run.peakRssBytes = peakResidentBytes();
    if (statsOut) *statsOut = run;
    if (result && options.json)
        out << (options.stats ? toJson(*result, run) : toJson(*result)) << '\n';
    if (result && !options.json) {
        printResult(out, *result);
        printCounts(out, stats.counts);
    }
    if (!options.json) printPhases(out, run);
    if (!options.json && options.stats) printRun(out, run);
    return recorded ? 0 : 1;
}

}  // namespace kr
