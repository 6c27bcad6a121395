// main() of the browser build. The page passes its query as the command
// line (?autoplay&seed=3 is --autoplay --seed 3). With --headless the match
// plays at once without the canvas and prints as the desktop does (the page
// shows what it printed); otherwise the game runs on the page's canvas, one
// frame per animation frame of the browser.
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <iterator>
#include <memory>
#include <variant>

#include "app/ControlSurvey.h"
#include "app/GameEngine.h"
#include "app/HeadlessRun.h"
#include "app/Options.h"
#include "frontend/web/WebFrontEnd.h"
#include "platform/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/DrawListBuilder.h"
#include "platform/store/BrowserSettingsBackend.h"
#include "platform/ui/UiRect.h"
#include "selfplay/Autoplay.h"

EM_JS(void, kr_page_frame_done, (double step, double list, double paint),
      { Module.krPage.frameDone(step, list, paint); });
EM_JS(void, kr_page_started, (void* game), { Module.krPage.started(game); });

namespace kr {

namespace {

constexpr double kLongestFrame = 0.1;  // seconds; a hidden tab is not a jump in play

struct PageGame {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrontEnd> frontEnd;
    double last = 0;  // milliseconds, the browser's clock
};

void runFrame(void* data) {
    auto& game = *static_cast<PageGame*>(data);
    const double now = emscripten_get_now();
    const double seconds = std::min(kLongestFrame, (now - game.last) / 1000.0);
    game.last = now;
    FrontEndInput into{game.engine->input(), game.engine->screen()};
    game.frontEnd->pollEvents(into);
    if (into.closeRequested) game.engine->quit();
    game.engine->frame(static_cast<float>(seconds));
    if (game.engine->hasQuit()) {
        emscripten_cancel_main_loop();
        tellPageGameQuit();
        return;
    }
    const double stepped = emscripten_get_now();
    DrawList list;
    if (const Scene* scene = game.engine->scene()) list = buildDrawList(*scene);
    const double listed = emscripten_get_now();
    game.frontEnd->paint(list);
    kr_page_frame_done(stepped - now, listed - stepped, emscripten_get_now() - listed);
}

int startOnPage(const Options& options) {
    // Lives as long as the page: the browser calls runFrame until the game quits.
    auto* game = new PageGame;
    game->engine =
        makeGameEngine(options, std::make_unique<BrowserSettingsBackend>(openLocalStorage()));
    game->frontEnd = openWebFrontEnd();
    Engine& engine = *game->engine;
    game->frontEnd->playOut(engine.audio(), engine.device(), engine.log());
    FrontEndInput into{engine.input(), engine.screen()};
    game->frontEnd->pollEvents(into);  // the canvas's size, before the scene lays out
    addAutoplay(engine, options);
    openGame(engine);
    game->last = emscripten_get_now();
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
    const kr::Engine& engine = *static_cast<kr::PageGame*>(game)->engine;
    const kr::GameObject* object = engine.scene() ? engine.scene()->find(name) : nullptr;
    if (!object) return 0;
    const kr::Vector2 pixels = kr::pixelsOf(engine, *object);
    const kr::Vector3 world = object->transform().position();
    const float values[] = {pixels.x, pixels.y, world.x, world.y, world.z};
    std::copy(std::begin(values), std::end(values), out);
    return object->activeInHierarchy() ? 2 : 1;
}

// For the page's own checks: every control and text that shows, as JSON
// (ControlSurvey), in a buffer the page frees.
extern "C" EMSCRIPTEN_KEEPALIVE char* kr_web_controls(void* game) {
    const std::string json =
        kr::surveyJson(kr::surveyControls(*static_cast<kr::PageGame*>(game)->engine));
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
