#include "scenes/match/MatchStands.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "content/CharacterAnimations.h"
#include "content/CrowdMeshes.h"
#include "content/Teams.h"
#include "platform/animation/Animator.h"
#include "platform/core/Quaternion.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "presentation/CrowdController.h"
#include "presentation/StartCrowd.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchCourt.h"
#include "scenes/match/MatchParts.h"

namespace kr {

namespace {

using crowd::Fan;
using MaterialRef = std::shared_ptr<const Material>;

constexpr Color kSeats{0.16f, 0.17f, 0.22f, 1};
constexpr int kTiers = 4;
constexpr float kTierRise = 1.2f;   // metres each tier stands above the one in front
constexpr float kTierDepth = 2.2f;  // metres from a tier's front to its back
constexpr float kSeatBack = 0.6f;   // metres from a tier's front edge to where its fans sit
constexpr float kSeatPitch = 0.8f;  // metres from one fan to the next
constexpr int kSeatsPerMember = 5;  // fans that cheer as one
constexpr int kEmptySeatsOutOf100 = 20;
// The fans are flat: each member turns from its row towards this point
// behind the near end line, where the camera looks from, so the side
// stands are not seen edge on.
constexpr Vector3 kFacing{0, 0, -14};

float tierTop(int tier) {
    return kTierRise * static_cast<float>(tier + 1);
}
float tierBack(int tier) {
    return kTierDepth * static_cast<float>(tier);
}

// The crowd's looks come from a small chance of the stands' own, so
// dressing them draws nothing from the game's chance (and changes no
// match a seed plays).
class Looks {
public:
    int percent() { return static_cast<int>(next() % 100); }
    float between(float lo, float hi) {
        return lo + (hi - lo) * static_cast<float>(next() % 1000) / 999.0f;
    }

private:
    std::uint32_t next() {
        state_ ^= state_ << 13;
        state_ ^= state_ >> 17;
        state_ ^= state_ << 5;
        return state_;
    }
    std::uint32_t state_ = 0x5eed5;
};

MaterialRef flat(const std::string& name, Color color) {
    auto m = std::make_shared<Material>(*Material::make(name, color));
    m->lit = false;  // the crowd is lit evenly, in the stands' shade
    return m;
}

// A team's supporters' clothes and skins, by Fan's submeshes, and its flag.
struct Colours {
    std::vector<MaterialRef> fans;
    std::vector<MaterialRef> flag;
};

Colours coloursOf(const Team& team) {
    const MaterialRef skin = flat("Crowd Skin", {0.55f, 0.38f, 0.27f, 1});
    const MaterialRef darkSkin = flat("Crowd Dark Skin", {0.36f, 0.24f, 0.17f, 1});
    const MaterialRef primary = flat(team.shortName + " Crowd", ui::darker(team.primary, 0.85f));
    return {
        {primary, flat(team.shortName + " Crowd Second", ui::darker(team.secondary, 0.8f)),
         flat("Crowd Plain", {0.62f, 0.63f, 0.66f, 1}), skin, darkSkin},
        {flat("Flag Pole", {0.7f, 0.7f, 0.72f, 1}), flat(team.shortName + " Flag", team.primary),
         flat(team.shortName + " Flag Stripe", team.secondary)}};
}

void faceTheNearEnd(GameObject& o) {
    Vector3 towards = kFacing - o.transform().position();
    towards.y = 0;
    o.transform().setRotation(Quaternion::lookRotation(towards.normalized()));
}

// A stand's seats at one side of the court, and where its rows of fans sit.
struct Block {
    const char* name;
    bool teamA;
    float yaw;                 // degrees: the rows face the court
    float length;              // metres of each row
    Vector3 (*row)(int tier);  // world centre of a tier's row of fans
};

const Block kBlocks[] = {
    {"Stand Left", true, 90, 19,
     [](int t) {
         return Vector3{-(kBoardsSide + 0.9f + tierBack(t) + kSeatBack), tierTop(t), 1.0f};
     }},
    {"Stand Far A", true, 180, 8.4f,
     [](int t) {
         return Vector3{-4.8f, tierTop(t), kBoardsFar + 0.9f + tierBack(t) + kSeatBack};
     }},
    {"Stand Far B", false, 180, 8.4f,
     [](int t) {
         return Vector3{4.8f, tierTop(t), kBoardsFar + 0.9f + tierBack(t) + kSeatBack};
     }},
    {"Stand Right", false, -90, 19,
     [](int t) {
         return Vector3{kBoardsSide + 0.9f + tierBack(t) + kSeatBack, tierTop(t), 1.0f};
     }},
};

// The tiers of seats behind the boards, each higher and further back.
void buildSeats(Scene& scene, GameObject& stands) {
    // Drawn before every figure: the crowd on them is never hidden by a
    // tier whose middle happens to lie nearer the camera.
    const auto seats = Material::make("Seats", kSeats, RenderQueue::Background + 50);
    auto block = [&](const std::string& name, Vector3 centre, Vector3 size) {
        GameObject& piece = scene.createObject(name, &stands);
        piece.transform().setLocalPosition(centre);
        piece.transform().setLocalScale(size);
        piece.addComponent<MeshFilter>("Box");
        piece.addComponent<Renderer>(seats);
    };
    for (int tier = 0; tier < kTiers; ++tier) {
        const float rise = tierTop(tier), back = tierBack(tier);
        block("Seats Far " + std::to_string(tier + 1), {0, rise / 2, kBoardsFar + 2 + back},
              {2 * kBoardsSide + 6 + 2 * back, rise, kTierDepth});
        for (float side : {-1.0f, 1.0f})
            block((side < 0 ? "Seats Left " : "Seats Right ") + std::to_string(tier + 1),
                  {side * (kBoardsSide + 2 + back), rise / 2, (kBoardsFar + kBoardsNear) / 2 + 1},
                  {kTierDepth, rise, kBoardsFar - kBoardsNear + 2});
    }
}

// One member of the crowd: a few fans side by side who cheer together.
GameObject& buildMember(Scene& scene, GameObject& row, const std::string& name, float x,
                        const Colours& colours, Looks& looks, CrowdController& stands) {
    std::vector<Fan> fans;
    for (int seat = 0; seat < kSeatsPerMember; ++seat) {
        if (looks.percent() < kEmptySeatsOutOf100) continue;
        Fan fan;
        fan.x = (static_cast<float>(seat) - (kSeatsPerMember - 1) / 2.0f) * kSeatPitch +
                looks.between(-0.08f, 0.08f);
        fan.height = looks.between(0.58f, 0.72f);
        const int shirt = looks.percent();
        fan.shirt = shirt < 55   ? Fan::kTeamShirt
                    : shirt < 80 ? Fan::kSecondShirt
                                 : Fan::kPlainShirt;
        fan.skin = looks.percent() < 60 ? Fan::kSkin : Fan::kDarkSkin;
        fans.push_back(fan);
    }
    GameObject& member = scene.createObject(name, &row);
    member.transform().setLocalPosition({x, 0, 0});
    faceTheNearEnd(member);
    const auto seated = crowd::seatedFans(fans, false);
    member.addComponent<MeshFilter>(seated);
    member.addComponent<Renderer>().setSharedMaterials(colours.fans);
    member.addComponent<Animator>(animations::crowd());
    stands.seats.push_back({member, {x, 0, 0}, seated, crowd::seatedFans(fans, true)});
    return member;
}

void buildFlag(Scene& scene, GameObject& row, const std::string& name, float x,
               const Colours& colours) {
    static const auto mesh = crowd::flag();
    GameObject& flag = scene.createObject(name, &row);
    flag.transform().setLocalPosition({x, 0, -0.3f});
    faceTheNearEnd(flag);
    flag.addComponent<MeshFilter>(mesh);
    flag.addComponent<Renderer>().setSharedMaterials(colours.flag);
}

}  // namespace

void buildStands(Scene& scene, MatchParts& parts) {
    MatchParts::Stands& stands = parts.stands;
    GameObject& root = scene.createObject("Stands");
    buildSeats(scene, root);
    auto& crowd = root.addComponent<CrowdController>();
    auto& supportersA = scene.createObject("Supporters A", &root).addComponent<StartCrowd>();
    auto& supportersB = scene.createObject("Supporters B", &root).addComponent<StartCrowd>();
    const Colours coloursA = coloursOf(*parts.setUp.teamA);
    const Colours coloursB = coloursOf(*parts.setUp.teamB);
    Looks looks;
    for (const Block& b : kBlocks) {
        GameObject& block = scene.createObject(b.name, &root);
        crowd.crowdGroup.push_back(block);
        const Colours& colours = b.teamA ? coloursA : coloursB;
        const int members = static_cast<int>(b.length / (kSeatsPerMember * kSeatPitch));
        const float span = static_cast<float>(members) * kSeatsPerMember * kSeatPitch;
        for (int tier = 0; tier < kTiers; ++tier) {
            const std::string rowName = std::string(b.name) + " Row " + std::to_string(tier + 1);
            GameObject& row = scene.createObject(rowName, &block);
            row.transform().setPosition(b.row(tier));
            row.transform().setLocalEulerAngles({0, b.yaw, 0});
            (b.teamA ? supportersA : supportersB).crowdGroup.push_back(row);
            for (int m = 0; m < members; ++m) {
                const float x =
                    (static_cast<float>(m) + 0.5f) * span / static_cast<float>(members) - span / 2;
                buildMember(scene, row, rowName + " Fans " + std::to_string(m + 1), x, colours,
                            looks, crowd);
            }
            if (tier != 1) continue;
            // The flags stand in the second row, over the heads of the first.
            GameObject& flags = scene.createObject(std::string(b.name) + " Flags", &block);
            flags.transform().setPosition(b.row(tier));
            flags.transform().setLocalEulerAngles({0, b.yaw, 0});
            (b.teamA ? crowd.teamACrowd : crowd.teamBCrowd).push_back(flags);
            for (int f = 0; f < members; ++f)
                buildFlag(scene, flags, std::string(b.name) + " Flag " + std::to_string(f + 1),
                          (static_cast<float>(f) + 0.5f) * span / static_cast<float>(members) -
                              span / 2 + 0.4f,
                          colours);
        }
    }
    stands.crowd = crowd;
    stands.supportersA = supportersA;
    stands.supportersB = supportersB;
}

}  // namespace kr
