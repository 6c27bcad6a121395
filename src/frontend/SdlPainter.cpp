/*
 * Paints a draw list with SDL's 2D renderer, the world first and the interface over it, in list
 * order. Triangles are gathered into a batch and sent together, while labels, texts and images are
 * drawn at once as textures. The batch must therefore be flushed before a texture is drawn and at
 * the end of the frame, or shapes would land on top of things meant to cover them.
 */
#include "frontend/SdlPainter.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>

#include "platform/render/ShapeRim.h"

namespace kr {

namespace {

Uint8 channel(float v) {
    // Values outside 0..1 are clamped first, as they would wrap round in eight bits: 1.2 gives
    // 255, and 0.5 gives 127.5, rounded to 128.
    return static_cast<Uint8>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
}
SDL_Color sdlColor(Color c) {
    return {channel(c.r), channel(c.g), channel(c.b), channel(c.a)};
}
}  // namespace

SdlPainter::SdlPainter(SDL_Renderer* renderer, std::string fontPath)
    : renderer_(renderer), text_(renderer, std::move(fontPath)) {}

SdlPainter::~SdlPainter() {
    // Images that failed to load are held as null and have nothing to free.
    for (auto& [file, texture] : images_)
        if (texture) SDL_DestroyTexture(texture);
}

void SdlPainter::paint(const DrawList& list) {
    const SDL_Color clear = sdlColor(list.clearColor);
    SDL_SetRenderDrawColor(renderer_, clear.r, clear.g, clear.b, 255);
    SDL_RenderClear(renderer_);
    for (const WorldItem& item : list.world) {
        if (const auto* t = std::get_if<WorldTriangle>(&item)) {
            const SDL_Color c = sdlColor(t->color);
            const SDL_Vertex corners[3] = {{{t->points[0].x, t->points[0].y}, c, {0, 0}},
                                           {{t->points[1].x, t->points[1].y}, c, {0, 0}},
                                           {{t->points[2].x, t->points[2].y}, c, {0, 0}}};
            // Opacity is judged after rounding to eight bits, so an alpha of 0.999 becomes 255 and
            // counts as opaque.
            queue(corners, 3, c.a == 255);
        } else {
            flushTriangles();
            paintLabel(std::get<WorldLabel>(item));
        }
    }
    for (const UiItem& item : list.ui) {
        if (const auto* shape = std::get_if<UiShape>(&item)) {
            paintShape(*shape, list.canvas);
        } else {
            flushTriangles();
            paintText(std::get<UiText>(item), list.canvas);
        }
    }
    flushTriangles();
}

// One batch has one blend mode, so a change of opacity sends the waiting triangles first. Two
// opaque triangles followed by a translucent one give a draw of 6 vertices, then a new batch
// holding 3. The flush must come before batchOpaque_ changes, because it picks the mode from it.
void SdlPainter::queue(const SDL_Vertex* vertices, std::size_t count, bool opaque) {
    if (opaque != batchOpaque_) {
        flushTriangles();
        batchOpaque_ = opaque;
    }
    batch_.insert(batch_.end(), vertices, vertices + count);
}

void SdlPainter::flushTriangles() {
    if (batch_.empty()) return;
    // Opaque pieces replace what is under them: blending at full alpha
    // would give the same pixels, one by one, much slower.
    SDL_SetRenderDrawBlendMode(renderer_, batchOpaque_ ? SDL_BLENDMODE_NONE : SDL_BLENDMODE_BLEND);
    // No index list is passed, so each three vertices in a row form a triangle; callers must queue
    // whole triangles.
    SDL_RenderGeometry(renderer_, nullptr, batch_.data(), static_cast<int>(batch_.size()), nullptr,
                       0);
    batch_.clear();
}

void SdlPainter::paintLabel(const WorldLabel& label) {
    // The label's height is a capital's; the font's point size is a bit more.
    const int size = static_cast<int>(std::lround(label.pixelHeight * 1.35f));
    // Grows with the text but never falls below one pixel: a label 20 pixels high gets size 27 and
    // an outline of 2.
    const int outline = std::max(1, size / 12);
    auto draw = [&](const SdlText::Glyphs& g, Color c) {
        if (!g.texture) return;
        const SDL_Color sc = sdlColor(c);
        SDL_SetTextureColorMod(g.texture, sc.r, sc.g, sc.b);
        SDL_SetTextureAlphaMod(g.texture, sc.a);
        const SDL_FRect dst{label.position.x - static_cast<float>(g.width) / 2.0f,
                            label.position.y - static_cast<float>(g.height) / 2.0f,
                            static_cast<float>(g.width), static_cast<float>(g.height)};
        SDL_RenderCopyF(renderer_, g.texture, nullptr, &dst);
    };
    // The outline goes first so that the letters cover its middle; a fully transparent one is not
    // rendered at all.
    if (label.outline.a > 0) draw(text_.render(label.text, size, outline), label.outline);
    // An outlined glyph is wider by the outline on each side; centring keeps them aligned.
    draw(text_.render(label.text, size), label.color);
}

// Fills a shape with triangles from its centre to neighbouring rim points, the last joining back
// to the first. The centre must see the whole rim in straight lines. Colour is set per corner and
// blended between: with y0 = 100 and y1 = 300, a corner at y = 150 is a quarter of the way to the
// bottom colour. A shape without height takes the top colour, which avoids dividing by zero.
void SdlPainter::fan(SDL_FPoint centre, const std::vector<SDL_FPoint>& rim, Color top, Color bottom,
                     float y0, float y1) {
    auto colourAt = [&](float y) {
        return sdlColor(y1 > y0 ? mix(top, bottom, (y - y0) / (y1 - y0)) : top);
    };
    const bool opaque = sdlColor(top).a == 255 && sdlColor(bottom).a == 255;
    for (std::size_t i = 0; i < rim.size(); ++i) {
        const SDL_FPoint a = rim[i], b = rim[(i + 1) % rim.size()];
        const SDL_Vertex piece[3] = {{centre, colourAt(centre.y), {0, 0}},
                                     {a, colourAt(a.y), {0, 0}},
                                     {b, colourAt(b.y), {0, 0}}};
        queue(piece, 3, opaque);
    }
}

void SdlPainter::paintShape(const UiShape& shape, const CanvasSpace& canvas) {
    const float s = canvas.scale;
    const float x = shape.rect.x * s, y = shape.rect.y * s, w = shape.rect.width * s,
                h = shape.rect.height * s;
    if (!shape.imageFile.empty()) {
        if (SDL_Texture* texture = image(shape.imageFile)) {
            // Triangles queued earlier belong beneath this image, so they are drawn before it.
            flushTriangles();
            const SDL_Color c = sdlColor(shape.color);
            // The texture is cached and keeps its last tint, so colour and alpha are set before
            // each use.
            SDL_SetTextureColorMod(texture, c.r, c.g, c.b);
            SDL_SetTextureAlphaMod(texture, c.a);
            const SDL_FRect dst{x, y, w, h};
            SDL_RenderCopyF(renderer_, texture, nullptr, &dst);
            return;
        }
    }
    // Reached without an image file or when it could not be loaded; with no bottom colour the
    // gradient is flat.
    const Color bottom = shape.bottomColor.value_or(shape.color);
    std::vector<SDL_FPoint> rim;
    for (const Vector2 p : shapeRim(shape.shape, {x, y, w, h}, shape.cornerRadius * s))
        rim.push_back({p.x, p.y});
    fan({x + w / 2, y + h / 2}, rim, shape.color, bottom, y, y + h);
}

void SdlPainter::paintText(const UiText& text, const CanvasSpace& canvas) {
    const int size = static_cast<int>(std::lround(text.size * canvas.scale));
    const SdlText::Glyphs g = text_.render(text.text, size);
    if (!g.texture) return;
    const float s = canvas.scale;
    const float left = text.rect.x * s, width = text.rect.width * s;
    const auto glyphWidth = static_cast<float>(g.width);
    // Centred unless told otherwise. With the box at 200, 400 wide, and text 150 wide, centred
    // text starts at 325, left at 200 and right at 450. Text wider than its box is not cut or
    // shrunk.
    float x = left + (width - glyphWidth) / 2;
    if (text.align == Text::Align::Left) x = left;
    if (text.align == Text::Align::Right) x = left + width - glyphWidth;
    const float y = text.rect.y * s + (text.rect.height * s - static_cast<float>(g.height)) / 2;
    const SDL_Color c = sdlColor(text.color);
    SDL_SetTextureColorMod(g.texture, c.r, c.g, c.b);
    SDL_SetTextureAlphaMod(g.texture, c.a);
    // Whole pixel positions keep the glyphs sharp, since a texture placed between pixels may be
    // smeared over its neighbours.
    const SDL_FRect dst{std::round(x), std::round(y), static_cast<float>(g.width),
                        static_cast<float>(g.height)};
    SDL_RenderCopyF(renderer_, g.texture, nullptr, &dst);
}

// Loads a file on first use and keeps the texture, which the painter owns, until the destructor. A
// null result is cached too, so a failing file is not read again every frame.
SDL_Texture* SdlPainter::image(const std::string& file) {
    auto it = images_.find(file);
    if (it != images_.end()) return it->second;
    SDL_Texture* texture = IMG_LoadTexture(renderer_, file.c_str());
    images_[file] = texture;  // a missing file is remembered and drawn as a card
    return texture;
}

}  // namespace kr
