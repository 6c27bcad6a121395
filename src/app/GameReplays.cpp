/*
 * Saves the recorded match to the replay store, lists what the store holds and loads one entry
 * back for playing. A replay chosen with play() waits in `asked_` until takeAsked() hands it over,
 * once. Failures come back as text for the player, and an empty string from play() means success.
 */
#include "app/GameReplays.h"

#include <variant>

#include "app/MatchRecording.h"
#include "app/ReplayStore.h"
#include "platform/replay/ReplayFile.h"

namespace kr {

namespace {

// A missing result arrives as an empty string and so falls through to the last line.
std::string ending(const std::string& result) {
    if (result == "won") return "You won";
    if (result == "lost") return "You lost";
    if (result == "draw") return "A draw";
    return "Not played to its end";
}

std::string note(const Replay& replay, const std::string& key) {
    const auto it = replay.notes.find(key);
    return it == replay.notes.end() ? std::string() : it->second;
}

}  // namespace

ReplayShelf::Kept keptAs(const std::string& id, const Replay& replay) {
    ReplayShelf::Kept kept{id, note(replay, "title"), ending(note(replay, "result"))};
    if (kept.title.empty()) kept.title = "A match";
    const std::string played = note(replay, "played");
    // Parts are appended in a fixed order, so a full line reads result, when played, then the
    // version remark.
    if (!played.empty()) kept.detail += "  \u00B7  " + played;
    if (replay.version != gameVersion()) kept.detail += "  \u00B7  another version";
    return kept;
}

ReplayShelf::Keeping GameReplays::keep() {
    const std::optional<Replay> replay = recording_.keepable();
    if (!replay) return {false, "There is no match to keep"};
    const std::string bytes = encodeReplay(*replay);
    const std::string name = freshReplayName(store_);
    std::string error;
    if (!store_.write(name, bytes, error)) return {false, "It could not be saved: " + error};
    // Runs only once the write has succeeded, and may be unset.
    if (onKept) onKept(name, bytes);
    return {true, "Watch it from the teams page, under Replays"};
}

std::vector<ReplayShelf::Kept> GameReplays::kept() const {
    std::vector<Kept> list;
    for (const std::string& name : store_.names()) {
        // Unplayable entries count towards this limit too.
        if (list.size() == kMostListed) break;
        const std::optional<std::string> bytes = store_.read(name);
        // An unreadable file is decoded as empty bytes, so it takes the same branches as a damaged
        // one. No version is passed here, unlike in play(), so being listed does not promise that
        // a replay will play.
        const auto read = bytes ? decodeReplay(*bytes) : decodeReplay("");
        if (const auto* replay = std::get_if<Replay>(&read))
            list.push_back(keptAs(name, *replay));
        else if (std::get<ReplayRefusal>(read).otherVersion)
            list.push_back({name, name, "Made by another version: it cannot be played"});
        else
            list.push_back({name, name, "Damaged: it cannot be played"});
    }
    return list;
}

std::string GameReplays::play(const std::string& id) {
    const std::optional<std::string> bytes = store_.read(id);
    if (!bytes) return "This replay cannot be read any more";
    auto read = decodeReplay(*bytes, gameVersion());
    if (const auto* refused = std::get_if<ReplayRefusal>(&read)) return refused->line;
    // A replay asked for earlier and not yet taken is replaced.
    asked_ = std::get<Replay>(std::move(read));
    return {};
}

std::optional<Replay> GameReplays::takeAsked() {
    std::optional<Replay> asked = std::move(asked_);
    // A moved-from optional still holds a value, so without this reset the next call would return
    // a hollow replay instead of nothing.
    asked_.reset();
    return asked;
}

}  // namespace kr
