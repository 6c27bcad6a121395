// main() of the browser build. The page passes its query as the command
// line (?autoplay&seed=3 is --autoplay --seed 3). With --headless the match
// plays at once without the canvas and prints as the desktop does (the page
// shows what it printed); otherwise the game runs on the page's canvas: each
// animation frame of the browser runs the steps of play due by then and
// paints the picture if it changed. A hidden page gets no animation
// frames, so it runs none.
#include <emscripten.h>

#include <algorithm>
#include <iostream>
#include <iterator>
#include <memory>
#include <variant>

#include "app/FrameLoop.h"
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

struct PageGame {
    std::unique_ptr<Engine> engine;
    std::unique_ptr<FrontEnd> frontEnd;
    std::unique_ptr<FrameLoop> loop;
    std::unique_ptr<Play> play;
};

void runFrame(void* data) {
    auto& game = *static_cast<PageGame*>(data);
    game.loop->frame(*game.play, emscripten_get_now() / 1000.0);
    if (game.engine->hasQuit()) {
        emscripten_cancel_main_loop();
        tellPageGameQuit();
        return;
    }
    const FrameTimes& times = game.loop->lastTimes();
    if (game.loop->lastSteps() > 0) kr_page_frame_done(times.steps, times.picture, times.paint);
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
    game->loop = std::make_unique<FrameLoop>(*game->frontEnd);
    game->play = std::make_unique<Play>(engine);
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

int main(int argc, char** argv) {
    const auto parsed = kr::parseOptions(argc, argv);
    if (const auto* error = std::get_if<kr::OptionsError>(&parsed)) {
        std::cerr << "kabaddi: " << error->message << '\n';
        return 2;
    }
    const auto& options = std::get<kr::Options>(parsed);
    if (options.headless) return kr::runHeadless(options, std::cout, std::cerr);
    return kr::startOnPage(options);
}
