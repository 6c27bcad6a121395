// main() of the browser build. The page passes its query as the command
// line (?autoplay&seed=3 is --autoplay --seed 3). With --headless the match
// plays at once without the canvas and prints as the desktop does (the page
// shows what it printed); otherwise the game runs on the page's canvas: each
// animation frame of the browser runs the steps of play due by then and
// paints the picture if it changed. A hidden page gets no animation
// frames, so it runs none; the page runs one at once as it is hidden, in
// which the game hears of it.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>
#include <variant>

#include "app/ControlSurvey.h"
#include "app/FrameLoop.h"
#include "app/GameEngine.h"
#include "app/GameSession.h"
#include "app/HeadlessRun.h"
#include "app/MatchRecording.h"
#include "app/Options.h"
#include "app/ReplayFiles.h"
#include "app/ReplayStore.h"
#include "frontend/web/WebFrontEnd.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/store/BrowserSettingsBackend.h"
#include "platform/ui/UiRect.h"

EM_JS(void, kr_page_frame_done, (double step, double list, double paint),
      { Module.krPage.frameDone(step, list, paint); });
EM_JS(void, kr_page_started, (void* game), { Module.krPage.started(game); });

namespace kr {

namespace {

struct PageGame {
    std::unique_ptr<FrontEnd> frontEnd;
    std::unique_ptr<PageStorage> replays;  // the page's storage, where replays are kept
    std::unique_ptr<GameSession> session;
    std::unique_ptr<FrameLoop> loop;

    Engine& showing() const { return session->play().engine(); }
};

void runFrame(void* data) {
    auto& game = *static_cast<PageGame*>(data);
    game.loop->frame(game.session->play(), emscripten_get_now() / 1000.0);
    game.session->afterFrame();
    if (game.session->over()) {
        emscripten_cancel_main_loop();
        tellPageGameQuit();
        return;
    }
    const FrameTimes& times = game.loop->lastTimes();
    if (game.loop->lastSteps() > 0) kr_page_frame_done(times.steps, times.picture, times.paint);
}

// The game with its settings and replays in the page's storage; a replay
// kept is offered as a download too, and one shared goes as a link.
std::unique_ptr<GameSession> pageSession(const Options& options, PageGame& game) {
    GameSession::Parts parts;
    parts.makeGame = [options] {
        return makeGameEngine(options,
                              std::make_unique<BrowserSettingsBackend>(
                                  openLocalStorage(), std::string(kDataFolder) + "/settings"));
    };
    parts.replays = replaysInPage(*game.replays);
    parts.sharing = true;
    auto session = std::make_unique<GameSession>(options, *game.frontEnd, std::move(parts));
    session->kept = [](const std::string& name, const std::string& bytes) {
        offerReplayDownload(name, bytes);
    };
    session->share = [](const std::string& bytes) { shareReplayLink(bytes); };
    return session;
}

int startOnPage(const Options& options) {
    // Lives as long as the page: the browser calls runFrame until the game quits.
    auto* game = new PageGame;
    game->frontEnd = openWebFrontEnd();
    game->replays = openLocalStorage();
    game->session = pageSession(options, *game);
    // A replay from a link or a file the page was opened with plays first;
    // then the game.
    std::optional<std::string> refused;
    if (options.replay) {
        auto read = readReplayFile(*options.replay);
        const auto* replay = std::get_if<Replay>(&read);
        refused = replay ? game->session->watch(*replay) : std::get<ReplayRefusal>(read).line;
        if (refused) tellPage(*refused);
    }
    if (!options.replay || refused) game->session->openGame();
    game->loop = std::make_unique<FrameLoop>(*game->frontEnd);
    emscripten_set_main_loop_arg(runFrame, game, 0, false);
    kr_page_started(game);
    return 0;
}

// Where `object` is drawn, in the canvas's pixels: its UI box's centre, or
// for an object in the world the point a little above its feet.
Vector2 pixelsOf(const Engine& engine, const GameObject& object) {
    const CanvasSpace canvas = CanvasSpace::forScreen(engine.screen(), object.scene().layoutWidth);
    if (const auto* rect = object.getComponent<UiRect>())
        return canvas.toPixels(rect->rectIn(canvas).center());
    const Camera* camera = findMainCamera(*engine.scene());
    if (!camera) return {};
    const Vector3 v =
        camera->worldToViewportPoint(object.transform().position() + Vector3{0, 1.1f, 0});
    return canvas.toPixels(canvas.fromViewport({v.x, v.y}));
}

}  // namespace

}  // namespace kr

