#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace kr {

// Holds the mesh that the object's Renderer draws.
class MeshFilter : public Component {
public:
    explicit MeshFilter(GameObject& owner, std::shared_ptr<const Mesh> mesh = nullptr)
        : Component(owner), mesh_(std::move(mesh)) {}
    // A named procedural mesh (see Mesh::named).
    MeshFilter(GameObject& owner, std::string_view meshName)
        : MeshFilter(owner, Mesh::named(meshName)) {}

    const std::shared_ptr<const Mesh>& mesh() const { return mesh_; }
    void setMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }

    void copyTo(GameObject& target) const override;

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace kr
