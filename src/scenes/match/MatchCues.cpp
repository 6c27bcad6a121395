#include "scenes/match/MatchCues.h"

#include "match/PlayerSelection.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Require.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "scenes/UiParts.h"
#include "scenes/behaviours/FirstTimeHint.h"
#include "scenes/behaviours/RaidAftermath.h"
#include "scenes/behaviours/UiFade.h"
#include "scenes/behaviours/Veil.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchTuning.h"

namespace kr {

namespace {

// A shade stretched over `parent` (the whole screen without one) that
// takes no pointer.
Veil& shadeOver(Scene& scene, const std::string& name, GameObject* parent) {
    GameObject& object = scene.createObject(name, parent);
    object.addComponent<UiRect>().stretch();
    auto& image = object.addComponent<Image>();
    image.setColor({ui::kDim.r, ui::kDim.g, ui::kDim.b, 0});
    image.raycastTarget = false;
    auto& veil = object.addComponent<Veil>();
    veil.shade = image;
    return veil;
}

// A video fades in from dark each time it shows.
void fadeIn(Scene& scene, VideoPlayer& video, const MatchTuning& tuning) {
    Veil& cover = shadeOver(scene, video.gameObject().name() + " Cover", &video.gameObject());
    cover.cutOnShow = true;
    cover.cutAlpha = 1;
    cover.clearSeconds = tuning.fadeSeconds;
}

// A hint for a new player at the foot of the screen, shown with `turn`.
FirstTimeHint& hint(Scene& scene, GameObject& turn, const std::string& name, const char* key,
                    const std::string& says) {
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
    Veil& veil = shadeOver(scene, "Turn Veil", nullptr);
    veil.cutAlpha = parts.tuning.cutShade;
    veil.dimAlpha = parts.tuning.cardShade;
    veil.clearSeconds = parts.tuning.fadeSeconds;
    parts.cues.veil = veil;
}

void buildCues(Scene& scene, MatchParts& parts) {
    const MatchTuning& tuning = parts.tuning;
    RaidAftermath& aftermath = *parts.turns.aftermath;
    auto& cardFade = aftermath.card->addComponent<UiFade>();
    cardFade.seconds = tuning.cardFadeSeconds;
    aftermath.cardFade = cardFade;
    PlayerSelection& turns = *parts.turns.sequencer;
    fadeIn(scene, requireComponent<VideoPlayer>(firstChild(*turns.celebrationObject)), tuning);
    fadeIn(scene, *turns.videoPlayerPopups, tuning);

    parts.cues.raidHint =
        hint(scene, *parts.turns.playerRaid, "Raid Hint", kRaidHintKey,
             "Walk over the line, touch a defender, get back before you are held");
    parts.cues.defenceHint = hint(scene, *parts.turns.playerDefend, "Defence Hint", kDefenceHintKey,
                                  "Tap a green-marked defender to hold the raider");
}

}  // namespace kr
