#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Vector3.h"

namespace kr {

// How a figure holds itself, in degrees; all 0 is standing upright with the
// arms and legs hanging straight. The body leans about the feet, a limb
// turns about its shoulder or hip before the body leans.
struct FigurePose {
    struct Limb {
        float forward = 0;  // degrees raised towards the figure's front (+z); 90: straight ahead
        float out = 0;  // degrees raised out to its own side; 90: level with the shoulder or hip
        bool operator==(const Limb&) const = default;
    };
    float pitch = 0;  // degrees the body leans forward (+z) about the feet; negative: back
    float roll = 0;   // degrees it leans to its right (+x) about the feet; negative: left
    Limb leftArm, rightArm, leftLeg, rightLeg;  // left is -x, right +x, facing +z
    bool operator==(const FigurePose&) const = default;
};

// Triangles in an object's local space (metres). Each triangle belongs to
// a submesh, painted with the renderer's material of the same index.
// Triangles wind counter-clockwise seen from outside.
//
// A material's texture paints a triangle by the point of the surface at
// its centre: where its corners lie on the mesh unposed (`surface`, one per
// vertex), so a shirt's bands stay on the shirt as the arms move.
struct Mesh {
    struct Triangle {
        std::uint32_t a = 0, b = 0, c = 0;
        int submesh = 0;
    };

    std::string name;
    std::vector<Vector3> vertices;
    std::vector<Vector3> surface;  // empty: the vertices are the surface
    std::vector<Triangle> triangles;
    int submeshCount = 1;
    Vector3 boundsMin;  // local box around every vertex
    Vector3 boundsMax;

    // Sets the bounds to the box around the vertices (left as they are when
    // there are none).
    void fitBounds();

    // The game's procedural meshes, built once and shared:
    //   "Box"     1 m cube centred on the origin
    //   "Plane"   1 m square on x/z, facing up
    //   "Quad"    1 m square on x/y, facing -z
    //   "Disc"    0.5 m radius on x/z, facing up
    //   "Capsule" 0.5 m radius, 2 m tall along y, centred
    //   "Figure"  a 1.8 m player standing on the origin, facing +z; submeshes
    //             0 jersey, 1 skin, 2 shorts, 3 hair
    // Unknown names give nullptr.
    static std::shared_ptr<const Mesh> named(std::string_view name);
    // The "Figure" in a pose, built afresh on each call (keep what you build).
    static std::shared_ptr<const Mesh> figure(const FigurePose& pose);
    // A floor on x/z facing up, divided at the given cuts (metres, rising;
    // the first and last on each axis are its edges): two triangles a
    // piece, so a texture can paint it tile by tile. Fewer than two cuts on
    // an axis give an empty mesh.
    static std::shared_ptr<const Mesh> tiles(const std::vector<float>& xCuts,
                                             const std::vector<float>& zCuts);

    // Figure submeshes.
    static constexpr int kJersey = 0;
    static constexpr int kSkin = 1;
    static constexpr int kShorts = 2;
    static constexpr int kHair = 3;
    // The height (metres, standing) where the figure's shirt is cut in two,
    // torso and sleeves alike, so a texture can paint its shoulders apart.
    static constexpr float kYokeCut = 1.38f;
};

}  // namespace kr
