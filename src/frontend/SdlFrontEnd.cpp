#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "frontend/FrontEnd.h"
#include "frontend/PngFile.h"
#include "frontend/SdlAudio.h"
#include "frontend/SdlPainter.h"
#include "platform/input/Input.h"
#include "platform/render/DrawList.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace kr {

namespace {

std::optional<Key> keyFor(SDL_Keycode code) {
    // SDL's letter keycodes run without gaps, and the Key letters must do the same: SDLK_c becomes
    // Key::A + 2.
    if (code >= SDLK_a && code <= SDLK_z)
        return static_cast<Key>(static_cast<int>(Key::A) + (code - SDLK_a));
    switch (code) {
        // Android's back button acts as Escape.
        case SDLK_ESCAPE:
        case SDLK_AC_BACK:
            return Key::Escape;
        case SDLK_RETURN:
            return Key::Enter;
        case SDLK_SPACE:
            return Key::Space;
        case SDLK_UP:
            return Key::Up;
        case SDLK_DOWN:
            return Key::Down;
        case SDLK_LEFT:
            return Key::Left;
        case SDLK_RIGHT:
            return Key::Right;
        default:
            return std::nullopt;
    }
}

// Looks only at whether X11 or Wayland variables are set, not whether a display answers.
bool haveDisplay() {
    return std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY");
}

// The video driver was named by whoever started the game (a test, a script).
bool driverNamed() {
    const char* named = std::getenv("SDL_VIDEODRIVER");
    return named && *named;
}

// Every video driver SDL has but Wayland, which cannot connect without a
// runtime directory and whose library then complains on standard error
// before the game can say why there is no window.
std::string driversButWayland() {
    std::string drivers;
    for (int i = 0; i < SDL_GetNumVideoDrivers(); ++i) {
        const std::string name = SDL_GetVideoDriver(i);
        if (name == "wayland") continue;
        if (!drivers.empty()) drivers += ',';
        drivers += name;
    }
    return drivers;
}

// The drivers SDL tries when nobody named one; empty for SDL's own order.
std::string driversToTry(bool hidden) {
    // With no display at all, a hidden window goes straight to the offscreen
    // driver: probing the others only fills the terminal with their complaints.
    if (hidden && !haveDisplay()) return "offscreen";
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (!runtime || *runtime != '/') return driversButWayland();
    return {};
}

// Starts SDL's video; a hidden window may do without a display.
bool startVideo(bool hidden, std::string& error) {
    // A hidden window is drawn by the software renderer straight into its
    // surface; no GL context is made for it (nor loaded at all).
    if (hidden) SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    if (!driverNamed()) {
        const std::string drivers = driversToTry(hidden);
        SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.empty() ? nullptr : drivers.c_str());
    }
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    error = SDL_GetError();
    if (!hidden || driverNamed()) return false;
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) return true;
    error += std::string("; offscreen: ") + SDL_GetError();
    return false;
}

// Whether an "accelerated" renderer is OpenGL done on the processor (Mesa's
// llvmpipe and the like, as on a machine or a virtual display without a
// GPU): SDL's own software renderer paints the same frame for less. A
// renderer the person running the game asked for is kept.
bool paintsOnSoftwareGl(SDL_Renderer* renderer) {
    if (std::getenv("SDL_RENDER_DRIVER")) return false;
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer, &info) != 0 || std::string_view(info.name) != "opengl")
        return false;
    using GetString = const unsigned char* (*)(unsigned);
    constexpr unsigned kGlRenderer = 0x1F01;
    const auto getString = reinterpret_cast<GetString>(SDL_GL_GetProcAddress("glGetString"));
    const unsigned char* name = getString ? getString(kGlRenderer) : nullptr;
    if (!name) return false;
    const std::string_view gl(reinterpret_cast<const char*>(name));
    for (const std::string_view software : {"llvmpipe", "softpipe", "swrast", "Software"})
        if (gl.find(software) != std::string_view::npos) return true;
    return false;
}

class SdlFrontEnd : public FrontEnd {
public:
    ~SdlFrontEnd() override {
        // The order matters: the speakers must leave the mixer and close their device while SDL
        // still runs, and the painter's textures must go before the renderer that made them. The
        // renderer in turn goes before its window.
        audio_.reset();
        painter_.reset();
        if (renderer_) SDL_DestroyRenderer(renderer_);
        if (window_) SDL_DestroyWindow(window_);
        if (ttf_) TTF_Quit();
        if (image_) IMG_Quit();
        if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
        SDL_Quit();
    }

