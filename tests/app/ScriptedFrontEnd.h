#pragma once

// A front end whose next poll brings what a test queued, and which keeps
// what it was given to paint.

#include <functional>
#include <vector>

#include "frontend/FrontEnd.h"
#include "platform/render/DrawList.h"

namespace kr::test {

class ScriptedFrontEnd : public FrontEnd {
public:
    std::vector<std::function<void(FrontEndInput&)>> next;
    int paints = 0;
    DrawList last;  // the last picture painted

    void pollEvents(FrontEndInput& into) override {
        for (const auto& happen : next) happen(into);
        next.clear();
    }
    void paint(const DrawList& list) override {
        ++paints;
        last = list;
    }
    bool saveScreenshot(const std::filesystem::path&, std::string&) override { return false; }
};

}  // namespace kr::test
