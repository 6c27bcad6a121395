/*
 * Stores paint functions by name and hands out pointers to the stored entries, or null for an
 * unknown name.
 */
#include "platform/render/Textures.h"

#include "platform/core/Log.h"

namespace kr {

void Textures::add(std::string name, Texture texture) {
    textures_.insert_or_assign(std::move(name), std::move(texture));
}

const Texture* Textures::find(std::string_view name) const {
    const auto it = textures_.find(name);
    return it == textures_.end() ? nullptr : &it->second;
}

const Texture* Textures::find(std::string_view name, Log& log) const {
    const Texture* texture = find(name);
    // emplace reports an insertion only for a name not yet in reported_, which limits the warning
    // to once.
    if (!texture && reported_.emplace(name).second)
        log.warning("texture \"" + std::string(name) +
                    "\" is not in the library: painted in its material's colour");
    return texture;
}

}  // namespace kr