    bool open(const WindowConfig& config, std::string& error) {
        if (!(video_ = startVideo(config.hidden, error))) {
            error = "no video: " + error;
            return false;
        }
        // Without a display SDL may settle for a driver that shows nothing;
        // one named on purpose (a test's dummy driver) is taken as it is.
        const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
        if (!config.hidden && !driverNamed() && (driver == "offscreen" || driver == "dummy")) {
            error = "no display to show a window on (SDL video driver '" + driver + "')";
            return false;
        }
        shown_ = !config.hidden;  // a screenshot is silent
        if (!(ttf_ = TTF_Init() == 0)) return fail("no fonts: ", error);
        image_ = (IMG_Init(IMG_INIT_PNG) & IMG_INIT_PNG) != 0;
        Uint32 flags = config.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
        if (config.resizable) flags |= SDL_WINDOW_RESIZABLE;
        window_ = SDL_CreateWindow(config.title.c_str(), SDL_WINDOWPOS_CENTERED,
                                   SDL_WINDOWPOS_CENTERED, config.width, config.height, flags);
        if (!window_) return fail("no window: ", error);
        // A hidden window is read back, which the software renderer does reliably.
        Uint32 rendererFlags = config.hidden ? SDL_RENDERER_SOFTWARE : SDL_RENDERER_ACCELERATED;
        if (config.vsync && !config.hidden) rendererFlags |= SDL_RENDERER_PRESENTVSYNC;
        renderer_ = SDL_CreateRenderer(window_, -1, rendererFlags);
        if (renderer_ && paintsOnSoftwareGl(renderer_)) {
            SDL_DestroyRenderer(renderer_);
            renderer_ = nullptr;
        }
        if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
        if (!renderer_) return fail("no renderer: ", error);
        painter_ = std::make_unique<SdlPainter>(renderer_, kFontPath);
        return true;
    }

    void pollEvents(FrontEndInput& into) override {
        // Must come before the events: it sets the size the canvas is built from and the scale
        // canvasPoint() uses. The events of one call share that canvas.
        updateScreen(into.screen);
        const CanvasSpace canvas = CanvasSpace::forScreen(into.screen);
        SDL_Event e;
        while (SDL_PollEvent(&e)) handle(into, e, canvas);
    }

    void playOut(AudioMixer& audio, Device&, Log& log) override {
        if (!shown_ || (audio_ && audio_->plays(audio))) return;
        audio_.reset();
        audio_ = startSdlAudio(audio, log);
        hearOrNot();
    }

    void stopPlayingOut() override { audio_.reset(); }

    void paint(const DrawList& list) override {
        painter_->paint(list);
        SDL_RenderPresent(renderer_);
        painted_ = true;
    }

    double refreshRate() const override {
        SDL_DisplayMode mode;
        const int display = SDL_GetWindowDisplayIndex(window_);
        if (display >= 0 && SDL_GetCurrentDisplayMode(display, &mode) == 0 && mode.refresh_rate > 0)
            return mode.refresh_rate;
        return 60;
    }

    void waitForEvents(double seconds) override {
        SDL_WaitEventTimeout(nullptr, static_cast<int>(seconds * 1000));
    }

    bool saveScreenshot(const std::filesystem::path& file, std::string& error) override {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
        if (!surface) return fail("no surface: ", error);
        // The software renderer keeps the last frame after presenting it.
        bool ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, surface->pixels,
                                       surface->pitch) == 0;
        if (!ok) error = std::string("cannot read the frame: ") + SDL_GetError();
        // Skipped when the frame could not be read, so the reason set above is kept. The surface
        // is freed either way.
        ok = ok && savePng(surface, file, error);
        SDL_FreeSurface(surface);
        return ok;
    }

