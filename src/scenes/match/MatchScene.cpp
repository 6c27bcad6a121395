#include "scenes/match/MatchScene.h"

#include <set>
#include <string>

#include "content/KitTextures.h"
#include "content/RuleNumbers.h"
#include "content/SettingsKeys.h"
#include "content/Teams.h"
#include "match/GetPlayerPrefData.h"
#include "match/TieBreak.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"
#include "scenes/match/MatchCamera.h"
#include "scenes/match/MatchCourt.h"
#include "scenes/match/MatchCues.h"
#include "scenes/match/MatchDefence.h"
#include "scenes/match/MatchFlow.h"
#include "scenes/match/MatchHud.h"
#include "scenes/match/MatchLayout.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchRaid.h"
#include "scenes/match/MatchRaidState.h"
#include "scenes/match/MatchReplay.h"
#include "scenes/match/MatchReportPanel.h"
#include "scenes/match/MatchRosters.h"
#include "scenes/match/MatchSound.h"
#include "scenes/match/MatchStands.h"
#include "scenes/match/MatchTour.h"
#include "scenes/match/MatchTurns.h"
#include "scenes/match/MatchWiring.h"

namespace kr {

namespace {

// The two teams as the set-up stored them. Before any set-up both read
// as team 0; the computer's side then wears the next team's colours so
// the halves can be told apart.
struct Pairing {
    const Team& a;
    const Team& b;
};

Pairing storedPairing(SettingsStore& settings) {
    const int a = settings.getInt(kTeamAKey);
    int b = settings.getInt(kTeamBKey);
    if (b == a) b = (a + 1) % teamCount();
    return {teamAt(a), teamAt(b)};
}

// Shirt numbers of a stored squad ("Player0".."Player6" are roster
// indices); without a full squad of seven, the roster's first seven.
TeamLook lookOf(const Team& team, bool away, SettingsStore& settings, const char* squadKey) {
    const kits::Kit kit = away ? kits::awayKit(team) : kits::homeKit(team);
    const kits::NumberColours number = kits::shirtNumber(kit);
    TeamLook look{kit.shirt,   kit.trim,
                  {},          away ? team.awayJerseyTexture() : team.jerseyTexture(),
                  number.fill, number.outline};
    std::set<int> distinct;
    int index[rules::kSquad];
    for (int slot = 0; slot < rules::kSquad; ++slot) {
        index[slot] = settings.getInt(squadSlotKey(squadKey, slot));
        distinct.insert(index[slot]);
    }
    const int size = static_cast<int>(team.roster.size());
    for (int slot = 0; slot < rules::kSquad; ++slot) {
        const int i = distinct.size() == rules::kSquad ? index[slot] : slot;
        look.numbers[slot] = (i >= 0 && i < size) ? team.roster[i].number : slot + 1;
    }
    return look;
}

// The set-up as the menu stored it: the teams, their squads and the toss,
// read back when the scene is made.
void readSetUp(Scene& scene, MatchParts& parts) {
    parts.setUp.prefs = scene.createObject("Player Pref Data").addComponent<GetPlayerPrefData>();
    SettingsStore& store = scene.services().settings();
    const Pairing teams = storedPairing(store);
    parts.setUp.teamA = &teams.a;
    parts.setUp.teamB = &teams.b;
    // The computer's side plays away when its shirts would look like the player's.
    parts.setUp.awayB = kits::wearsAway(teams.a, teams.b);
    parts.setUp.lookA = lookOf(teams.a, false, store, kPlayerSquadKey);
    parts.setUp.lookB = lookOf(teams.b, parts.setUp.awayB, store, kComputerSquadKey);
    parts.setUp.difficulty = difficultyFrom(store.getInt(kDifficultyKey));
    parts.setUp.level = &parts.settings.levels.at(parts.setUp.difficulty);
    parts.setUp.rules = rulesFrom(store.getInt(kRulesKey));
    parts.setUp.tieBreak = store.getInt("GameHalfIndex") == kTieBreakHalf;
    parts.setUp.raidsFirst = store.getInt("TossValue") == 0 ? TeamSide::TeamA : TeamSide::TeamB;
}

}  // namespace

void buildMatchScene(Scene& scene, const MatchSettings& settings) {
    MatchParts parts{settings, settings.tuning};
    // The match's screens fit 720 units across, so a tall window keeps their size.
    scene.layoutWidth = 720;
    readSetUp(scene, parts);
    buildCourt(scene, parts);          // the court and its lines, the stage the turns switch
    buildCameraRig(scene, parts);      // the rig that moves the camera for a raid
    buildStands(scene, parts);         // the stands and their crowd
    buildRosters(scene, parts);        // every set of seven models of both teams
    buildVeil(scene, parts);           // the shade the turns fade through, under the HUD
    buildHud(scene, parts);            // scoreboard, clocks, the half, pause
    buildMatchFlow(scene, parts);      // the controller, half time, the end, the pause panel
    buildTurns(scene, parts);          // the sequencer, its screens, umpire, celebrations
    buildDefence(scene, parts);        // the computer's raid and the player's defence
    buildRaid(scene, parts);           // the player's raid and the computer's defence
    buildSound(scene, parts);          // the effects' source and clips, the sound switch
    buildCues(scene, parts);           // what helps the player read a turn
    buildRaidState(scene, parts);      // empty raids, do or die, the raid clock while it runs
    buildReplayKeeping(scene, parts);  // "Save replay" on the pause panel and the end screen
    buildMatchReport(scene, parts);    // the end screen's list of the match's raids
    buildTour(scene, parts);           // the stadium tour before the first turn
    buildLayout(scene, parts);         // the controls and the camera, fitted to the screen
    wireMatch(scene, parts);           // every hook and callback, as a raid flows
}

}  // namespace kr
