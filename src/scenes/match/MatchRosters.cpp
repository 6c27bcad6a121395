#include "scenes/match/MatchRosters.h"

#include <string>

#include "content/CharacterAnimations.h"
#include "content/Pictures.h"
#include "content/RuleNumbers.h"
#include "content/Teams.h"
#include "match/GetPlayerPrefData.h"
#include "platform/animation/Animator.h"
#include "platform/input/TapBounds.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "raid/GamePlayPlayerDataBase.h"
#include "raid/GamePlayPlayers.h"
#include "raid/Identy.h"
#include "raid/OutPlayers.h"
#include "raid/RaidSelection.h"
#include "raid/RaidSelectionPlayer.h"
#include "raid/SetOppositeRaider.h"
#include "raid/TeamSide.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchSidelines.h"
#include "scenes/match/MatchTuning.h"
#include "scenes/match/behaviours/BonusLineShade.h"
#include "scenes/match/behaviours/WalksBackIn.h"

namespace kr {

namespace {

// A horseshoe open towards the centre line: corners forward, the centre
// deepest, from team A's left corner to its right corner.
constexpr float kFormationX[rules::kSquad] = {-4.1f, -2.8f, -1.45f, 0, 1.45f, 2.8f, 4.1f};
constexpr float kFormationDepth[rules::kSquad] = {2.9f, 3.7f, 4.3f, 4.6f, 4.3f, 3.7f, 2.9f};

// Every team's players and shirt; the computer's side in the kit it wears.
GamePlayPlayerDataBase& buildDatabase(Scene& scene, const MatchParts::SetUp& setUp) {
    auto& db = scene.createObject("Player Database").addComponent<GamePlayPlayerDataBase>();
    fillPlayerDatabase(db);
    // Runs after the fill, since it overwrites the home shirt already stored there. Teams are
    // matched by address, which works because teamB was itself taken from teamAt; a copy of the
    // team would match no entry and leave the home shirt on.
    if (setUp.awayB)
        for (auto& entry : db.playerProfiles)
            if (&teamAt(entry.teamIndex) == setUp.teamB)
                entry.jersey = setUp.teamB->awayJerseyTexture();
    return db;
}

// A team's seven court players under `root`, in their horseshoe.
GamePlayPlayers& buildCourtTeam(Scene& scene, GameObject& root, TeamSide side,
                                GetPlayerPrefData& prefs, GamePlayPlayerDataBase& db,
                                const TeamLook& look, const MatchTuning& tuning,
                                std::vector<Ref<GameObject>>& out) {
    const bool teamA = side == TeamSide::TeamA;
    auto& court = scene.createObject(teamA ? "Team A Court" : "Team B Court", &root)
                      .addComponent<GamePlayPlayers>();
    court.team = side;
    court.playerData = prefs;
    court.allPlayerDatabase = db;
    for (int slot = 0; slot < rules::kSquad; ++slot) {
        const std::string name = (teamA ? "Player " : "Enemy ") + std::to_string(slot + 1);
        GameObject& figure =
            buildFigure(scene, root, name, teamA ? kTeamATag : kTeamBTag, look, slot, teamA);
        // Team B's left corner stands on the camera's right.
        const float x = teamA ? kFormationX[slot] : -kFormationX[slot];
        figure.transform().setLocalPosition(
            {x, 0, teamA ? -kFormationDepth[slot] : kFormationDepth[slot]});
        addPlayerBody(figure, true, tuning);
        figure.addComponent<Identy>().cloth = figure;
        court.players.push_back(figure);
        out.emplace_back(figure);
    }
    return court;
}

// A line-up the player looks at before a turn: seven models across the
// court facing the camera, and the profile card they show.
RaidSelection& buildLineUp(Scene& scene, GameObject& screen, TeamSide side,
                           GetPlayerPrefData& prefs, GamePlayPlayerDataBase& db,
                           const TeamLook& look, float z) {
    const bool teamA = side == TeamSide::TeamA;
    const std::string t = teamA ? "A" : "B";
    GameObject& card =
        ui::object(scene, "Profile Card " + t, &screen, ui::Anchor::Bottom, {0, -150}, {520, 64});
    ui::panel(card, ui::kBoard, ui::kBoardBottom, 14);
    GameObject& picture = scene.createObject("Profile Picture " + t, &card);
    picture.addComponent<UiRect>().stretch(6);
    auto& image = picture.addComponent<Image>();
    image.setColor(ui::darker(look.jersey, 0.8f));
    image.shape = Image::Shape::Rounded;
    image.cornerRadius = 10;

    auto& selection =
        scene.createObject("Raid Selection " + t, &screen).addComponent<RaidSelection>();
    selection.team = side;
    selection.profileObject = card;
    selection.profileHeight = 2.2f;
    selection.profile = image;
    selection.animOveride = animations::outLook();
    selection.finalPlayerData = prefs;
    selection.allPlayerDatabase = db;
    for (int slot = 0; slot < rules::kSquad; ++slot) {
        GameObject& model =
            buildFigure(scene, screen, "Line-up " + t + " " + std::to_string(slot + 1), "Untagged",
                        look, slot, false);
        model.transform().setLocalPosition({(static_cast<float>(slot) - 3) * 1.25f, 0, z});
        model.addComponent<Animator>(animations::standing());
        auto& pick = model.addComponent<RaidSelectionPlayer>();
        pick.redSelection = selection;
        pick.cloth = model;
        selection.players.push_back(model);
        // The player picks his own raiders only: a tap on the computer's
        // line would show another card and overwrite the player's pick.
        if (!teamA) model.getComponent<TapBounds>()->setEnabled(false);
    }
    return selection;
}

// A bench: one model per slot in its seat, shown as that slot goes out.
OutPlayers& buildBench(Scene& scene, const std::string& name, TeamSide side,
                       GetPlayerPrefData& prefs, GamePlayPlayerDataBase& db, const TeamLook& look) {
    GameObject& root = scene.createObject(name);
    auto& set = root.addComponent<OutPlayers>();
    set.team = side;
    set.myType = 0;
    set.playerData = prefs;
    set.allPlayerDatabase = db;
    for (int slot = 0; slot < rules::kSquad; ++slot) {
        GameObject& model = buildFigure(scene, root, name + " " + std::to_string(slot + 1),
                                        "Untagged", look, slot, false);
        model.transform().setLocalPosition(seatOf(side, slot));
        model.transform().setLocalEulerAngles({0, seatFacing(side), 0});
        model.transform().setLocalScale({kSeatedScale, kSeatedScale, kSeatedScale});
        model.setActive(false);  // until his slot goes out
        set.players.push_back(model);
        set.skinnedMeshRenderer.push_back(model.getComponent<SkinnedMeshRenderer>());
    }
    return set;
}

// Team B's standing line-up, which the raids count down. Team B's court
// players already stand in their half whenever team B is not on its own
// screen, so these models are kept off court: shown, each player would
// stand there twice.
OutPlayers& buildStandingLineUp(Scene& scene, GetPlayerPrefData& prefs, GamePlayPlayerDataBase& db,
                                const TeamLook& look) {
    GameObject& root = scene.createObject("Team B Line-up");
    root.setActive(false);
    auto& set = root.addComponent<OutPlayers>();
    set.team = TeamSide::TeamB;
    set.myType = 1;
    set.playerData = prefs;
    set.allPlayerDatabase = db;
    for (int slot = 0; slot < rules::kSquad; ++slot) {
        GameObject& model = buildFigure(scene, root, "Team B Line-up " + std::to_string(slot + 1),
                                        "Untagged", look, slot, false);
        set.players.push_back(model);
        set.skinnedMeshRenderer.push_back(model.getComponent<SkinnedMeshRenderer>());
    }
    return set;
}

}  // namespace

// Appends one entry per team, so the database must start empty for an entry's position to equal
// its team index. A second call would add every team again.
void fillPlayerDatabase(GamePlayPlayerDataBase& db) {
    for (int t = 0; t < teamCount(); ++t) {
        const Team& team = teamAt(t);
        GamePlayPlayerDataBase::PlayerProfiles entry{t, team.jerseyTexture(), {}};
        // Pictures follow the roster's order, so a player's roster index also finds his pictures.
        // A team with an empty roster gets an entry with no pictures.
        for (int p = 0; p < static_cast<int>(team.roster.size()); ++p)
            entry.profiles.push_back({pictures::profile(team, p), pictures::smallProfile(team, p)});
        db.playerProfiles.push_back(std::move(entry));
    }
}

// Under League rules each half's bonus line dims while its side has fewer
// than six on court (Classic draws the lines as they are): a third of the
// way from the mat's orange to the lines' white, a line still there but out
// of play.
constexpr Color kDeadBonusLine{0.91f, 0.75f, 0.54f, 1};
void shadeTheBonusLines(Scene& scene, const MatchParts& parts) {
    // In a tie-break the line counts whoever defends.
    if (parts.setUp.rules != Rules::League || parts.setUp.tieBreak) return;
    // "Bonus" lies in team B's half, "BonusB" in team A's.
    const std::pair<const char*, const std::vector<Ref<GameObject>>*> lines[] = {
        {"Bonus", &parts.rosters.playersB}, {"BonusB", &parts.rosters.playersA}};
    for (const auto& [name, defenders] : lines) {
        GameObject* line = scene.find(name);
        if (!line) continue;
        auto& shade = line->addComponent<BonusLineShade>();
        shade.line = line->getComponent<Renderer>();
        shade.defenders = *defenders;
        shade.dimmed = kDeadBonusLine;
    }
}

// Under League rules a court player brought back walks in from the bench to
// his place, which is where he stands now.
void walkBackIn(const std::vector<Ref<GameObject>>& players, Rules rules) {
    if (rules != Rules::League) return;
    for (const Ref<GameObject>& player : players) {
        auto& walk = player->addComponent<WalksBackIn>();
        walk.home = player->transform().position();
        walk.homeTurn = player->transform().rotation();
    }
}

void buildRosters(Scene& scene, MatchParts& parts) {
    GetPlayerPrefData& prefs = *parts.setUp.prefs;
    const TeamLook& a = parts.setUp.lookA;
    const TeamLook& b = parts.setUp.lookB;
    MatchParts::Rosters& r = parts.rosters;
    GamePlayPlayerDataBase& db = buildDatabase(scene, parts.setUp);
    r.database = db;
    GameObject& onCourtA = scene.createObject("Team A On Court");
    GameObject& onCourtB = scene.createObject("Team B On Court");
    parts.stage.onCourtA = onCourtA;
    parts.stage.onCourtB = onCourtB;
    r.courtA =
        buildCourtTeam(scene, onCourtA, TeamSide::TeamA, prefs, db, a, parts.tuning, r.playersA);
    r.courtB =
        buildCourtTeam(scene, onCourtB, TeamSide::TeamB, prefs, db, b, parts.tuning, r.playersB);

    GameObject& turnScreens = *parts.stage.turnsObject;
    GameObject& raidChoice = scene.createObject("Raid Choice", &turnScreens);
    raidChoice.addComponent<UiRect>().stretch();
    r.raidChoice = raidChoice;
    RaidSelection& selectionA =
        buildLineUp(scene, raidChoice, TeamSide::TeamA, prefs, db, a, -3.4f);
    r.selectionA = selectionA;
    seatTheOut(scene, raidChoice, selectionA, TeamSide::TeamA);
    sayWhoIsOut(scene, raidChoice, parts);
    GameObject& defenceScreen = scene.createObject("Defence Screen", &turnScreens);
    defenceScreen.addComponent<UiRect>().stretch();
    r.defenceScreen = defenceScreen;
    RaidSelection& selectionB =
        buildLineUp(scene, defenceScreen, TeamSide::TeamB, prefs, db, b, 2.6f);
    r.selectionB = selectionB;
    seatTheOut(scene, defenceScreen, selectionB, TeamSide::TeamB);
    auto& opposite = scene.createObject("Computer Raider Choice", &defenceScreen)
                         .addComponent<SetOppositeRaider>();
    for (const Ref<GameObject>& model : selectionB.players) opposite.players.push_back(model);
    GameObject& spot = scene.createObject("Computer Raider Spot", &defenceScreen);
    spot.transform().setLocalPosition({0, 0, 0.9f});
    opposite.raiderPosition = spot;
    r.opposite = opposite;

    shadeTheBonusLines(scene, parts);
    walkBackIn(r.playersA, parts.setUp.rules);
    walkBackIn(r.playersB, parts.setUp.rules);
    r.benchA = buildBench(scene, "Team A Bench", TeamSide::TeamA, prefs, db, a);
    r.benchB = buildBench(scene, "Team B Bench", TeamSide::TeamB, prefs, db, b);
    r.standingB = buildStandingLineUp(scene, prefs, db, b);
}

std::function<std::vector<GameObject*>(int)> courtAndBenchModels(const MatchParts& parts,
                                                                 TeamSide side) {
    const bool teamA = side == TeamSide::TeamA;
    Ref<GetPlayerPrefData> prefs = parts.setUp.prefs;
    const MatchParts::Rosters& rosters = parts.rosters;
    std::vector<Ref<GameObject>> court = teamA ? rosters.playersA : rosters.playersB;
    std::vector<Ref<GameObject>> bench = (teamA ? rosters.benchA : rosters.benchB)->players;
    return [prefs, side, court, bench](int squadIndex) {
        const TeamSquad squad = squadOf(side, *prefs);
        std::vector<GameObject*> models;
        for (std::size_t slot = 0; slot < rules::kSquad; ++slot)
            if (squad.playerIndex[slot] == squadIndex) {
                models.push_back(court.at(slot).get());
                models.push_back(bench.at(slot).get());
            }
        return models;
    };
}

TeamSets teamSets(const MatchParts& parts, TeamSide side) {
    const MatchParts::Rosters& r = parts.rosters;
    const MatchParts::Turns& t = parts.turns;
    if (side == TeamSide::TeamA) return {r.selectionA, r.courtA, r.benchA, {}, t.tallyA};
    return {r.selectionB, r.courtB, r.benchB, r.standingB, t.tallyB};
}

}  // namespace kr
