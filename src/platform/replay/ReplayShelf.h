#pragma once

#include <string>
#include <vector>

namespace kr {

// The player's replays as the scenes see them: the match keeps the match
// being played, the menu lists the replays kept and asks for one to be
// played. The program that runs the game fills it in (the window, the
// page); a run without one (headless, tests) has this empty shelf, which
// keeps nothing and holds nothing.
class ReplayShelf {
public:
    // A kept replay, as the list shows it.
    struct Kept {
        std::string id;
        std::string title;   // "Monsoon Mongoose 12 - 20 Copper Kites"
        std::string detail;  // how it ended and when
    };

    virtual ~ReplayShelf() = default;

    // Whether the match on now can be kept.
    virtual bool canKeep() const { return false; }
    // Keeps the match on now as far as it was played before this step (a
    // press that asks for it is no part of it). The line to show: that it
    // was kept, or why not.
    virtual std::string keep() { return "No replay is being recorded"; }
    // The replays kept, newest first.
    virtual std::vector<Kept> kept() const { return {}; }
    // Asks for a kept replay to be played, once this frame is over. Empty
    // when it will be; else the line to show why it cannot.
    virtual std::string play(const std::string& /*id*/) { return "There is no such replay"; }
};

}  // namespace kr
