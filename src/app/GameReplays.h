#pragma once

#include <functional>
#include <optional>
#include <string>

#include "platform/replay/Replay.h"
#include "platform/replay/ReplayShelf.h"

namespace kr {

class MatchRecording;
class ReplayStore;

// The shelf of a game run in a window or on a page: the match on now is
// kept from its recording into the store, the store's replays are listed
// newest first, and one asked for waits, read and checked, for the run to
// take it and play it.
class GameReplays : public ReplayShelf {
public:
    static constexpr std::size_t kMostListed = 50;

    GameReplays(MatchRecording& recording, ReplayStore& store)
        : recording_(recording), store_(store) {}

    bool keeps() const override { return true; }
    Keeping keep() override;
    std::vector<Kept> kept() const override;
    std::string play(const std::string& id) override;

    // The replay asked for, once: the run plays it.
    std::optional<Replay> takeAsked();
    // Told of each replay kept, with its name and bytes (the page offers it
    // as a download too).
    std::function<void(const std::string& name, const std::string& bytes)> onKept;

private:
    MatchRecording& recording_;
    ReplayStore& store_;
    std::optional<Replay> asked_;
};

// How a replay's notes read in a list: its title, and how it ended and when.
ReplayShelf::Kept keptAs(const std::string& id, const Replay& replay);

}  // namespace kr
