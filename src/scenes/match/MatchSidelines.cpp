/*
 * Seats each team's out players beside the court and builds the notice that tells the player one
 * of his own is out. The seat tables feed seatOf, whose positions seatTheOut hands to a
 * SittingBlock under a selection screen. sayWhoIsOut makes one notice, shares it among team A's
 * models and keeps references in parts.rosters, so selectionA and its players must be in place
 * before it runs.
 */
#include "scenes/match/MatchSidelines.h"

#include <string>

#include "content/CourtGeometry.h"
#include "content/RuleNumbers.h"
#include "content/Teams.h"
#include "match/GetPlayerPrefData.h"
#include "platform/scene/Scene.h"
#include "platform/ui/NoticeLine.h"
#include "raid/RaidSelection.h"
#include "raid/RaidSelectionPlayer.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchTuning.h"
#include "scenes/match/behaviours/SaysWhenOut.h"
#include "scenes/match/behaviours/SittingBlock.h"

namespace kr {

namespace {

// Metres out from the side line and from the centre line, slot by slot:
// rows of two, filled from the one nearest the centre line. Rows this far
// apart leave every seated player in view from behind team A, and the
// block stays clear of the advertising boards and of the umpire.
constexpr float kSeatOut[rules::kSquad] = {0.6f, 1.8f, 0.6f, 1.8f, 0.6f, 1.8f, 0.6f};
// Read with kSeatOut by the same slot: slot 3 sits 1.8 out and 2.6 deep. If kSquad grew without
// new numbers here, the added slots would silently read 0.
constexpr float kSeatDeep[rules::kSquad] = {1.0f, 1.0f, 2.6f, 2.6f, 4.2f, 4.2f, 5.8f};

}  // namespace

// Team B's seat is team A's turned half round the court's centre, so both x and z change sign:
// slot 2 is at z -2.6 for A and 2.6 for B. The slot is not checked and must lie in 0 to kSquad -
// 1.
Vector3 seatOf(TeamSide side, int slot) {
    const auto i = static_cast<std::size_t>(slot);
    const float x = court::kHalfWidth + kSeatOut[i];
    if (side == TeamSide::TeamA) return {-x, 0, -kSeatDeep[i]};
    return {x, 0, kSeatDeep[i]};
}

float seatFacing(TeamSide side) {
    return side == TeamSide::TeamA ? 90.0f : -90.0f;
}

void seatTheOut(Scene& scene, GameObject& screen, RaidSelection& selection, TeamSide side) {
    auto& block =
        scene.createObject(screen.name() + " Sitting Block", &screen).addComponent<SittingBlock>();
    block.models = selection.players;
    for (int slot = 0; slot < rules::kSquad; ++slot) block.seats.push_back(seatOf(side, slot));
    block.facing = seatFacing(side);
    block.seatedScale = kSeatedScale;
}

void sayWhoIsOut(Scene& scene, GameObject& screen, MatchParts& parts) {
    GameObject& holder =
        ui::object(scene, "Out Notice", &screen, ui::Anchor::Bottom, {0, -232}, {620, 44});
    // The notice component goes on the holder and only this child is switched off, so hiding the
    // line leaves the component's own object active.
    GameObject& line = scene.createObject("Out Notice Line", &holder);
    line.addComponent<UiRect>().stretch();
    ui::panel(line, ui::kBoard, ui::kBoardBottom, 14);
    auto& notice = holder.addComponent<NoticeLine>();
    notice.panel = line;
    notice.text = ui::label(line, "", 20, ui::kGold);
    notice.showFor = parts.tuning.outNoticeSeconds;
    line.setActive(false);
    parts.rosters.outNotice = notice;
    for (const Ref<GameObject>& model : parts.rosters.selectionA->players) {
        auto& says = model->addComponent<SaysWhenOut>();
        says.pick = model->getComponent<RaidSelectionPlayer>();
        says.notice = notice;
        parts.rosters.outSays.emplace_back(says);
    }
}

// The index counts into team A's roster as the prefs choose it; one outside it, such as -1, gets a
// line without number or name.
std::string isOutLine(const GetPlayerPrefData& prefs, int squadIndex) {
    const Team& team = teamAt(prefs.teamAValue);
    if (squadIndex < 0 || squadIndex >= static_cast<int>(team.roster.size()))
        return "That player is out for the rest of the half";
    const RosterPlayer& p = team.roster[static_cast<std::size_t>(squadIndex)];
    std::string line = "#";
    line.append(std::to_string(p.number)).append("  ").append(p.name);
    return line.append(" is out for the rest of the half");
}

}  // namespace kr
