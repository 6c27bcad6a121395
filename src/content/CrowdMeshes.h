#pragma once

#include <memory>
#include <vector>

#include "platform/render/Mesh.h"

namespace kr::crowd {

// One seated supporter in a block of seats, in the block's own space: the
// block faces +z (towards the court), its seats run along x.
struct Fan {
    float x = 0;           // metres along the row
    float height = 0.65f;  // metres of the seated body, from the seat to the shoulders
    int shirt = kTeamShirt;
    int skin = kSkin;

    static constexpr int kTeamShirt = 0;    // submeshes: the team's colour...
    static constexpr int kSecondShirt = 1;  // ...its second colour...
    static constexpr int kPlainShirt = 2;   // ...a plain shirt
    static constexpr int kSkin = 3;         // two skin tones
    static constexpr int kDarkSkin = 4;
};

// Fans side by side as one flat mesh facing +z, cheap to draw (a body and a
// head each, four triangles); cheering, each also has his arms up over his
// head. Five submeshes, as Fan names them. Seen from behind, nothing.
std::shared_ptr<const Mesh> seatedFans(const std::vector<Fan>& fans, bool cheering);

// A supporters' flag on its pole, 1.6 m tall, facing +z: submeshes 0 the
// pole, 1 the cloth, 2 the stripe across it.
std::shared_ptr<const Mesh> flag();

}  // namespace kr::crowd
