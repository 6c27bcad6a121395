#pragma once

#include "content/Teams.h"
#include "platform/core/Color.h"
#include "platform/render/Textures.h"

namespace kr::kits {

// The colours a team plays in: its shirt, and the trim (shoulders, numbers,
// shorts). At home the primary with the secondary; away the other way round.
struct Kit {
    Color shirt;
    Color trim;
};
Kit homeKit(const Team& team);
Kit awayKit(const Team& team);

// Whether the visiting team plays away: its own shirt is too near the home
// team's for the eye to tell the sides apart, and its away shirt is not.
bool wearsAway(const Team& home, const Team& visitor);

// A kit's shirt as the "Figure" mesh wears it: the shirt colour, with the
// shoulders (torso and sleeves above the figure's yoke cut) in the trim.
// Registered as the team's jerseyTexture() (home) and awayJerseyTexture();
// it leaves the material's colour aside.
Texture jersey(const Kit& kit);

// A squad number's colours on a team's shirt: its fill and the outline
// drawn round the glyphs.
struct NumberColours {
    Color fill;
    Color outline;
};
// The number in the kit's trim where that reads on its shirt (as all text
// must, 4.5:1); otherwise in white or in dark ink, whichever stands out more.
NumberColours shirtNumber(const Kit& kit);

}  // namespace kr::kits
