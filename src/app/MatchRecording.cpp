#include "app/MatchRecording.h"

#include <ctime>

#include "app/GameVersion.h"
#include "content/SettingsKeys.h"
#include "match/SceneIndex.h"
#include "match/TieBreak.h"
#include "platform/Engine.h"

namespace kr {

namespace {

// The local time now, as a person reads it: "2026-12-31 20:44".
std::string localTimeNow() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    if (!localtime_r(&now, &local)) return {};
    char text[32];
    return std::strftime(text, sizeof text, "%Y-%m-%d %H:%M", &local) ? text : "";
}

}  // namespace

std::string_view gameVersion() {
    return kGameVersion;
}

void describeReplay(Replay& replay, const MatchResult& result) {
    replay.notes["title"] =
        scoreLine(result.teamA.name, result.teamA.total, result.teamB.total, result.teamB.name);
    replay.notes["result"] = result.result;
    if (!replay.notes.count("played")) replay.notes["played"] = localTimeNow();
}

MatchRecording::MatchRecording(Engine& engine, const Options& options)
    : engine_(engine),
      playArguments_(kr::playArguments(options)),
      autoplay_(autoplayName(options)),
      recorder_(engine) {
    // Each half counts its raids, for the result as a headless run gives it.
    engine.scenes().sceneLoaded.add([this](Scene& scene) {
        if (scene.index() == kMatchScene && recorder_.recording())
            scene.createObject("Match Count").addComponent<MatchStats>(halves_);
    });
    engine.scenes().sceneUnloading.add([this](Scene& scene) { sceneUnloading(scene); });
    engine.scenes().sceneBuilding.add([this](int index) { sceneBuilding(index); });
    // Before the recorder's own listener (added as it first starts): how the
    // match stood before a step, and a match over by then, are read first.
    engine.inputTaken.add([this](const std::vector<InputEvent>&) { stepBeginning(); });
}

void MatchRecording::stepBeginning() {
    Scene* scene = engine_.scene();
    if (!recorder_.recording() || !scene) return;
    const bool over = endScreenShows(*scene);
    standing_ = Standing{recorder_.replay().steps, readNow(*scene, over)};
    if (over) end(*standing_);
}

// The match's scene goes in the step now running: the match was left
// there, unless the second half or a tie-break follows (sceneBuilding says).
void MatchRecording::sceneUnloading(Scene& scene) {
    if (!recorder_.recording() || scene.index() != kMatchScene || !standing_) return;
    leaving_ = standing_;
    recorder_.stop();
}

void MatchRecording::sceneBuilding(int index) {
    const int half = engine_.settings().getInt(kHalfKey);
    const bool goesOn = index == kMatchScene && (half == 1 || half == kTieBreakHalf);
    if (leaving_ && goesOn) {
        recorder_.resume();  // the match goes on
        leaving_.reset();
        return;
    }
    if (leaving_) end(*leaving_);
    if (index != kMatchScene) return;
    recorder_.start(kMatchScene);
    halves_ = {};
    standing_.reset();
    last_.reset();
    lastResult_.reset();
}

void MatchRecording::end(Standing standing) {
    recorder_.stop();
    leaving_.reset();
    lastResult_ = standing.result;
    last_ = described(recorder_.replayUpTo(standing.steps), standing.result);
    standing_.reset();
    if (matchEnded) matchEnded(*last_);
}

void MatchRecording::finish() {
    if (leaving_) return end(*leaving_);
    if (!recorder_.recording()) return;
    stepBeginning();  // how it stands now, all its steps played
    if (recorder_.recording() && standing_) end(*standing_);
}

std::optional<MatchResult> MatchRecording::result() const {
    Scene* scene = engine_.scene();
    if (recorder_.recording() && scene && scene->index() == kMatchScene)
        return readNow(*scene, endScreenShows(*scene));
    return lastResult_;
}

MatchResult MatchRecording::readNow(Scene& scene, bool finished) const {
    return readResultWithRaids(scene, finished, halves_, autoplay_);
}

Replay MatchRecording::described(Replay replay, const std::optional<MatchResult>& result) const {
    replay.version = std::string(gameVersion());
    replay.options = playArguments_;
    if (result) describeReplay(replay, *result);
    return replay;
}

std::optional<Replay> MatchRecording::replay() const {
    if (recorder_.recording()) return described(recorder_.replay(), result());
    return last_;
}

std::optional<Replay> MatchRecording::keepable() const {
    if (recorder_.recording() && standing_)
        return described(recorder_.replayUpTo(standing_->steps), standing_->result);
    const Scene* scene = engine_.scene();
    if (!recorder_.recording() && scene && scene->index() == kMatchScene) return last_;
    return std::nullopt;
}

}  // namespace kr
