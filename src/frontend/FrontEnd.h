#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace kr {

class AudioMixer;
class Device;
class Input;
class Log;
struct DrawList;
struct Screen;

// What a front end fills each time it polls.
struct FrontEndInput {
    Input& input;                 // pointers (in canvas units) and keys
    Screen& screen;               // the window's size in pixels
    bool closeRequested = false;  // the window was asked to close
    bool wentAway = false;        // minimised, or the page hidden: the game is out of sight
    bool cameBack = false;        // ... and back in sight
    bool lostFocus = false;       // still shown, but another window takes the player's input
    bool needsRepaint = false;    // what was shown was lost (the window uncovered)
};

// What a window looks like when it opens.
struct WindowConfig {
    std::string title = "Kabaddi Raid";
    int width = 1280;  // pixels
    int height = 720;
    bool resizable = true;
    bool hidden = false;  // for screenshots: no window on screen
    bool vsync = true;    // present at the display's pace
};

// Where the game is shown and where the player's input comes from. The
// front end owns the window and the painting; it sees only what it fills
// (input, the screen's size, a close) and what it plays out (the draw
// list, the sound, the device's buzz).
class FrontEnd {
public:
    virtual ~FrontEnd() = default;

    // Hands on what happened since the last call: pointers, keys, a new
    // window size, a request to close.
    virtual void pollEvents(FrontEndInput& into) = 0;
    // From now on plays what `audio` renders and passes on the buzzes of
    // `device`, instead of any it played before; says in `log` when it
    // cannot. A front end without speakers (or a screenshot) stays silent.
    virtual void playOut(AudioMixer& /*audio*/, Device& /*device*/, Log& /*log*/) {}
    // Plays nothing more of the mixer it played: before that mixer goes.
    virtual void stopPlayingOut() {}
    // Paints one frame and shows it.
    virtual void paint(const DrawList& list) = 0;
    // Whether it shows what it is given to paint (a null front end does not,
    // and its frames need no picture).
    virtual bool shows() const { return true; }
    // How often the display shows a new picture, frames a second (60 when
    // the display does not say).
    virtual double refreshRate() const { return 60; }
    // Waits until something happens (an event to poll), at most `seconds`:
    // for a game out of sight, which runs no frames.
    virtual void waitForEvents(double /*seconds*/) {}
    // Writes the last painted frame as a PNG; false with a reason if not.
    virtual bool saveScreenshot(const std::filesystem::path& file, std::string& error) = 0;
};

// Paints nothing and reports no input: for headless runs and benchmarks.
class NullFrontEnd : public FrontEnd {
public:
    void pollEvents(FrontEndInput&) override {}
    void paint(const DrawList&) override { ++framesPainted_; }
    bool shows() const override { return false; }
    bool saveScreenshot(const std::filesystem::path&, std::string& error) override {
        error = "the null front end has no picture";
        return false;
    }
    int framesPainted() const { return framesPainted_; }

private:
    int framesPainted_ = 0;
};

// An SDL2 window with SDL's 2D renderer and SDL_ttf text. A hidden window
// falls back to SDL's offscreen video driver when there is no display.
// Returns nullptr and a one-line reason when it cannot open.
std::unique_ptr<FrontEnd> openSdlFrontEnd(const WindowConfig& config, std::string& error);

// A picture read back from a file: 8-bit red, green, blue, alpha per pixel.
struct Picture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;

    struct Pixel {
        int r = 0, g = 0, b = 0, a = 0;
    };
    Pixel at(int x, int y) const;
};
// Reads a PNG (as the screenshots are written); nothing if it cannot.
std::optional<Picture> loadPicture(const std::filesystem::path& file);

// The font the SDL front end writes with (Debian's fonts-dejavu-core).
inline constexpr const char* kFontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans-Bold.ttf";

}  // namespace kr
