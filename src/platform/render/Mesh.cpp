#include "platform/render/Mesh.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <map>
#include <span>

namespace kr {

namespace {

constexpr float kPi = 3.14159265358979f;

class MeshBuilder {
public:
    explicit MeshBuilder(std::string name) { mesh_.name = std::move(name); }

    // Where the parts built from now on go: each vertex passes through it.
    void place(std::function<Vector3(Vector3)> placement) { place_ = std::move(placement); }

    // A corner where the placement puts it; the surface keeps it unplaced.
    std::uint32_t vertex(Vector3 v) {
        mesh_.vertices.push_back(place_ ? place_(v) : v);
        mesh_.surface.push_back(v);
        return static_cast<std::uint32_t>(mesh_.vertices.size() - 1);
    }
    void triangle(std::uint32_t a, std::uint32_t b, std::uint32_t c, int submesh = 0) {
        mesh_.triangles.push_back({a, b, c, submesh});
        mesh_.submeshCount = std::max(mesh_.submeshCount, submesh + 1);
    }
    // A quad of corners a-b-c-d, counter-clockwise seen from the side it faces.
    void quad(std::uint32_t a, std::uint32_t b, std::uint32_t c, std::uint32_t d, int submesh = 0) {
        triangle(a, b, c, submesh);
        triangle(a, c, d, submesh);
    }
    void quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, int submesh = 0) {
        quad(vertex(a), vertex(b), vertex(c), vertex(d), submesh);
    }
    // A box between two corners; its top face may be narrower or wider. The
    // sides are cut into rings at the heights in `cuts` (between lo and hi,
    // rising), so a texture can paint bands on them. Faces share their corners.
    void box(Vector3 lo, Vector3 hi, int submesh = 0, float topScale = 1,
             std::span<const float> cuts = {}) {
        const Vector3 c{(lo.x + hi.x) / 2, 0, (lo.z + hi.z) / 2};
        auto ring = [&](float y) {
            const float scale = 1 + (topScale - 1) * (y - lo.y) / (hi.y - lo.y);
            auto at = [&](float x, float z) {
                return vertex({c.x + (x - c.x) * scale, y, c.z + (z - c.z) * scale});
            };
            return std::array<std::uint32_t, 4>{at(lo.x, lo.z), at(hi.x, lo.z), at(hi.x, hi.z),
                                                at(lo.x, hi.z)};
        };
        std::array<std::uint32_t, 4> below = ring(lo.y);
        quad(below[0], below[1], below[2], below[3], submesh);  // bottom, facing down
        auto rise = [&](float y) {
            const std::array<std::uint32_t, 4> above = ring(y);
            for (std::size_t k = 0; k < 4; ++k)  // -z, +x, +z, -x
                quad(below[k], above[k], above[(k + 1) % 4], below[(k + 1) % 4], submesh);
            below = above;
        };
        for (float y : cuts) rise(y);
        rise(hi.y);
        quad(below[0], below[3], below[2], below[1], submesh);  // top
    }
    // A sphere of rings; `paint` picks each triangle's submesh by its centre.
    void sphere(Vector3 centre, Vector3 radii, int rings, int segments,
                const std::function<int(Vector3)>& paint) {
        auto point = [&](int ring, int seg) {
            const float theta =
                kPi * static_cast<float>(ring) / static_cast<float>(rings);  // 0 at the top
            const float phi = 2 * kPi * static_cast<float>(seg) / static_cast<float>(segments);
            return centre + Vector3{radii.x * std::sin(theta) * std::cos(phi),
                                    radii.y * std::cos(theta),
                                    radii.z * std::sin(theta) * std::sin(phi)};
        };
        // Corners shared by the quads around them: a ring of `segments` each.
        const std::uint32_t first = vertex(point(0, 0));
        for (int r = 0; r <= rings; ++r)
            for (int s = 0; s < segments; ++s)
                if (r + s > 0) vertex(point(r, s));
        auto at = [&](int ring, int seg) {
            return first + static_cast<std::uint32_t>(ring * segments + seg % segments);
        };
        for (int r = 0; r < rings; ++r)
            for (int s = 0; s < segments; ++s) {
                const std::uint32_t a = at(r, s), b = at(r + 1, s), c = at(r + 1, s + 1),
                                    d = at(r, s + 1);
                const int sub = paint(
                    (point(r, s) + point(r + 1, s) + point(r + 1, s + 1) + point(r, s + 1)) / 4 -
                    centre);
                if (r > 0) triangle(a, d, c, sub);
                if (r < rings - 1) triangle(a, c, b, sub);
            }
    }
    void addTri(Vector3 a, Vector3 b, Vector3 c, int submesh) {
        triangle(vertex(a), vertex(b), vertex(c), submesh);
    }

