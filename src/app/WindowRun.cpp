#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <thread>

#include "app/GameEngine.h"
#include "frontend/FrontEnd.h"
#include "platform/Engine.h"
#include "platform/render/DrawListBuilder.h"

namespace kr {

namespace {

constexpr float kLongestFrame = 0.1f;  // seconds; a stall is not a jump in play
constexpr float kFixedStep = 1.0f / 60.0f;
// Without vsync the loop still rests between frames.
constexpr auto kShortestFrame = std::chrono::microseconds(4000);

// The window's input goes to the engine; a closed window quits the game.
void poll(FrontEnd& frontEnd, Engine& engine) {
    FrontEndInput into{engine.input(), engine.screen()};
    frontEnd.pollEvents(into);
    if (into.closeRequested) engine.quit();
}

void paint(FrontEnd& frontEnd, Engine& engine) {
    if (const Scene* scene = engine.scene()) frontEnd.paint(buildDrawList(*scene));
}

}  // namespace

int runWindow(const Options& options, std::ostream& err) {
    // The window first: a run that cannot show one leaves the saved state alone.
    std::string error;
    auto frontEnd = openSdlFrontEnd(WindowConfig{}, error);
    if (!frontEnd) {
        err << "kabaddi: cannot open a window (" << error << "); try --headless\n";
        return 1;
    }
    auto engine = makeGameEngine(options);
    frontEnd->playOut(engine->audio(), engine->device(), engine->log());
    poll(*frontEnd, *engine);  // the window's size, before the scene lays out
    addAutoplay(*engine, options);
    openGame(*engine);
    const double limit = options.seconds.value_or(1e18);
    double played = 0;
    auto last = std::chrono::steady_clock::now();
    while (!engine->hasQuit()) {
        poll(*frontEnd, *engine);
        const auto now = std::chrono::steady_clock::now();
        const float frame =
            std::min(kLongestFrame, std::chrono::duration<float>(now - last).count());
        last = now;
        engine->frame(frame);
        played += frame;
        if (engine->hasQuit()) break;
        paint(*frontEnd, *engine);
        if (played >= limit) engine->quit();
        const auto spent = std::chrono::steady_clock::now() - now;
        if (spent < kShortestFrame) std::this_thread::sleep_for(kShortestFrame - spent);
    }
    // The window and its speakers close while the engine they play out is still there.
    frontEnd.reset();
    return 0;
}

int runScreenshot(const Options& options, std::ostream& err) {
    WindowConfig config;
    config.hidden = true;
    config.resizable = false;
    std::string error;
    auto frontEnd = openSdlFrontEnd(config, error);
    if (!frontEnd) {
        err << "kabaddi: cannot render (" << error << ")\n";
        return 1;
    }
    auto engine = makeGameEngine(options);
    poll(*frontEnd, *engine);
    addAutoplay(*engine, options);
    openGame(*engine);
    // Only the picture taken is painted: the frames before it (the menu's,
    // with --autoplay) would cost the software painter more than playing them.
    for (int i = 0; i < options.frames && !engine->hasQuit(); ++i) {
        poll(*frontEnd, *engine);
        engine->frame(kFixedStep);
    }
    paint(*frontEnd, *engine);
    const bool saved = frontEnd->saveScreenshot(*options.screenshot, error);
    // Leaving is quitting the game: the quit steps run as on a device.
    engine->quit();
    engine->frame(kFixedStep);
    if (saved) return 0;
    err << "kabaddi: " << error << '\n';
    return 1;
}

}  // namespace kr
