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

    // How keeping a match went, and the line to show about it.
    struct Keeping {
        bool kept = false;
        std::string line;
    };

    virtual ~ReplayShelf() = default;

    // Whether this run keeps replays at all (a replay being watched, a
    // headless run or a test do not): the controls that keep and list them
    // show only where it does.
    virtual bool keeps() const { return false; }
    // Keeps the match on now as far as it was played before this step (a
    // press that asks for it is no part of it), or on its end screen the
    // match just played.
    virtual Keeping keep() { return {false, "This game keeps no replays"}; }
    // The replays kept, newest first.
    virtual std::vector<Kept> kept() const { return {}; }
    // Asks for a kept replay to be played, once this frame is over. Empty
    // when it will be; else the line to show why it cannot.
    virtual std::string play(const std::string& /*id*/) { return "There is no such replay"; }
};

}  // namespace kr
