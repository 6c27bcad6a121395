#include "app/MatchRecording.h"

#include <ctime>

#include "app/GameVersion.h"
#include "match/SceneIndex.h"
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
    : engine_(engine), playArguments_(kr::playArguments(options)), recorder_(engine) {
    engine.scenes().sceneBuilding.add([this](int index) { sceneBuilding(index); });
    // Before the recorder's own listener (added as it first starts): a step
    // that begins on the end screen is not the match's any more.
    engine.inputTaken.add([this](const std::vector<InputEvent>&) { stepBeginning(); });
}

void MatchRecording::sceneBuilding(int index) {
    if (index != kMatchScene) {
        recorder_.stop();  // the match was left
        return;
    }
    // The second half is the match going on; anything else starts a new one.
    const bool secondHalf = engine_.settings().getInt("GameHalfIndex") == 1;
    if (secondHalf && recorder_.recording()) return;
    recorder_.start(kMatchScene);
    lastResult_.reset();
    started_ = true;
}

void MatchRecording::stepBeginning() {
    const Scene* scene = engine_.scene();
    if (recorder_.recording() && scene && endScreenShows(*scene)) end(true);
}

void MatchRecording::end(bool finished) {
    if (Scene* scene = engine_.scene()) lastResult_ = readResult(*scene, finished);
    recorder_.stop();
    if (matchEnded) matchEnded(*replay());
}

void MatchRecording::finish() {
    stepBeginning();
    const Scene* scene = engine_.scene();
    if (recorder_.recording()) end(scene && endScreenShows(*scene));
}

std::optional<MatchResult> MatchRecording::result() const {
    Scene* scene = engine_.scene();
    if (recorder_.recording() && scene) return readResult(*scene, endScreenShows(*scene));
    return lastResult_;
}

Replay MatchRecording::described(Replay replay, const std::optional<MatchResult>& result) const {
    replay.version = std::string(gameVersion());
    replay.options = playArguments_;
    if (result) describeReplay(replay, *result);
    return replay;
}

std::optional<Replay> MatchRecording::replay() const {
    if (!started_) return std::nullopt;
    return described(recorder_.replay(), result());
}

std::optional<Replay> MatchRecording::replayBeforeThisStep() const {
    if (!recorder_.recording()) return std::nullopt;
    const std::uint64_t steps = recorder_.replay().steps;
    return described(recorder_.replayUpTo(steps > 0 ? steps - 1 : 0), result());
}

}  // namespace kr