private:
    // Must follow the failing SDL call directly, because it reads SDL's last error.
    static bool fail(const char* what, std::string& error) {
        error = what + std::string(SDL_GetError());
        return false;
    }

    void updateScreen(Screen& screen) {
        int w = 0, h = 0;
        SDL_GetRendererOutputSize(renderer_, &w, &h);
        // A window without any area, as when minimised, leaves the last known size in place, so
        // the canvas is not built from zero.
        if (w > 0 && h > 0) screen = Screen{w, h};
        int ww = 0, wh = 0;
        SDL_GetWindowSize(window_, &ww, &wh);
        // Mouse events come in window points, but the canvas is computed from pixels. On a
        // high-density display with 2560 pixels across 1280 points this is 2, so a click at x =
        // 100 lies at pixel 200.
        pixelsPerPoint_ = ww > 0 ? static_cast<float>(w) / static_cast<float>(ww) : 1.0f;
    }

    Vector2 canvasPoint(const CanvasSpace& canvas, int x, int y) const {
        return onPointerGrid(canvas.toCanvas(
            {static_cast<float>(x) * pixelsPerPoint_, static_cast<float>(y) * pixelsPerPoint_}));
    }

    void handle(FrontEndInput& into, const SDL_Event& e, const CanvasSpace& canvas) {
        Input& input = into.input;
        switch (e.type) {
            case SDL_QUIT:
                into.closeRequested = true;
                break;
            case SDL_WINDOWEVENT:
                handleWindow(into, e.window.event);
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                goAway(into, true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                goAway(into, false);
                break;
            case SDL_KEYDOWN:
                if (auto key = keyFor(e.key.keysym.sym); key && !e.key.repeat) input.pressKey(*key);
                break;
            case SDL_KEYUP:
                if (auto key = keyFor(e.key.keysym.sym)) input.releaseKey(*key);
                break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    input.pressPointer(0, canvasPoint(canvas, e.button.x, e.button.y));
                break;
            case SDL_MOUSEMOTION:
                if ((e.motion.state & SDL_BUTTON_LMASK) && e.motion.which != SDL_TOUCH_MOUSEID)
                    input.movePointer(0, canvasPoint(canvas, e.motion.x, e.motion.y));
                break;
            case SDL_MOUSEWHEEL:
                if (e.wheel.which != SDL_TOUCH_MOUSEID && e.wheel.y != 0) {
                    int x = 0, y = 0;
                    SDL_GetMouseState(&x, &y);
                    const int up =
                        e.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -e.wheel.y : e.wheel.y;
                    input.turnWheel(canvasPoint(canvas, x, y), up);
                }
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT && e.button.which != SDL_TOUCH_MOUSEID)
                    input.releasePointer(0, canvasPoint(canvas, e.button.x, e.button.y));
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP:
                handleFinger(input, e.tfinger, canvas);
                break;
            default:
                break;
        }
    }

    // Minimised is out of sight, and so is a window hidden once it has
    // been on the screen (a new window is shown, hidden and shown again
    // before it first is; a desktop without a window manager hides rather
    // than minimises). Another window taking the keys leaves the game in
    // sight, paused, and quiet until it has them back.
    void handleWindow(FrontEndInput& into, Uint8 event) {
        switch (event) {
            case SDL_WINDOWEVENT_SHOWN:
                goAway(into, false);
                break;
            case SDL_WINDOWEVENT_HIDDEN:
                if (seen_) goAway(into, true);
                break;
            case SDL_WINDOWEVENT_MINIMIZED:
                goAway(into, true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                goAway(into, false);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                into.lostFocus = !unfocused_;
                unfocused_ = true;
                hearOrNot();
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                unfocused_ = false;
                hearOrNot();
                break;
            case SDL_WINDOWEVENT_EXPOSED:
                seen_ = true;
                into.needsRepaint = true;
                break;
            default:
                break;
        }
    }

    // Out of sight the game runs no frames and queues no sound: what was
    // queued is dropped, so nothing stale plays on the way back.
    void goAway(FrontEndInput& into, bool away) {
        if (away == away_) return;
        away_ = away;
        (away ? into.wentAway : into.cameBack) = true;
        if (!away) into.needsRepaint = true;
        hearOrNot();
    }

    void hearOrNot() {
        if (audio_) audio_->pause(away_ || unfocused_);
    }

    // Fingers are pointers 1 and up, so two thumbs work two joysticks.
    void handleFinger(Input& input, const SDL_TouchFingerEvent& f, const CanvasSpace& canvas) {
        const Vector2 at = onPointerGrid({f.x * canvas.width, f.y * canvas.height});
        const int pointer = 1 + static_cast<int>(f.fingerId % 1000);
        if (f.type == SDL_FINGERDOWN) input.pressPointer(pointer, at);
        if (f.type == SDL_FINGERMOTION) input.movePointer(pointer, at);
        if (f.type == SDL_FINGERUP) input.releasePointer(pointer, at);
    }

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlPainter> painter_;
    std::unique_ptr<SdlAudio> audio_;  // none when silent
    bool shown_ = false;               // a window on screen, which plays sound
    bool unfocused_ = false;           // another window takes the player's input
    bool seen_ = false;                // on the screen at least once
    bool video_ = false;
    bool ttf_ = false;
    bool image_ = false;
    bool painted_ = false;
    bool away_ = false;  // minimised or hidden
    float pixelsPerPoint_ = 1;
};

}  // namespace

std::unique_ptr<FrontEnd> openSdlFrontEnd(const WindowConfig& config, std::string& error) {
    auto frontEnd = std::make_unique<SdlFrontEnd>();
    // On failure the half-opened front end is destroyed here, which undoes the steps that had
    // succeeded.
    if (!frontEnd->open(config, error)) return nullptr;
    return frontEnd;
}

}  // namespace kr
