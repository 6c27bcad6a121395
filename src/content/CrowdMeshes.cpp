#include "content/CrowdMeshes.h"

namespace kr::crowd {

namespace {

// Flat quads facing +z, each counter-clockwise seen from the front.
class Flat {
public:
    explicit Flat(const char* name, int submeshes) {
        mesh_.name = name;
        mesh_.submeshCount = submeshes;
    }
    // The rectangle between (x0, y0) and (x1, y1), standing at depth z.
    void rect(float x0, float y0, float x1, float y1, int submesh, float z = 0) {
        quad({x0, y0, z}, {x1, y0, z}, {x1, y1, z}, {x0, y1, z}, submesh);
    }
    void quad(Vector3 a, Vector3 b, Vector3 c, Vector3 d, int submesh) {
        const auto at = static_cast<std::uint32_t>(mesh_.vertices.size());
        mesh_.vertices.insert(mesh_.vertices.end(), {a, b, c, d});
        mesh_.triangles.push_back({at, at + 1, at + 2, submesh});
        mesh_.triangles.push_back({at, at + 2, at + 3, submesh});
    }
    std::shared_ptr<const Mesh> finish() {
        mesh_.fitBounds();
        return std::make_shared<const Mesh>(std::move(mesh_));
    }

private:
    Mesh mesh_;
};

// A little larger than life, so a fan reads from across the arena.
constexpr float kHalfBody = 0.24f;  // metres: half a seated body's width
constexpr float kHalfHead = 0.13f;
constexpr float kHead = 0.28f;  // metres from chin to crown
constexpr float kNeck = 0.04f;

}  // namespace

std::shared_ptr<const Mesh> seatedFans(const std::vector<Fan>& fans, bool cheering) {
    Flat b(cheering ? "Cheering Fans" : "Seated Fans", 5);
    for (const Fan& f : fans) {
        const float chin = f.height + kNeck;
        b.rect(f.x - kHalfBody, 0, f.x + kHalfBody, f.height, f.shirt);
        b.rect(f.x - kHalfHead, chin, f.x + kHalfHead, chin + kHead, f.skin);
        if (!cheering) continue;
        // Both arms up and a little out, just in front of the body.
        for (float side : {-1.0f, 1.0f}) {
            const float shoulder = f.x + side * (kHalfBody - 0.04f);
            const float hand = f.x + side * (kHalfBody + 0.12f);
            const float top = chin + kHead + 0.26f;
            b.quad({shoulder - 0.04f, f.height - 0.08f, 0.02f},
                   {shoulder + 0.04f, f.height - 0.08f, 0.02f}, {hand + 0.04f, top, 0.02f},
                   {hand - 0.04f, top, 0.02f}, f.shirt);
        }
    }
    return b.finish();
}

std::shared_ptr<const Mesh> flag() {
    Flat b("Flag", 3);
    b.rect(-0.03f, 0, 0.03f, 1.6f, 0);
    b.rect(0.03f, 1.0f, 0.83f, 1.55f, 1, 0.01f);
    b.rect(0.03f, 1.2f, 0.83f, 1.35f, 2, 0.02f);  // over the cloth
    return b.finish();
}

}  // namespace kr::crowd
