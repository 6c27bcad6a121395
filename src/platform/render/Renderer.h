#pragma once

#include <memory>
#include <vector>

#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Component.h"

namespace kr {

// Draws the object's mesh (from its MeshFilter) with one material per
// submesh. Materials start as shared assets; the first call of material()
// gives this renderer its own copy, so a change made through it (a fade, a
// jersey colour) never shows on another object that shares the asset.
class Renderer : public Component {
public:
    explicit Renderer(GameObject& owner, const std::shared_ptr<const Material>& material = nullptr);

    // This renderer's own instance of material i, made on first use.
    Material& material(std::size_t i = 0);
    // What is drawn for submesh i: the instance if there is one, else the asset.
    const Material* drawnMaterial(std::size_t i) const;
    std::size_t materialCount() const { return slots_.size(); }

    const std::shared_ptr<const Material>& sharedMaterial(std::size_t i = 0) const;
    // Replaces the assets and drops this renderer's instances.
    void setSharedMaterials(std::vector<std::shared_ptr<const Material>> materials);
    // Replaces asset i alone (the renderer's "material" is asset 0) and drops
    // its instance; the other submeshes keep theirs.
    void setSharedMaterialAt(std::size_t i, std::shared_ptr<const Material> material);
    void setSharedMaterial(std::shared_ptr<const Material> material) {
        setSharedMaterials({std::move(material)});
    }

    // The mesh drawn: the MeshFilter's, or a skinned renderer's own.
    virtual std::shared_ptr<const Mesh> drawnMesh() const;

    // The copy draws as this one does now: same assets, its own copies of
    // this renderer's instances.
    void copyTo(GameObject& target) const override;

protected:
    void copyMaterialsTo(Renderer& other) const;

private:
    struct Slot {
        std::shared_ptr<const Material> shared;
        std::unique_ptr<Material> instance;
    };
    std::vector<Slot> slots_;
};

}  // namespace kr
