#include "scenes/match/MatchZones.h"

#include <string>

#include "content/CourtGeometry.h"
#include "defence/CenterField.h"
#include "defence/FieldCollider.h"
#include "defence/FieldColliderClose.h"
#include "defence/HoldOnIdle.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Joystick.h"
#include "scenes/match/MatchParts.h"

namespace kr {

namespace {

// Team B faces -z, so its left is +x. Slots: 0 left corner, 1 left cover,
// 2 left in, 3 centre, 4 right in, 5 right cover, 6 right corner.
enum Side { kLeft = 1, kRight = 2 };

GameObject& zone(Scene& scene, GameObject& play, const std::string& name, float x0, float x1,
                 float z0, float z1) {
    GameObject& z = scene.createObject(name, &play);
    z.transform().setPosition({(x0 + x1) / 2, 0, (z0 + z1) / 2});
    auto& box = z.addComponent<BoxCollider>();
    box.isTrigger = true;
    box.size = {x1 - x0, 2.0f, z1 - z0};
    box.center = {0, 1, 0};
    return z;
}

std::vector<Ref<GameObject>> pick(const std::vector<Ref<GameObject>>& d,
                                  std::initializer_list<int> slots) {
    std::vector<Ref<GameObject>> out;
    for (int s : slots) out.push_back(d.at(static_cast<std::size_t>(s)));
    return out;
}

}  // namespace

void buildZones(Scene& scene, MatchParts& parts) {
    GameObject& play = *parts.turns.playerRaid;
    const std::vector<Ref<GameObject>>& d = parts.rosters.playersB;
    // Side zones: on the raider's side the corner and cover back off, on
    // the far side they come up to shut the way home.
    auto& left = zone(scene, play, "Zone Side Left", 1.6f, court::kHalfWidth, 0.3f, 2.6f)
                     .addComponent<FieldCollider>();
    left.direction = kLeft;
    left.goBackPlayers = pick(d, {0, 1});
    left.goFrontPlayers = pick(d, {5, 6});
    auto& right = zone(scene, play, "Zone Side Right", -court::kHalfWidth, -1.6f, 0.3f, 2.6f)
                      .addComponent<FieldCollider>();
    right.direction = kRight;
    right.goBackPlayers = pick(d, {5, 6});
    right.goFrontPlayers = pick(d, {0, 1});

    // Centre zones: by the centre line they settle the chain by the side the
    // raider came from; deep in the middle both wings come up together.
    auto& centre =
        zone(scene, play, "Zone Centre", -1.6f, 1.6f, 0.3f, 2.2f).addComponent<CenterField>();
    centre.myType = 0;
    centre.leftPlayers = pick(d, {0, 1, 2});
    centre.rightPlayers = pick(d, {4, 5, 6});
    centre.centerPlayers = pick(d, {3});
    centre.fieldColliders = {left, right};
    centre.direction = 0;
    auto& deep =
        zone(scene, play, "Zone Centre Deep", -1.2f, 1.2f, 2.6f, 3.4f).addComponent<CenterField>();
    deep.myType = 1;
    deep.leftPlayers = pick(d, {0, 1});
    deep.rightPlayers = pick(d, {5, 6});
    deep.centerPlayers = pick(d, {3});
    deep.fieldColliders = {left, right};
    deep.direction = 0;

    // Close zones by the point line: the corner steps in behind the raider,
    // the cover steps back out of reach.
    auto& closeLeft = zone(scene, play, "Zone Close Left", 1.8f, court::kHalfWidth, 3.0f, 4.2f)
                          .addComponent<FieldColliderClose>();
    closeLeft.leftPlayers = pick(d, {1});
    closeLeft.rightPlayers = pick(d, {0});
    closeLeft.myType = kLeft;
    auto& closeRight = zone(scene, play, "Zone Close Right", -court::kHalfWidth, -1.8f, 3.0f, 4.2f)
                           .addComponent<FieldColliderClose>();
    closeRight.leftPlayers = pick(d, {5});
    closeRight.rightPlayers = pick(d, {6});
    closeRight.myType = kRight;

    // The idle zone: deep in team B's half, where standing still is asking
    // to be caught.
    auto& idle = zone(scene, play, "Zone Idle", -court::kHalfWidth, court::kHalfWidth, 3.4f,
                      court::kHalfLength)
                     .addComponent<HoldOnIdle>();
    idle.joystick = parts.raid.stick;
    idle.players = pick(d, {0, 1, 2, 3, 4, 5, 6});
}

}  // namespace kr
