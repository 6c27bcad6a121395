#pragma once

#include <SDL.h>

#include <map>
#include <string>
#include <vector>

#include "frontend/SdlText.h"
#include "platform/render/DrawList.h"

namespace kr {

// Paints a draw list with SDL's 2D renderer: world triangles and UI shapes
// (triangle fans: rounded corners, ellipses, gradients) in batches through
// SDL_RenderGeometry, labels and UI texts as text textures. A batch is a run
// of pieces in paint order that are all opaque, drawn without blending (the
// software rasteriser's fast path, the same pixels), or all see-through.
class SdlPainter {
public:
    SdlPainter(SDL_Renderer* renderer, std::string fontPath);
    ~SdlPainter();
    SdlPainter(const SdlPainter&) = delete;
    SdlPainter& operator=(const SdlPainter&) = delete;

    void paint(const DrawList& list);

private:
    // Adds vertices to the batch; a change between opaque and see-through
    // draws the batch so far first.
    void queue(const SDL_Vertex* vertices, std::size_t count, bool opaque);
    void flushTriangles();
    void paintLabel(const WorldLabel& label);
    void paintShape(const UiShape& shape, const CanvasSpace& canvas);
    void paintText(const UiText& text, const CanvasSpace& canvas);
    void fan(SDL_FPoint centre, const std::vector<SDL_FPoint>& rim, Color top, Color bottom,
             float y0, float y1);
    SDL_Texture* image(const std::string& file);

    SDL_Renderer* renderer_;
    SdlText text_;
    std::vector<SDL_Vertex> batch_;
    bool batchOpaque_ = true;
    std::map<std::string, SDL_Texture*> images_;
};

}  // namespace kr
