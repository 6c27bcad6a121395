/*
 * Ties every team's home and away jersey names, and the two court names, to their painters in one
 * library, which then moves into the application's resources.
 */
#include "content/GameTextures.h"

#include <memory>

#include "content/CourtTextures.h"
#include "content/KitTextures.h"
#include "content/Teams.h"
#include "platform/scene/Resources.h"

namespace kr {

void addGameTextures(Resources& resources) {
    auto library = std::make_shared<Textures>();
    for (const Team& team : teams()) {
        library->add(team.jerseyTexture(), kits::jersey(kits::homeKit(team)));
        library->add(team.awayJerseyTexture(), kits::jersey(kits::awayKit(team)));
    }
    library->add(std::string(court::kMatTexture), court::mat());
    library->add(std::string(court::kLineTexture), court::line());
    // The library is complete before it is moved in; `library` is empty afterwards.
    resources.add(std::string(Textures::kResourceName), std::move(library));
}

}  // namespace kr
