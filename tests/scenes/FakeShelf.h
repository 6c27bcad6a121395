#pragma once

// A shelf that keeps replays in a list, for the scenes' tests: it counts
// what it is asked and answers as a test sets it.

#include <string>
#include <vector>

#include "platform/replay/ReplayShelf.h"

namespace kr::test {

class FakeShelf : public ReplayShelf {
public:
    std::vector<Kept> list;
    Keeping answer{true, "Watch it from the teams page, under Replays"};
    std::string refusal;  // what play() says; empty: it will play
    int saves = 0;
    std::vector<std::string> played;

    bool keeps() const override { return true; }
    Keeping keep() override {
        ++saves;
        return answer;
    }
    std::vector<Kept> kept() const override { return list; }
    std::string play(const std::string& id) override {
        played.push_back(id);
        return refusal;
    }
};

}  // namespace kr::test