    std::shared_ptr<const Mesh> finish() {
        if (mesh_.surface == mesh_.vertices) mesh_.surface.clear();  // nothing was placed
        mesh_.fitBounds();
        return std::make_shared<const Mesh>(std::move(mesh_));
    }

private:
    Mesh mesh_;
    std::function<Vector3(Vector3)> place_;
};

std::shared_ptr<const Mesh> makeBox() {
    MeshBuilder b("Box");
    b.box({-0.5f, -0.5f, -0.5f}, {0.5f, 0.5f, 0.5f});
    return b.finish();
}

std::shared_ptr<const Mesh> makePlane() {
    MeshBuilder b("Plane");
    b.quad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f});
    return b.finish();
}

std::shared_ptr<const Mesh> makeQuad() {
    MeshBuilder b("Quad");
    b.quad({-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0});
    return b.finish();
}

std::shared_ptr<const Mesh> makeDisc() {
    MeshBuilder b("Disc");
    constexpr int kSegments = 24;
    const auto centre = b.vertex({0, 0, 0});
    std::vector<std::uint32_t> rim;
    for (int i = 0; i < kSegments; ++i) {
        const float a = 2 * kPi * static_cast<float>(i) / kSegments;
        rim.push_back(b.vertex({0.5f * std::cos(a), 0, 0.5f * std::sin(a)}));
    }
    for (int i = 0; i < kSegments; ++i) b.triangle(centre, rim[(i + 1) % kSegments], rim[i]);
    return b.finish();
}

std::shared_ptr<const Mesh> makeCapsule() {
    MeshBuilder b("Capsule");
    // Rings from the top pole down: a half sphere raised by 0.5 m, then one
    // lowered by 0.5 m; the step between their equators is the cylinder.
    constexpr int kCapRings = 4, kSegments = 12;
    std::vector<std::pair<float, float>> rings;  // radius, height
    for (int r = 0; r <= kCapRings; ++r) {
        const float theta = kPi / 2 * static_cast<float>(r) / kCapRings;
        rings.emplace_back(0.5f * std::sin(theta), 0.5f + 0.5f * std::cos(theta));
    }
    for (int r = kCapRings; r >= 0; --r) rings.emplace_back(rings[r].first, -rings[r].second);
    auto point = [&](std::size_t ring, int seg) {
        const float phi = 2 * kPi * static_cast<float>(seg) / kSegments;
        return Vector3{rings[ring].first * std::cos(phi), rings[ring].second,
                       rings[ring].first * std::sin(phi)};
    };
    for (std::size_t r = 0; r + 1 < rings.size(); ++r)
        for (int s = 0; s < kSegments; ++s) {
            const Vector3 a = point(r, s), bb = point(r + 1, s), c = point(r + 1, s + 1),
                          d = point(r, s + 1);
            if (rings[r].first > 0) b.addTri(a, d, c, 0);
            if (rings[r + 1].first > 0) b.addTri(a, c, bb, 0);
        }
    return b.finish();
}

// Turns about the x axis through `pivot`: positive angles take +y towards +z.
Vector3 pitched(Vector3 v, Vector3 pivot, float degrees) {
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    const Vector3 d = v - pivot;
    return pivot + Vector3{d.x, d.y * c - d.z * s, d.y * s + d.z * c};
}

// Turns about the z axis through `pivot`: positive angles take +y towards +x.
Vector3 rolled(Vector3 v, Vector3 pivot, float degrees) {
    const float a = degrees * kPi / 180, c = std::cos(a), s = std::sin(a);
    const Vector3 d = v - pivot;
    return pivot + Vector3{d.x * c + d.y * s, -d.x * s + d.y * c, d.z};
}

// A hanging limb raised out to its side (`side` -1 left, 1 right), then forward.
Vector3 raised(Vector3 v, Vector3 joint, const FigurePose::Limb& limb, float side) {
    return pitched(rolled(v, joint, -side * limb.out), joint, -limb.forward);
}

