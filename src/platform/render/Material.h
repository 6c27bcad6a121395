#pragma once

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "platform/core/Color.h"

namespace kr {

// How a surface mixes with what is behind it. The numbers are the standard
// surface shader's mode codes, which material settings are written in.
enum class RenderingMode { Opaque = 0, Cutout = 1, Fade = 2, Transparent = 3 };

// Factors of the blend equation: result = source x src + destination x dst,
// numbered by the usual blend-factor codes.
enum class BlendFactor {
    Zero = 0,
    One = 1,
    DstColor = 2,
    SrcColor = 3,
    OneMinusDstColor = 4,
    SrcAlpha = 5,
    OneMinusSrcColor = 6,
    DstAlpha = 7,
    OneMinusDstAlpha = 8,
    SrcAlphaSaturate = 9,
    OneMinusSrcAlpha = 10,
};

// The standard surface shader's keywords for its blended modes.
namespace MaterialKeyword {
inline constexpr std::string_view AlphaTest = "_ALPHATEST_ON";
inline constexpr std::string_view AlphaBlend = "_ALPHABLEND_ON";
inline constexpr std::string_view AlphaPremultiply = "_ALPHAPREMULTIPLY_ON";
}  // namespace MaterialKeyword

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
    Color color = Color::white();             // main colour; alpha used by Fade/Transparent
    std::string mainTexture;                  // named texture; empty = plain colour
    int renderQueue = RenderQueue::Geometry;  // see RenderQueue
    RenderingMode mode = RenderingMode::Opaque;
    BlendFactor srcBlend = BlendFactor::One;
    BlendFactor dstBlend = BlendFactor::Zero;
    bool zWrite = true;
    bool lit = true;  // false: drawn at its colour, no shading
    std::set<std::string, std::less<>> keywords;

    void enableKeyword(std::string_view keyword) { keywords.emplace(keyword); }
    void disableKeyword(std::string_view keyword) {
        if (auto it = keywords.find(keyword); it != keywords.end()) keywords.erase(it);
    }
    bool isKeywordEnabled(std::string_view keyword) const { return keywords.contains(keyword); }
    // Whether the colour's alpha shows: blended modes and a non-zero source.
    bool blends() const {
        return mode == RenderingMode::Fade || mode == RenderingMode::Transparent;
    }

    // A material of that colour (blended when its alpha is below 1),
    // painted with the named texture if one is given.
    static std::shared_ptr<const Material> make(std::string name, Color color,
                                                int queue = RenderQueue::Geometry,
                                                std::string mainTexture = {});
};

}  // namespace kr
