/*
 * Adds the signs that help a player read a turn: shades, rings, marks over waiting raiders and
 * hints. The behaviours that run them are only created and given their references here; they do
 * the showing and hiding during play. buildVeil comes early because its place in the drawing order
 * counts, while buildCues hangs its pieces on objects the turns, the raid and the defence have
 * already made. The ring mesh and the ring materials are built once and shared by the figures.
 */
#include "scenes/match/MatchCues.h"

#include <cmath>
#include <memory>
#include <string>

#include "defence/TeamADefendPlayer.h"
#include "match/PlayerSelection.h"
#include "platform/animation/Animator.h"
#include "platform/media/VideoPlayer.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Require.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "raid/Identy.h"
#include "raid/LookAt.h"
#include "raid/PlayerController.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchTuning.h"
#include "scenes/match/behaviours/ChosenRaiderMark.h"
#include "scenes/match/behaviours/FirstTimeHint.h"
#include "scenes/match/behaviours/MoveReach.h"
#include "scenes/match/behaviours/RaidAftermath.h"
#include "scenes/match/behaviours/ReachRing.h"
#include "scenes/match/behaviours/TouchFlash.h"
#include "scenes/match/behaviours/TurnsToHold.h"
#include "scenes/match/behaviours/UiFade.h"
#include "scenes/match/behaviours/Veil.h"

