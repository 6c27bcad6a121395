/*
 * Turns strings into white SDL textures and keeps both the opened fonts and the finished textures
 * in maps, so a repeated text costs one lookup. render asks font for a TTF_Font on a cache miss,
 * and the destructor frees what the maps hold. A returned texture still belongs to the cache and a
 * later render may destroy it, so draw it before asking for another text.
 */
#include "frontend/SdlText.h"

#include <filesystem>

namespace kr {

namespace {
constexpr std::size_t kMaxCachedTexts = 400;
}

SdlText::SdlText(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), fontPath_(std::move(fontPath)) {
    std::error_code ec;
    fontFound_ = std::filesystem::exists(fontPath_, ec);
}

SdlText::~SdlText() {
    for (auto& [key, glyphs] : cache_) SDL_DestroyTexture(glyphs.texture);
    for (auto& [key, f] : fonts_) TTF_CloseFont(f);
}

TTF_Font* SdlText::font(int pixelSize, int outline) {
    const auto key = std::make_pair(pixelSize, outline);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    TTF_Font* f = fontFound_ ? TTF_OpenFont(fontPath_.c_str(), pixelSize) : nullptr;
    if (f) {
        TTF_SetFontHinting(f, TTF_HINTING_LIGHT);
        TTF_SetFontOutline(f, outline);
    }
    // A null is stored as well, so a font that failed to open is not tried again for this size and
    // outline.
    fonts_[key] = f;
    return f;
}

SdlText::Glyphs SdlText::render(const std::string& text, int pixelSize, int outline) {
    if (text.empty() || pixelSize < 4) return {};
    // Clamped before the key is built, so sizes 400 and 500 share one entry.
    pixelSize = std::min(pixelSize, 400);
    const auto key = std::make_tuple(text, pixelSize, outline);
    if (auto it = cache_.find(key); it != cache_.end()) return it->second;
    if (cache_.size() >= kMaxCachedTexts) {
        for (auto& [k, glyphs] : cache_) SDL_DestroyTexture(glyphs.texture);
        cache_.clear();
    }
    Glyphs glyphs;
    if (TTF_Font* f = font(pixelSize, outline)) {
        if (SDL_Surface* surface =
                TTF_RenderUTF8_Blended(f, text.c_str(), SDL_Color{255, 255, 255, 255})) {
            glyphs.texture = SDL_CreateTextureFromSurface(renderer_, surface);
            glyphs.width = surface->w;
            glyphs.height = surface->h;
            SDL_FreeSurface(surface);
        }
    }
    cache_[key] = glyphs;
    return glyphs;
}

}  // namespace kr
