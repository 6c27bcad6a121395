#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/ui/Color.h"

namespace kr {

// How a surface mixes with what is behind it.
enum class RenderingMode { Opaque, Cutout, Fade, Transparent };

// Factors of the blend equation: result = source x src + destination x dst.
enum class BlendFactor { Zero, One, SrcAlpha, OneMinusSrcAlpha, DstColor, SrcColor };

// Render queues in drawing order: lower queues are drawn first. Within a
// queue, the draw list sorts triangles far to near.
namespace RenderQueue {
inline constexpr int Background = 1000;  // floor, mat
inline constexpr int Decal = 1500;       // lines and marks lying on the floor
inline constexpr int Geometry = 2000;    // figures and props
inline constexpr int AlphaTest = 2450;
inline constexpr int Transparent = 3000;
}  // namespace RenderQueue

// What a renderer paints a mesh with. Fades change the mode, the blend
// factors, depth writing and keywords, then the colour's alpha.
struct Material {
    std::string name;
    Color color = Color::white();            // main colour; alpha used by Fade/Transparent
    std::string mainTexture;                 // named texture; empty = plain colour
    int renderQueue = RenderQueue::Geometry; // see RenderQueue
    RenderingMode mode = RenderingMode::Opaque;
    BlendFactor srcBlend = BlendFactor::One;
    BlendFactor dstBlend = BlendFactor::Zero;
    bool zWrite = true;
    bool lit = true;                          // false: drawn at its colour, no shading
    std::set<std::string, std::less<>> keywords;

    void enableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
    void disableKeyword(std::string_view keyword) {
        if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
    }
    bool isKeywordEnabled(std::string_view keyword) const { return keywords.contains(keyword); }
    // Whether the colour's alpha shows: blended modes and a non-zero source.
    bool blends() const { return mode == RenderingMode::Fade || mode == RenderingMode::Transparent; }

    static std::shared_ptr<const Material> make(std::string name, Color color,
                                                int queue = RenderQueue::Geometry);
};

}  // namespace kr
