#pragma once

namespace kr {

class Resources;

// The game's textures, in the application's resources as one library
// (Textures::kResourceName): every team's jersey, the mat and its lines.
void addGameTextures(Resources& resources);

}  // namespace kr
