#pragma once

#include <SDL.h>
#include <SDL_ttf.h>

#include <map>
#include <string>
#include <tuple>

namespace kr {

// Text as textures: fonts opened once per pixel size, each rendered text
// kept white and tinted when drawn. The cache is dropped when it grows
// large (a running clock makes a new text every second).
class SdlText {
public:
    SdlText(SDL_Renderer* renderer, std::string fontPath);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    bool fontFound() const { return fontFound_; }

    struct Glyphs {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
    };
    // White text of `pixelSize` points; with an outline of `outline` pixels.
    Glyphs render(const std::string& text, int pixelSize, int outline = 0);

private:
    TTF_Font* font(int pixelSize, int outline);

    SDL_Renderer* renderer_;
    std::string fontPath_;
    bool fontFound_ = true;
    std::map<std::pair<int, int>, TTF_Font*> fonts_;
    std::map<std::tuple<std::string, int, int>, Glyphs> cache_;
};

}  // namespace kr
