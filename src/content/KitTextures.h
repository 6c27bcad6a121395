#pragma once

#include "content/Teams.h"
#include "platform/render/Textures.h"
#include "platform/ui/Color.h"

namespace kr::kits {

// A team's shirt as the "Figure" mesh wears it: the primary colour, with
// the shoulders (torso and sleeves above the figure's yoke cut) in the
// secondary, which the shorts wear too. Registered as the team's
// jerseyTexture(); it leaves the material's colour aside.
Texture jersey(const Team& team);

// A squad number's colours on a team's shirt: its fill and the outline
// drawn round the glyphs.
struct NumberColours {
    Color fill;
    Color outline;
};
// The number in the team's secondary where that reads on the primary;
// otherwise in white or in dark ink, whichever stands out more.
NumberColours shirtNumber(const Team& team);

// How far apart two colours stand for the eye: the ratio of their relative
// luminances (each plus 0.05), from 1 (alike) to 21 (black on white). Text
// reads from about 3 for large type.
float contrast(Color a, Color b);

}  // namespace kr::kits