namespace kr {

namespace {

// ReachRing and TurnsToHold both get this name, so the ring's change and the turn towards the
// raider follow the same animator state.
constexpr const char* kWindingUp = "Wind Up";  // a computer defender's state before a hold

// A shade stretched over `parent` (the whole screen without one) that
// takes no pointer.
Veil& shadeOver(Scene& scene, const std::string& name, GameObject* parent) {
    GameObject& object = scene.createObject(name, parent);
    auto& rect = object.addComponent<UiRect>();
    rect.stretch();
    rect.underInsets = true;
    auto& image = object.addComponent<Image>();
    // Only the colour of kDim is used. Alpha starts at 0, so the shade is clear until its Veil
    // darkens it.
    image.setColor({ui::kDim.r, ui::kDim.g, ui::kDim.b, 0});
    image.raycastTarget = false;
    auto& veil = object.addComponent<Veil>();
    veil.shade = image;
    return veil;
}

// A video fades in from dark each time it shows.
void fadeIn(Scene& scene, VideoPlayer& video, const MatchTuning& tuning) {
    // The cover is a child of the video's own object, so it comes and goes with the video. It cuts
    // to full dark on showing, then clears over fadeSeconds.
    Veil& cover = shadeOver(scene, video.gameObject().name() + " Cover", &video.gameObject());
    cover.cutOnShow = true;
    cover.cutAlpha = 1;
    cover.clearSeconds = tuning.fadeSeconds;
}

// A flat ring round a figure's feet, facing up: 0.38 m to 0.56 m out.
std::shared_ptr<const Mesh> ringMesh() {
    // Built on the first call and kept, so all the rings draw from one mesh.
    static const std::shared_ptr<const Mesh> ring = [] {
        constexpr int kSegments = 24;
        constexpr float kInner = 0.38f, kOuter = 0.56f;
        auto mesh = std::make_shared<Mesh>();
        mesh->name = "Ring";
        for (int i = 0; i < kSegments; ++i) {
            // Each step is 15 degrees and adds two vertices, the inner one at index 2i and the
            // outer one at 2i + 1, 48 in all.
            const float a = 6.2831853f * static_cast<float>(i) / kSegments;
            mesh->vertices.push_back({kInner * std::cos(a), 0, kInner * std::sin(a)});
            mesh->vertices.push_back({kOuter * std::cos(a), 0, kOuter * std::sin(a)});
        }
        for (int i = 0; i < kSegments; ++i) {
            const auto in = static_cast<std::uint32_t>(2 * i), out = in + 1;
            // The remainder closes the ring: the last segment, i = 23, starts at vertices 46 and
            // 47 and joins back to 0 and 1.
            const auto nextIn = static_cast<std::uint32_t>(2 * ((i + 1) % kSegments)),
                       nextOut = nextIn + 1;
            // Both triangles go round in the same direction, which makes their normals point up.
            // Swapping two corners of one would turn it to face the mat.
            mesh->triangles.push_back({in, nextOut, out, 0});
            mesh->triangles.push_back({in, nextIn, nextOut, 0});
        }
        mesh->boundsMin = {-kOuter, 0, -kOuter};
        mesh->boundsMax = {kOuter, 0, kOuter};
        return std::shared_ptr<const Mesh>(mesh);
    }();
    return ring;
}

// A ring on the mat under a figure, over its shadow; hidden until shown.
GameObject& ringUnder(Scene& scene, GameObject& figure, const std::string& name = "Ring") {
    // The material is copied so that its lighting can be switched off, which keeps the ring's
    // colour the same wherever the figure stands.
    static const auto material = [] {
        auto m = std::make_shared<Material>(
            *Material::make("Ring", {1, 1, 1, 0.9f}, RenderQueue::Decal + 110));
        m->lit = false;
        return std::shared_ptr<const Material>(m);
    }();
    GameObject& ring = scene.createObject(figure.name() + " " + name, &figure);
    // One centimetre up clears the painted lines, which lie at 4 mm. As a child of the figure the
    // ring moves with it.
    ring.transform().setLocalPosition({0, 0.01f, 0});
    ring.addComponent<MeshFilter>(ringMesh());
    ring.addComponent<Renderer>(material);
    ring.setActive(false);
    return ring;
}

// The computer's defenders show what they are to the player's raider: near
// him, coming for him, about to hold him (each turning to face him as he
// winds up), holding him, or touched by him, with a flash as the touch
// counts. The player's defenders show their markers at their feet too.
void ringTheDefenders(Scene& scene, const MatchParts& parts) {
    // The raid has to be built by now: parts.raid.raider and parts.raid.reach are used without a
    // check, and each defender here needs a LookAt.
    for (const Ref<GameObject>& defender : parts.rosters.playersB) {
        auto& ring = defender->addComponent<ReachRing>();
        ring.ring = ringUnder(scene, *defender);
        ring.raider = parts.raid.raider->gameObject();
        ring.animator = defender->getComponent<Animator>();
        ring.identy = defender->getComponent<Identy>();
        ring.reach = parts.raid.reach->handReach();
        ring.depthSeen = parts.tuning.depthSeen;
        ring.comingIn = {"Run"};
        ring.windingUp = kWindingUp;
        ring.holding = {"Hold"};
        auto& turns = defender->addComponent<TurnsToHold>();
        turns.animator = ring.animator;
        turns.look = requireComponent<LookAt>(*defender);
        turns.windingUp = kWindingUp;
        auto& flash = defender->addComponent<TouchFlash>();
        flash.identy = ring.identy;
        // This second ring is apart from the one ReachRing switches, so a flash and the reach
        // display do not turn the same object on and off.
        flash.flash = ringUnder(scene, *defender, "Touch Flash");
    }
    for (const Ref<GameObject>& defender : parts.rosters.playersA) {
        auto& ring = defender->addComponent<MarkerRing>();
        ring.ring = ringUnder(scene, *defender);
        // buildDefence adds TeamADefendPlayer and sets its tetra, so it has to run before this
        // loop. The ring is tied to that same marker.
        ring.marker = requireComponent<TeamADefendPlayer>(*defender).tetra;
    }
}

// A gold ring on the mat and a gold sign over the head, for the raider
// waiting to go; hidden until someone waits.
GameObject& waitingMark(Scene& scene, const std::string& name) {
    static const auto gold = [] {
        auto m = std::make_shared<Material>(
            *Material::make("Waiting Raider", ui::kGold, RenderQueue::Decal + 120));
        m->lit = false;
        return std::shared_ptr<const Material>(m);
    }();
    // The mark has no figure as its parent, unlike the defenders' rings, so a single one can serve
    // whichever raider is waiting. Ring and sign are its children and are hidden together with it.
    GameObject& mark = scene.createObject(name);
    GameObject& ring = scene.createObject(name + " Ring", &mark);
    // Slightly higher, 1.15 times as wide and ten places later in the queue than a defender's
    // ring, so it stays visible where the two overlap. It reaches from about 0.44 m to 0.64 m.
    ring.transform().setLocalPosition({0, 0.012f, 0});
    ring.transform().setLocalScale({1.15f, 1, 1.15f});
    ring.addComponent<MeshFilter>(ringMesh());
    ring.addComponent<Renderer>(gold);
    GameObject& sign = scene.createObject(name + " Sign", &mark);
    sign.transform().setLocalPosition({0, 2.3f, 0});
    // Tilting the box by 45 degrees on two axes makes it read as a diamond, like the defenders'
    // markers.
    sign.transform().setLocalEulerAngles({45, 0, 45});
    sign.transform().setLocalScale({0.26f, 0.26f, 0.26f});
    sign.addComponent<MeshFilter>("Box");
    sign.addComponent<Renderer>(Material::make("Waiting Raider Sign", ui::kGold));
    mark.setActive(false);
    return mark;
}

ChosenRaiderMark& markWhoWaits(Scene& scene, const std::string& team) {
    // The behaviour sits on an object of its own, since the mark it switches starts inactive.
    auto& marking = scene.createObject(team + " Waiting Raider").addComponent<ChosenRaiderMark>();
    marking.mark = waitingMark(scene, team + " Waiting Raider Mark");
    return marking;
}

// A hint for a new player at the foot of the screen, shown with `turn`.
FirstTimeHint& hint(Scene& scene, GameObject& turn, const std::string& name, const char* key,
                    const std::string& says) {
    // The holder is a child of the turn's object, so the hint can show only while that turn is on.
    // The line is a separate child, which lets it be hidden without switching off the behaviour on
    // the holder.
    GameObject& holder = scene.createObject(name, &turn);
    GameObject& line =
        ui::object(scene, name + " Line", &holder, ui::Anchor::Bottom, {0, -40}, {700, 40});
    ui::panel(line, ui::kBoard, ui::kBoardBottom, 20);
    ui::label(line, says, 19, ui::kGold);
    auto& hint = holder.addComponent<FirstTimeHint>();
    hint.key = key;
    hint.line = line;
    return hint;
}

}  // namespace

void buildVeil(Scene& scene, MatchParts& parts) {
    // Without a parent the shade covers the whole screen. It gets one strength for a cut between
    // screens and another for dimming behind the card.
    Veil& veil = shadeOver(scene, "Turn Veil", nullptr);
    veil.cutAlpha = parts.tuning.cutShade;
    veil.dimAlpha = parts.tuning.cardShade;
    veil.clearSeconds = parts.tuning.fadeSeconds;
    parts.cues.veil = veil;
}

void buildCues(Scene& scene, MatchParts& parts) {
    const MatchTuning& tuning = parts.tuning;
    // The aftermath, the sequencer, its celebration and pop-up videos, and both turn objects are
    // used unchecked from here on, so they must be in parts already.
    RaidAftermath& aftermath = *parts.turns.aftermath;
    // The fade lives on the card, and the aftermath keeps a reference to it so that it can run the
    // fade itself.
    auto& cardFade = aftermath.card->addComponent<UiFade>();
    cardFade.seconds = tuning.cardFadeSeconds;
    aftermath.cardFade = cardFade;
    PlayerSelection& turns = *parts.turns.sequencer;
    // The celebration's player is looked for on the first child of its object, so that child has
    // to stay first.
    fadeIn(scene, requireComponent<VideoPlayer>(firstChild(*turns.celebrationObject)), tuning);
    fadeIn(scene, *turns.videoPlayerPopups, tuning);

    ringTheDefenders(scene, parts);
    parts.raidState.markA = markWhoWaits(scene, "Team A");
    parts.raidState.markB = markWhoWaits(scene, "Team B");
    parts.cues.raidHint =
        hint(scene, *parts.turns.playerRaid, "Raid Hint", kRaidHintKey,
             "Walk over the line, touch a defender, get back before you are held");
    parts.cues.defenceHint = hint(scene, *parts.turns.playerDefend, "Defence Hint", kDefenceHintKey,
                                  "Tap a green-marked defender to hold the raider");
}

}  // namespace kr
