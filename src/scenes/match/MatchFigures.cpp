/*
 * Puts together a match's players out of scene objects: a skinned figure with its shadow and
 * number as children, to which the other functions add a physics body, spacing from the others or
 * a changeable shirt. buildFigure comes first, because addRaiderShirt finds the number by the name
 * given there and showFigure walks the tree made there. The skin, hair and shadow materials are
 * made once and shared between figures.
 */
#include "scenes/match/MatchFigures.h"

#include <memory>
#include <vector>

#include "platform/input/TapBounds.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/RootMotionBody.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/WorldText.h"
#include "platform/scene/Scene.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchTuning.h"
#include "scenes/match/behaviours/BodySpacing.h"
#include "scenes/match/behaviours/RaiderShirt.h"

namespace kr {

namespace {
constexpr Color kSkin{0.62f, 0.42f, 0.30f, 1};
constexpr Color kHair{0.09f, 0.07f, 0.06f, 1};
constexpr Color kShadow{0, 0, 0, 0.38f};
}  // namespace

void addPlayerBody(GameObject& figure, bool kinematic, const MatchTuning& tuning) {
    auto& capsule = figure.addComponent<CapsuleCollider>();
    capsule.radius = tuning.bodyRadius;
    capsule.height = tuning.bodyHeight;
    // The centre is half the height above the figure's origin, at 0.9 for a height of 1.8; at zero
    // the capsule would be half sunk in the floor.
    capsule.center = {0, tuning.bodyHeight / 2, 0};
    capsule.pushes = false;
    auto& body = figure.addComponent<Rigidbody>();
    body.isKinematic = kinematic;
    body.useGravity = false;
    // With no gravity and no turning by physics, a contact can't tip a dynamic body over.
    body.freezeRotation = true;
    figure.addComponent<RootMotionBody>();
}

BodySpacing& spaceTheBodies(GameObject& turn, GameObject& raider,
                            const std::vector<Ref<GameObject>>& defenders,
                            const MatchTuning& tuning) {
    auto& spacing = turn.addComponent<BodySpacing>();
    spacing.raider = raider;
    spacing.defenders = defenders;
    spacing.defenderSpacing = tuning.defenderSpacing;
    spacing.raiderSpacing = tuning.raiderSpacing;
    return spacing;
}

RaiderShirt* addRaiderShirt(GameObject& raider) {
    // The search goes through the scene, not the raider's children, so figure names must be
    // unique: a raider named "Raider" needs "Raider Number" to be his own.
    GameObject* number = raider.scene().find(raider.name() + " Number");
    if (!number) return nullptr;
    auto& shirt = raider.addComponent<RaiderShirt>();
    shirt.number = number->getComponent<WorldText>();
    return &shirt;
}

GameObject& buildFigure(Scene& scene, GameObject& parent, const std::string& name,
                        const std::string& tag, const TeamLook& look, int slot, bool facesPlusZ) {
    static const auto skin = Material::make("Skin", kSkin);
    static const auto hair = Material::make("Hair", kHair);
    static const auto shadow = [] {
        // The material is copied before its lighting is turned off, so the one that make returned
        // keeps its setting.
        auto m = std::make_shared<Material>(
            *Material::make("Shadow", kShadow, RenderQueue::Decal + 100));
        m->lit = false;
        return std::shared_ptr<const Material>(m);
    }();
    GameObject& figure = scene.createObject(name, &parent);
    figure.setTag(tag);
    figure.transform().setLocalEulerAngles({0, facesPlusZ ? 0.0f : 180.0f, 0});
    figure.addComponent<SkinnedMeshRenderer>(
        Mesh::named("Figure"),
        std::vector<std::shared_ptr<const Material>>{
            Material::make(tag + " Jersey", look.jersey, RenderQueue::Geometry, look.jerseyTexture),
            skin, Material::make(tag + " Shorts", look.shorts), hair});
    // A finger may tap a little beside a figure, however small he stands.
    TapBounds::capsule(figure, {0, 0, 0}, 0.3f, 1.8f).minimumPoints = ui::kFingerPoints;

    GameObject& shade = scene.createObject(name + " Shadow", &figure);
    shade.transform().setLocalPosition({0.08f, 0.006f, 0.05f});
    shade.transform().setLocalScale({0.85f, 1, 0.6f});
    shade.addComponent<MeshFilter>("Disc");
    shade.addComponent<Renderer>(shadow);

    // The camera looks at team A's backs and team B's chests: the number
    // goes where a shirt has it, on the side towards the camera.
    GameObject& number = scene.createObject(name + " Number", &figure);
    // A figure facing +z has its number at local z -0.16; one facing the other way is turned by
    // 180 degrees, which brings its +0.16 round to -0.16 as well. Change this sign and the
    // rotation together.
    number.transform().setLocalPosition({0, 1.24f, facesPlusZ ? -0.16f : 0.16f});
    // The slot isn't checked here: it must be from 0 to kSquad - 1.
    auto& text = number.addComponent<WorldText>(std::to_string(look.numbers[slot]));
    text.height = 0.2f;
    text.color = look.number;
    text.outline = look.numberOutline;
    return figure;
}

// Works down the tree by recursion. Showing switches on every part it reaches, even one that was
// disabled for another reason.
void showFigure(GameObject& figure, bool shown) {
    for (Renderer* r : figure.getComponents<Renderer>()) r->setEnabled(shown);
    for (WorldText* number : figure.getComponents<WorldText>()) number->setEnabled(shown);
    for (TapBounds* bounds : figure.getComponents<TapBounds>()) bounds->setEnabled(shown);
    for (Transform* child : figure.transform().children()) showFigure(child->gameObject(), shown);
}

}  // namespace kr
