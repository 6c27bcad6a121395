#include "app/WindowRun.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <thread>
#include <vector>

#include "app/FrameLoop.h"
#include "app/GameEngine.h"
#include "app/GameSession.h"
#include "app/ReplayFiles.h"
#include "frontend/FrontEnd.h"
#include "platform/Engine.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/time/StepClock.h"

namespace kr {

namespace {

constexpr float kFixedStep = StepClock::kStep;
constexpr double kAwayWait = 0.25;  // seconds between looks at a minimised window

using Clock = std::chrono::steady_clock;

// Holds the loop to the display's rate: a frame waits for its time, one
// refresh after the last one's. Where vsync holds the loop already (the
// frame's time has come by the time it was shown) it goes on at once and
// counts from then; where the display has no vsync, or a driver says vsync
// but does not wait, the wait keeps it from drawing hundreds of frames a
// second.
class Pacer {
public:
    explicit Pacer(double refreshRate)
        : period_(std::chrono::duration_cast<Clock::duration>(
              std::chrono::duration<double>(1.0 / refreshRate))) {}
    void waitForNextFrame() {
        const auto now = Clock::now();
        next_ += period_;
        if (next_ <= now) {
            next_ = now;
            return;
        }
        std::this_thread::sleep_until(next_);
    }

private:
    Clock::duration period_;
    Clock::time_point next_ = Clock::now();
};

// What the window's frames cost (--stats): each frame that painted a
// picture, its steps, picture and painting together (a frame whose
// picture had not changed costs next to nothing, and would hide the
// others in the figures), and how many frames ran steps.
class FrameTimeTally {
public:
    void add(const FrameLoop& loop) {
        if (loop.lastSteps() > 0) ++stepped_;
        if (loop.painted() == painted_) return;
        painted_ = loop.painted();
        times_.push_back(loop.lastTimes().total());
    }
    std::string line() {
        if (times_.empty()) return "no frames painted";
        std::sort(times_.begin(), times_.end());
        auto at = [&](double share) {
            return times_[static_cast<std::size_t>(share * static_cast<double>(times_.size() - 1))];
        };
        char text[160];
        std::snprintf(text, sizeof text,
                      "%llu frames of play, %zu painted: median %.2f ms, 99th percentile %.2f ms, "
                      "worst %.2f ms",
                      static_cast<unsigned long long>(stepped_), times_.size(), at(0.5), at(0.99),
                      times_.back());
        return text;
    }

private:
    std::vector<double> times_;  // milliseconds
    std::uint64_t painted_ = 0;
    std::uint64_t stepped_ = 0;
};

// The window's input goes to the engine; a closed window quits the game.
void poll(FrontEnd& frontEnd, Engine& engine) {
    FrontEndInput into{engine.input(), engine.screen()};
    frontEnd.pollEvents(into);
    if (into.closeRequested) engine.quit();
}

void paint(FrontEnd& frontEnd, Engine& engine) {
    if (const Scene* scene = engine.scene()) frontEnd.paint(buildDrawList(*scene));
}

// The game with its settings and replays in the data directory; with
// --replay, only that replay, the run over when it is left.
GameSession::Parts sessionParts(const Options& options) {
    const std::filesystem::path data = dataDirectory(options);
    GameSession::Parts parts;
    parts.makeGame = [options] { return makeGameEngine(options); };
    parts.replays = replayFilesIn(data / "replays");
    parts.endAfterOpenedReplay = options.replay.has_value();
    return parts;
}

// The game, or the replay asked for; false after a line when it cannot be
// played. With --save-replay each match's replay is written as it ends.
bool openFirst(GameSession& session, const Options& options, std::ostream& err) {
    if (options.replay) {
        auto read = readReplayFile(*options.replay);
        const auto* replay = std::get_if<Replay>(&read);
        const std::optional<std::string> refused =
            replay ? session.watch(*replay) : std::get<ReplayRefusal>(read).line;
        if (refused) err << "kabaddi: " << *refused << '\n';
        return !refused;
    }
    session.openGame();
    if (options.saveReplay)
        session.recording()->matchEnded = [&err, file = *options.saveReplay](const Replay& r) {
            std::string error;
            if (!writeReplayFile(file, r, error)) err << "kabaddi: " << error << '\n';
        };
    return true;
}

// The run is over: a match still on is written as far as it was played
// (--save-replay), and --json prints how the last match stood.
int finishWindow(GameSession& session, const Options& options, std::ostream& out,
                 std::ostream& err) {
    MatchRecording* recording = session.recording();
    if (!recording) return 0;
    recording->finish();
    const std::optional<MatchResult> result = recording->result();
    if (options.json && result) out << toJson(*result) << '\n';
    if (!result && (options.json || options.saveReplay))
        err << "kabaddi: no match was played, so there is no result or replay to give\n";
    return 0;
}

}  // namespace

int runWindow(const Options& options, std::ostream& out, std::ostream& err) {
    // The window first: a run that cannot show one leaves the saved state alone.
    std::string error;
    auto frontEnd = openSdlFrontEnd(WindowConfig{}, error);
    if (!frontEnd) {
        err << "kabaddi: cannot open a window (" << error << "); try --headless\n";
        return 1;
    }
    GameSession session(options, *frontEnd, sessionParts(options));
    if (!openFirst(session, options, err)) return 1;
    // --seconds counts steps of play, which are fixed.
    const double limit = options.seconds.value_or(1e18);
    double played = 0;
    FrameLoop loop(*frontEnd);
    Pacer pacer(frontEnd->refreshRate());
    const auto started = Clock::now();
    FrameTimeTally tally;
    while (!session.over()) {
        loop.frame(session.play(), std::chrono::duration<double>(Clock::now() - started).count());
        if (options.stats) tally.add(loop);
        session.afterFrame();
        played += loop.lastSteps() * static_cast<double>(kFixedStep);
        if (played >= limit && !session.over()) session.play().close();
        if (loop.away())
            frontEnd->waitForEvents(kAwayWait);
        else
            pacer.waitForNextFrame();
    }
    if (options.stats) err << "kabaddi: " << tally.line() << '\n';
    // The session stops the speakers before its engines go, then the window closes.
    return finishWindow(session, options, out, err);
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
