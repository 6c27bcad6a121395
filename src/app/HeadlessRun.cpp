#include "app/HeadlessRun.h"

#include <functional>
#include <memory>
#include <optional>
#include <sstream>

#include "app/GameEngine.h"
#include "app/MatchRecording.h"
#include "app/ReplayFiles.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/ReplayRecorder.h"
#include "platform/core/Quote.h"
#include "platform/media/AudioRecording.h"
#include "platform/time/StepClock.h"
#include "scenes/match/MatchScene.h"
#include "selfplay/Autoplay.h"
#include "selfplay/MatchReport.h"
#include "selfplay/MatchResult.h"
#include "selfplay/MatchStats.h"
#include "selfplay/NoviceAutoplay.h"
#include "selfplay/RaidEventsFile.h"
#include "selfplay/RunStats.h"

namespace kr {

namespace {
constexpr float kStep = StepClock::kStep;

// The menu is always played by its scripted player: nobody else could. In
// a replay the turns are taken as they were recorded.
MatchReport* attachPlayers(Scene& scene, const Options& options, std::ostream& out,
                           MatchStatsTotal& stats, RaidEventsFile* events) {
    addMenuPlayer(scene, options);
    if (scene.index() != kMatchScene) return nullptr;
    const bool autoplay = options.autoplay;
    GameObject& players = scene.createObject("Console Players");
    if (autoplay && options.novice) players.addComponent<NoviceAutoplay>();
    if (autoplay && !options.novice) players.addComponent<Autoplay>();
    players.addComponent<MatchStats>(stats);
    if (events) players.addComponent<WritesRaidEvents>(*events);
    return &players.addComponent<MatchReport>(out, autoplay || options.replay);
}

// What a headless run plays: the game from its start, or a replay (with
// the options it was recorded with) from the start of its match, its
// settings its own. Nothing, after a line in `err`, for a replay that
// cannot be played.
struct HeadlessPlay {
    Options options;
    std::unique_ptr<Engine> engine;
    std::optional<ReplayPlayback> replay;
};

using EngineMaker = std::function<std::unique_ptr<Engine>(const Options&)>;

std::optional<HeadlessPlay> preparePlay(const Options& options, const EngineMaker& makeEngine,
                                        std::ostream& err) {
    if (!options.replay) return HeadlessPlay{options, makeEngine(options), std::nullopt};
    auto read = readReplayFile(*options.replay);
    if (const auto* refused = std::get_if<ReplayRefusal>(&read)) {
        err << "kabaddi: " << refused->line << '\n';
        return std::nullopt;
    }
    Replay& replay = std::get<Replay>(read);
    auto recorded = parsePlayArguments(replay.options);
    if (const auto* error = std::get_if<OptionsError>(&recorded)) {
        err << "kabaddi: " << quote(*options.replay)
            << ": this replay is damaged (its options: " << error->message << ")\n";
        return std::nullopt;
    }
    Options play = std::get<Options>(recorded);
    play.headless = true;
    play.json = options.json;
    play.stats = options.stats;
    play.recordAudio = options.recordAudio;
    play.events = options.events;
    play.replay = options.replay;
    auto engine = makeGameEngine(play, nullptr);
    return HeadlessPlay{play, std::move(engine), ReplayPlayback(std::move(replay))};
}

// With --save-replay, the match's replay is written as it ends.
std::unique_ptr<MatchRecording> recordFor(const Options& options, Engine& engine, std::ostream& err,
                                          bool& saved) {
    if (!options.saveReplay) return nullptr;
    auto recording = std::make_unique<MatchRecording>(engine, options);
    saved = false;
    recording->matchEnded = [&err, &saved, file = *options.saveReplay](const Replay& replay) {
        std::string error;
        saved = writeReplayFile(file, replay, error);
        if (!saved) err << "kabaddi: " << error << '\n';
    };
    return recording;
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
// their end in the recording, at most a few seconds (the crowd's murmur,
// which goes round, with them); then the file is completed. False after a
// line in `err` if it could not be written whole.
bool finishRecording(Engine& engine, std::ostream& err, AudioRecording& recording) {
    constexpr double kLongestRingOut = 5;  // seconds
    for (double t = 0; t < kLongestRingOut && engine.audio().endingVoiceCount() > 0; t += kStep)
        engine.audio().advance(kStep);
    std::string why;
    if (recording.finish(why)) return true;
    err << "kabaddi: the sound's recording is incomplete: " << why << '\n';
    return false;
}

// The file each raid is written into, if one was asked for; false after a
// line in `err` when it cannot be made.
bool openEvents(const Options& options, std::ostream& err, std::optional<RaidEventsFile>& events) {
    if (!options.events) return true;
    std::string why;
    events = RaidEventsFile::open(*options.events, why);
    if (!events) err << "kabaddi: " << why << '\n';
    return events.has_value();
}

bool finishEvents(std::ostream& err, std::optional<RaidEventsFile>& events) {
    std::string why;
    if (!events || events->finish(why)) return true;
    err << "kabaddi: the raids' file is incomplete: " << why << '\n';
    return false;
}

int play(const Options& asked, const EngineMaker& makeEngine, std::ostream& out, std::ostream& err,
         std::chrono::steady_clock::time_point started, RunStats* statsOut) {
    std::optional<HeadlessPlay> play = preparePlay(asked, makeEngine, err);
    if (!play) return 1;
    const Options& options = play->options;
    if (!options.autoplay && !options.replay)
        err << "kabaddi: without --autoplay the scripted player only picks the teams, the squad "
               "and the toss; nobody takes your turns and the match stops at half time\n";
    std::unique_ptr<Engine>& engine = play->engine;
    bool replaySaved = true;
    std::unique_ptr<MatchRecording> match = recordFor(options, *engine, err, replaySaved);
    std::unique_ptr<AudioRecording> recording;
    if (!startRecording(options, *engine, err, recording)) return 1;
    std::optional<RaidEventsFile> events;
    if (!openEvents(options, err, events)) return 1;
    // With --json the one object printed at the end is the whole output.
    std::ostringstream quiet;
    std::ostream& lines = options.json ? quiet : out;
    MatchReport* report = nullptr;
    MatchStatsTotal stats;
    engine->scenes().sceneLoaded.add([&](Scene& scene) {
        report = attachPlayers(scene, options, lines, stats, events ? &*events : nullptr);
    });
    if (play->replay)
        play->replay->begin(*engine);
    else
        openGame(*engine);

    RunStats run;
    const double limit = options.seconds.value_or(1e9);
    for (double t = 0; t < limit && !engine->hasQuit(); t += kStep) {
        if (play->replay && !play->replay->handInNext(*engine)) break;
        engine->frame(kStep);
        run.addFrame(kStep, engine->lastFrameProfile());
        if (report && report->finished()) break;
    }
    // A match stopped early reports the scores so far; a game that quit on
    // its own left nothing to read.
    std::optional<MatchResult> result;
    if (Scene* scene = engine->scene())
        result = readResultWithRaids(*scene, endScreenShows(*scene), stats, autoplayName(options));
    const bool recorded = !recording || finishRecording(*engine, err, *recording);
    if (match) match->finish();
    if (match && !match->replay())
        err << "kabaddi: no match was played, so there is no replay to write to "
            << quote(*options.saveReplay) << '\n';
    // Leaving the run is quitting the game: the quit steps run as on a device.
    engine->quit();
    engine->frame(kStep);
    engine.reset();
    match.reset();
    const bool eventsWritten = finishEvents(err, events);  // the last raids the quit closed with it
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
    return recorded && replaySaved && eventsWritten ? 0 : 1;
}

}  // namespace

int runHeadless(const Options& options, std::ostream& out, std::ostream& err,
                std::chrono::steady_clock::time_point started, RunStats* stats) {
    return play(
        options, [](const Options& o) { return makeGameEngine(o); }, out, err, started, stats);
}

int runHeadlessSavingNothing(const Options& options, std::ostream& out, std::ostream& err) {
    return play(
        options, [](const Options& o) { return makeGameEngine(o, nullptr); }, out, err,
        std::chrono::steady_clock::now(), nullptr);
}

}  // namespace kr
