#pragma once

#include <string_view>
#include <vector>

#include "platform/render/Textures.h"

namespace kr::court {

// The names the court's materials give their textures.
inline constexpr std::string_view kMatTexture = "Mat";
inline constexpr std::string_view kLineTexture = "Court Line";

// The mat is laid in tiles a metre square from the middle of the court: a
// seam runs down the middle of its width (x = 0), and a row of tiles lies
// across its middle (seams at z = ±0.5, ±1.5, ...). Its texture shades
// every other tile a little lighter, on the material's colour.
Texture mat();
// Where the mat's seams cross the x axis between -halfWidth and
// halfWidth, and the z axis between -halfLength and halfLength, with the
// ends: the cuts a mat mesh (Mesh::tiles) needs to be painted tile by tile.
std::vector<float> seamsAcross(float halfWidth);
std::vector<float> seamsAlong(float halfLength);

// The court's lines: white paint, whatever the material says.
Texture line();

}  // namespace kr::court