// For the page's own checks (the browser test): where an object is and
// whether it shows. Writes pixel x, y and world x, y, z to `out`; returns
// 0 when there is no such object, 1 when it is inactive, 2 when it shows.
extern "C" EMSCRIPTEN_KEEPALIVE int kr_web_locate(void* game, const char* name, float* out) {
    const kr::Engine& engine = static_cast<kr::PageGame*>(game)->showing();
    const kr::GameObject* object = engine.scene() ? engine.scene()->find(name) : nullptr;
    if (!object) return 0;
    const kr::Vector2 pixels = kr::pixelsOf(engine, *object);
    const kr::Vector3 world = object->transform().position();
    const float values[] = {pixels.x, pixels.y, world.x, world.y, world.z};
    std::copy(std::begin(values), std::end(values), out);
    return object->activeInHierarchy() ? 2 : 1;
}

// A frame now, out of the browser's turn: the page going out of sight runs
// it, so the game pauses and saves before the page may be ended.
extern "C" EMSCRIPTEN_KEEPALIVE void kr_web_frame_now(void* game) {
    if (static_cast<kr::PageGame*>(game)->session->over()) return;
    kr::runFrame(game);
}

// A replay's bytes the page was given (a file dropped on it): it plays now,
// whatever was playing. Returns 0 when it does, else the line saying why not
// (the page frees it).
extern "C" EMSCRIPTEN_KEEPALIVE char* kr_web_watch(void* game, const char* bytes, int length) {
    auto& page = *static_cast<kr::PageGame*>(game);
    auto read = kr::decodeReplay(
        std::string_view(bytes, static_cast<std::size_t>(std::max(length, 0))), kr::gameVersion());
    const auto* replay = std::get_if<kr::Replay>(&read);
    const std::optional<std::string> refused =
        replay ? page.session->watch(*replay) : std::get<kr::ReplayRefusal>(read).line;
    return refused ? strdup(refused->c_str()) : nullptr;
}

// What plays: 0 the game, 1 a replay playing, 2 paused, 3 at its end.
extern "C" EMSCRIPTEN_KEEPALIVE int kr_web_watching(void* game) {
    const kr::ReplayViewer* viewer = static_cast<kr::PageGame*>(game)->session->viewer();
    if (!viewer) return 0;
    const kr::ReplayState state = viewer->state();
    return state.ended ? 3 : state.paused ? 2 : 1;
}

// For the page's own checks: every control and text that shows, as JSON
// (ControlSurvey), in a buffer the page frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* kr_web_controls(void* game) {
    const std::string json =
        kr::surveyJson(kr::surveyControls(static_cast<kr::PageGame*>(game)->showing()));
    char* out = static_cast<char*>(std::malloc(json.size() + 1));
    if (out) std::memcpy(out, json.c_str(), json.size() + 1);
    return out;
}

int main(int argc, char** argv) {
    const auto parsed = kr::parseOptions(argc, argv);
    if (const auto* error = std::get_if<kr::OptionsError>(&parsed)) {
        std::cerr << "kabaddi: " << error->message << '\n';
        return 2;
    }
    const auto& options = std::get<kr::Options>(parsed);
    if (options.headless) return kr::runHeadlessSavingNothing(options, std::cout, std::cerr);
    return kr::startOnPage(options);
}