std::shared_ptr<const Mesh> makeFigure(const FigurePose& pose) {
    MeshBuilder b("Figure");
    constexpr int J = Mesh::kJersey, S = Mesh::kSkin, P = Mesh::kShorts, H = Mesh::kHair;
    auto body = [&pose](Vector3 v) { return rolled(pitched(v, {}, pose.pitch), {}, pose.roll); };
    const float yoke[] = {Mesh::kYokeCut};
    for (float side : {-1.0f, 1.0f}) {
        const float x = 0.11f * side;
        const Vector3 hip{x, 0.92f, 0};
        const FigurePose::Limb& leg = side < 0 ? pose.leftLeg : pose.rightLeg;
        b.place([&](Vector3 v) { return body(raised(v, hip, leg, side)); });
        b.box({x - 0.06f, 0.0f, -0.07f}, {x + 0.06f, 0.07f, 0.17f}, S);           // bare foot
        b.box({x - 0.065f, 0.07f, -0.07f}, {x + 0.065f, 0.52f, 0.07f}, S, 1.2f);  // shin
        b.box({x - 0.085f, 0.52f, -0.09f}, {x + 0.085f, 0.92f, 0.09f}, P, 1.1f);  // thigh, shorts
        const float ax = 0.28f * side;
        const Vector3 shoulder{ax, 1.44f, 0};
        const FigurePose::Limb& arm = side < 0 ? pose.leftArm : pose.rightArm;
        b.place([&](Vector3 v) { return body(raised(v, shoulder, arm, side)); });
        b.box({ax - 0.05f, 0.80f, -0.05f}, {ax + 0.05f, 1.18f, 0.05f}, S, 1.15f);        // forearm
        b.box({ax - 0.065f, 1.18f, -0.065f}, {ax + 0.065f, 1.46f, 0.065f}, J, 1, yoke);  // sleeve
    }
    b.place(body);
    b.box({-0.2f, 0.86f, -0.11f}, {0.2f, 1.0f, 0.11f}, P);  // hips
    // The torso, wider at the shoulders.
    b.box({-0.2f, 0.98f, -0.12f}, {0.2f, 1.48f, 0.12f}, J, 1.15f, yoke);
    b.box({-0.05f, 1.48f, -0.05f}, {0.05f, 1.57f, 0.05f}, S);  // neck
    b.sphere({0, 1.67f, 0.01f}, {0.105f, 0.125f, 0.115f}, 6, 10, [](Vector3 p) {
        // Hair over the crown and down the back of the head.
        return (p.y > 0.045f || (p.z < -0.04f && p.y > -0.04f)) ? H : S;
    });
    return b.finish();
}

std::shared_ptr<const Mesh> makeStandingFigure() {
    return makeFigure({});
}

}  // namespace

void Mesh::fitBounds() {
    if (vertices.empty()) return;
    boundsMin = boundsMax = vertices.front();
    for (const Vector3& v : vertices) {
        boundsMin = {std::min(boundsMin.x, v.x), std::min(boundsMin.y, v.y),
                     std::min(boundsMin.z, v.z)};
        boundsMax = {std::max(boundsMax.x, v.x), std::max(boundsMax.y, v.y),
                     std::max(boundsMax.z, v.z)};
    }
}

std::shared_ptr<const Mesh> Mesh::tiles(const std::vector<float>& xCuts,
                                        const std::vector<float>& zCuts) {
    MeshBuilder b("Tiles");
    if (xCuts.size() >= 2 && zCuts.size() >= 2) {
        const auto columns = static_cast<std::uint32_t>(xCuts.size());
        for (float z : zCuts)
            for (float x : xCuts) b.vertex({x, 0, z});
        for (std::uint32_t row = 0; row + 1 < zCuts.size(); ++row)
            for (std::uint32_t col = 0; col + 1 < columns; ++col) {
                const std::uint32_t a = row * columns + col;
                b.quad(a, a + columns, a + columns + 1, a + 1);
            }
    }
    return b.finish();
}

std::shared_ptr<const Mesh> Mesh::named(std::string_view name) {
    static const std::map<std::string, std::function<std::shared_ptr<const Mesh>()>, std::less<>>
        kMakers{{"Box", makeBox},   {"Plane", makePlane},     {"Quad", makeQuad},
                {"Disc", makeDisc}, {"Capsule", makeCapsule}, {"Figure", makeStandingFigure}};
    static std::map<std::string, std::shared_ptr<const Mesh>, std::less<>> built;
    if (auto it = built.find(name); it != built.end()) return it->second;
    auto maker = kMakers.find(name);
    if (maker == kMakers.end()) return nullptr;
    return built.emplace(std::string(name), maker->second()).first->second;
}

std::shared_ptr<const Mesh> Mesh::figure(const FigurePose& pose) {
    return makeFigure(pose);
}

}  // namespace kr
