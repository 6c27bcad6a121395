#pragma once

#include <memory>
#include <string_view>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace kr {

// A character's renderer: it holds its own mesh (a figure) instead of
// reading a MeshFilter. Poses come with animation later.
class SkinnedMeshRenderer : public Renderer {
public:
    SkinnedMeshRenderer(GameObject& owner, std::shared_ptr<const Mesh> mesh,
                        std::vector<std::shared_ptr<const Material>> materials)
        : Renderer(owner), mesh_(std::move(mesh)) {
        setSharedMaterials(std::move(materials));
    }

    const std::shared_ptr<const Mesh>& sharedMesh() const { return mesh_; }
    void setSharedMesh(std::shared_ptr<const Mesh> mesh) { mesh_ = std::move(mesh); }
    std::shared_ptr<const Mesh> drawnMesh() const override { return mesh_; }

    void copyTo(GameObject& target) const override {
        copyMaterialsTo(target.addComponent<SkinnedMeshRenderer>(
            mesh_, std::vector<std::shared_ptr<const Material>>{}));
    }

private:
    std::shared_ptr<const Mesh> mesh_;
};

}  // namespace kr
