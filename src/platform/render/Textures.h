#pragma once

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>

#include "platform/core/Color.h"
#include "platform/core/Vector3.h"

namespace kr {

class Log;

// A surface's colour at a point of it: the point in the mesh's own space,
// unposed (see Mesh::surface), in metres, and the material's colour, which
// a texture may build on (tiles in the mat's colour) or leave (a team's
// shirt). Painted textures are functions, not pictures.
using Texture = std::function<Color(Vector3 point, Color base)>;

// The textures materials name, by name. The application registers them in
// its resources under `kResourceName`; the draw list paints a material
// with its main texture from there (the texture's colour, with the
// material's alpha), and with the material's own colour when the name is
// not in the library.
class Textures {
public:
    static constexpr std::string_view kResourceName = "Textures";

    // Adding under a name already held replaces that texture.
    void add(std::string name, Texture texture);
    const Texture* find(std::string_view name) const;
    // find, and a warning the first time a name is missing, so a misspelt
    // name shows once in the log and not every frame.
    const Texture* find(std::string_view name, Log& log) const;
    std::size_t size() const { return textures_.size(); }

private:
    struct Hash {
        using is_transparent = void;
        std::size_t operator()(std::string_view s) const {
            return std::hash<std::string_view>{}(s);
        }
    };
    std::unordered_map<std::string, Texture, Hash, std::equal_to<>> textures_;
    // The names already reported missing: bookkeeping of the log, not part
    // of what the library holds.
    mutable std::set<std::string, std::less<>> reported_;
};

}  // namespace kr
