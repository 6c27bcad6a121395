/*
 * Keeps a list of material slots, each pairing a shared asset with an optional private instance,
 * and resolves which of the two is drawn. Asking for a writable material creates the instance,
 * while replacing an asset discards it. Reads of an empty slot fall back to one default material.
 */
#include "platform/render/Renderer.h"

#include "platform/render/MeshFilter.h"
#include "platform/scene/GameObject.h"

namespace kr {

namespace {
const std::shared_ptr<const Material>& defaultMaterial() {
    static const auto kDefault = Material::make("Default", Color::white());
    return kDefault;
}
}  // namespace

Renderer::Renderer(GameObject& owner, const std::shared_ptr<const Material>& material)
    : Component(owner) {
    setSharedMaterial(material ? material : defaultMaterial());
}

// The instance is held by pointer, so the returned reference survives slots_ growing, but not a
// setter that replaces the slot.
Material& Renderer::material(std::size_t i) {
    while (slots_.size() <= i) slots_.push_back(Slot{});
    Slot& slot = slots_[i];
    if (!slot.instance) {
        slot.instance = std::make_unique<Material>(slot.shared ? *slot.shared : *defaultMaterial());
        slot.instance->name += " (Instance)";
    }
    return *slot.instance;
}

const Material* Renderer::drawnMaterial(std::size_t i) const {
    if (slots_.empty()) return defaultMaterial().get();
    // Submeshes past the end reuse the last slot: with 2 slots, submesh 3 draws slot 1.
    // sharedMaterial() gives the default there instead.
    const Slot& slot = slots_[std::min(i, slots_.size() - 1)];
    if (slot.instance) return slot.instance.get();
    return slot.shared ? slot.shared.get() : defaultMaterial().get();
}

const std::shared_ptr<const Material>& Renderer::sharedMaterial(std::size_t i) const {
    return i < slots_.size() && slots_[i].shared ? slots_[i].shared : defaultMaterial();
}

void Renderer::setSharedMaterials(std::vector<std::shared_ptr<const Material>> materials) {
    slots_.clear();
    for (auto& m : materials) slots_.push_back(Slot{std::move(m), nullptr});
}

// Slots added to reach i stay empty and draw the default.
void Renderer::setSharedMaterialAt(std::size_t i, std::shared_ptr<const Material> material) {
    while (slots_.size() <= i) slots_.push_back(Slot{});
    slots_[i] = Slot{std::move(material), nullptr};
}

void Renderer::copyTo(GameObject& target) const {
    copyMaterialsTo(target.addComponent<Renderer>());
}

void Renderer::copyMaterialsTo(Renderer& other) const {
    // A newly added Renderer already holds the default in slot 0, so clear before appending.
    other.slots_.clear();
    for (const Slot& slot : slots_)
        other.slots_.push_back(Slot{
            slot.shared, slot.instance ? std::make_unique<Material>(*slot.instance) : nullptr});
    other.setEnabled(enabled());
}

std::shared_ptr<const Mesh> Renderer::drawnMesh() const {
    const auto* filter = gameObject().getComponent<MeshFilter>();
    return filter ? filter->mesh() : nullptr;
}

}  // namespace kr
