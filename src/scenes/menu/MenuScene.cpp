#include "scenes/menu/MenuScene.h"

#include <algorithm>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "content/RuleNumbers.h"
#include "content/SettingsKeys.h"
#include "content/Sounds.h"
#include "content/Teams.h"
#include "match/SceneIndex.h"
#include "platform/media/AudioSource.h"
#include "platform/scene/Scene.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "presentation/SceneChange.h"
#include "presentation/Sound.h"
#include "presentation/StartVideoController.h"
#include "scenes/KeyHook.h"
#include "scenes/UiParts.h"
#include "scenes/menu/HowToPlayPage.h"
#include "scenes/menu/MenuLayout.h"
#include "scenes/menu/ReplayList.h"
#include "scenes/menu/ReplaysPage.h"
#include "scenes/menu/SquadPage.h"
#include "scenes/menu/StartVideoPage.h"
#include "scenes/menu/TeamsPage.h"
#include "scenes/menu/TossPage.h"
#include "setup/FinalSquad.h"
#include "setup/KeptSetUp.h"
#include "setup/SavePlayerPefData.h"
#include "setup/SelectTeam.h"
#include "setup/Toss.h"

namespace kr {

namespace {

// Behind every page: a deep blue night over the stadium's floor.
void backdrop(Scene& scene) {
    GameObject& sky = scene.createObject("Menu Backdrop");
    auto& whole = sky.addComponent<UiRect>();
    whole.stretch();
    whole.underInsets = true;
    Image& night = sky.addComponent<Image>();
    night.setColor({0.09f, 0.13f, 0.28f, 1});
    night.bottomColor = Color{0.02f, 0.03f, 0.08f, 1};
    night.raycastTarget = false;
    GameObject& stripe = scene.createObject("Menu Stripe", &sky);
    stripe.addComponent<UiRect>(UiRect::Anchor::Top, Vector2{0, 0}, Vector2{4000, 6});
    stripe.addComponent<Image>().setColor(ui::kGold);
}

void showInstead(GameObject& leaving, GameObject& coming) {
    leaving.setActive(false);
    coming.setActive(true);
}

// Every button of the menu clicks as it is pressed, on the menu's one
// source: its own, even after a replay watched from the teams page had a
// match's Sound start and go meanwhile.
void clickOnEveryButton(Scene& scene) {
    GameObject& speaker = scene.createObject("Menu Sound");
    Sound& sound = speaker.addComponent<Sound>();
    sound.audioSource = speaker.addComponent<AudioSource>();
    const AudioClipRef click = sounds::kept(sounds::buttonClick);
    Ref<Sound> own = sound;
    for (Button* button : scene.findComponents<Button>())
        button->onClick.add([own, click] { own->PlaySound(click); });
}

// The replays open from the teams page and go back to it; each row's
// Watch asks for its replay.
void wireReplays(Scene& scene, ReplaysPage& replays, const Ref<GameObject>& teamsPage) {
    Ref<GameObject> page = replays.page.root;
    replays.open.onClick.add([teamsPage, page] { showInstead(*teamsPage, *page); });
    replays.close.onClick.add([page, teamsPage] { showInstead(*page, *teamsPage); });
    Ref<ReplayList> list = replays.list;
    list->next->onClick.add([list] { list->Next(); });
    list->previous->onClick.add([list] { list->Previous(); });
    for (int i = 0; i < static_cast<int>(list->rows.size()); ++i)
        scene.find(menu::kReplayWatchPrefix + std::to_string(i))
            ->getComponent<Button>()
            ->onClick.add([list, i] { list->Watch(i); });
}

// The pickers open on the pairing they were left on (else the one last
// handed over). After Next match the player's team and his squad with it
// stand against the next team, ready for the toss; true then.
bool openOnThePairing(Scene& scene, TeamsPage& teams, FinalSquad& squad) {
    SettingsStore& store = scene.services().settings();
    const bool nextMatch = store.getInt(kNextMatchKey) == 1;
    store.setInt(kNextMatchKey, 0);
    const std::optional<kept::Pairing> picked = kept::pickedPairing(store, teamCount());
    if (!picked) return false;
    teams.teamA.finalTeamIndex = picked->teamA;
    teams.teamB.finalTeamIndex = picked->teamB;
    const std::optional<kept::Pairing> last = kept::lastPairing(store, teamCount());
    if (!nextMatch || !last) return false;
    const int size = static_cast<int>(teamAt(last->teamA).roster.size());
    const std::optional<kept::Squad> players = kept::keptSquad(store, last->teamA, size);
    if (!players) return false;
    teams.teamB.finalTeamIndex = kept::nextOpponent(last->teamA, last->teamB, teamCount());
    squad.playerFinalTeam = *players;
    squad.currentIndex = last->teamA;  // the slots hold his team's squad
    return true;
}

// The set-up goes into the settings as the player changes it, each step
// of a picker and each player put in or taken out of the squad: a phone
// may end the page while it is out of sight, and the player comes back to
// his teams and his squad, not the first pair. After Next match the
// pairing shown is kept at once.
void keepAsChanged(Scene& scene, TeamsPage& teams, FinalSquad& squad, bool keepNow) {
    SettingsStore& store = scene.services().settings();
    Ref<SelectTeam> a = teams.teamA, b = teams.teamB;
    auto keepPairing = [&store, a, b] {
        kept::keepPicked(store, {a->finalTeamIndex, b->finalTeamIndex});
    };
    for (const char* step :
         {menu::kTeamANext, menu::kTeamAPrevious, menu::kTeamBNext, menu::kTeamBPrevious})
        scene.find(step)->getComponent<Button>()->onClick.add(keepPairing);
    if (keepNow) keepPairing();

    // The slots hold the squad of the team they were last made ready for.
    Ref<FinalSquad> slots = squad;
    auto keepSquad = [&store, slots] {
        const auto filled =
            static_cast<std::size_t>(std::clamp(FinalSquad::INDEX, 0, rules::kSquad));
        kept::keepSquad(store, slots->currentIndex,
                        std::span<const int>(slots->playerFinalTeam).first(filled));
    };
    for (int i = 0; i < menu::kRosterEntries; ++i)
        for (const char* prefix : {menu::kAddPrefix, menu::kRemovePrefix})
            scene.find(prefix + std::to_string(i))->getComponent<Button>()->onClick.add(keepSquad);
}

// The way back from a page: the page and its own back button.
struct BackStep {
    Ref<GameObject> page;
    Ref<Button> back;
};

// The back key steps back a page (the squad, how to play and the replays
// to the teams, the toss to the squad) as the page's own back button does;
// on the first pages it leaves the game, once the player says so; back
// again, or Stay, and the menu goes on.
void backKeySteps(Scene& scene, SavePlayerPefData& saver, const std::vector<BackStep>& steps) {
    ui::Confirm ask =
        ui::confirmPanel(scene, menu::kQuitGamePanel, "Quit the game?", nullptr, "Quit", "Stay");
    auto& backKey = scene.createObject("Menu Back Key").addComponent<KeyHook>();
    backKey.keys = {kBackKey};
    Ref<GameObject> asking = ask.panel;
    Ref<SavePlayerPefData> quit = saver;
    backKey.onPressed.add([asking, steps] {
        if (asking->activeSelf()) {
            asking->setActive(false);
            return;
        }
        for (const BackStep& step : steps) {
            if (step.page->activeInHierarchy() && step.back->clickable()) {
                step.back->click();
                return;
            }
        }
        asking->setActive(true);
    });
    ask.no.onClick.add([asking] { asking->setActive(false); });
    ask.yes.onClick.add([quit] { quit->Quit(); });
}

}  // namespace

void buildMenuScene(Scene& scene) {
    backdrop(scene);
    StartVideoPage start = buildStartVideoPage(scene);
    TeamsPage teams = buildTeamsPage(scene);
    HowToPlayPage howToPlay = buildHowToPlayPage(scene);
    ReplaysPage replays = buildReplaysPage(scene, teams.page.root);
    SquadPage squad = buildSquadPage(scene, teams.teamA);
    TossPage toss = buildTossPage(scene, teams.teamA, teams.teamB);

    GameObject& handOver = scene.createObject("Hand Over");
    auto& saver = handOver.addComponent<SavePlayerPefData>();
    saver.teamA = teams.teamA;
    saver.teamB = teams.teamB;
    saver.finalTeam = squad.squad;
    saver.toss = toss.toss;
    auto& change = handOver.addComponent<SceneChange>();
    change.changeType = SceneChange::ChangeType::Trigger;

    // Wiring. The start video hands over to the teams page when it has run
    // or is skipped; how to play opens from the teams page and goes back to it.
    Ref<StartVideoController> startVideo = start.controller;
    start.controller.nextElement = {teams.page.root};
    start.skip.onClick.add([startVideo] { startVideo->Skip(); });
    Ref<GameObject> teamsPage = teams.page.root, squadPage = squad.page.root,
                    tossPage = toss.page.root, rules = howToPlay.page.root;
    teams.howToPlay.onClick.add([teamsPage, rules] { showInstead(*teamsPage, *rules); });
    howToPlay.close.onClick.add([rules, teamsPage] { showInstead(*rules, *teamsPage); });
    wireReplays(scene, replays, teamsPage);
    // The video greets a player who has just opened the game; one back
    // from a match goes straight on to the teams, on the pairing last
    // played, or after Next match to the toss of the next.
    const std::optional<int> from = scene.services().scenes().previousIndex();
    const bool fromAMatch = from && *from != kIntroScene;
    const bool nextMatch = openOnThePairing(scene, teams, squad.squad);
    if (fromAMatch || nextMatch) {
        start.controller.gameObject().setActive(false);
        showInstead(start.root, nextMatch ? toss.page.root : teams.page.root);
    }

    // The squad follows the teams only once the two differ; each
    // entry to the squad page makes the slots ready for the picked team.
    Ref<SelectTeam> a = teams.teamA, b = teams.teamB;
    Ref<Button> toSquad = teams.toSquad;
    auto followTeams = [a, b, toSquad] {
        toSquad->setInteractable(a->finalTeamIndex != b->finalTeamIndex);
    };
    followTeams();
    for (const char* step :
         {menu::kTeamANext, menu::kTeamAPrevious, menu::kTeamBNext, menu::kTeamBPrevious})
        scene.find(step)->getComponent<Button>()->onClick.add(followTeams);

    Ref<FinalSquad> slots = squad.squad;
    // The slots are made ready before the page shows, so that a kept squad
    // it brings back is not cleared.
    teams.toSquad.onClick.add([teamsPage, squadPage, slots] {
        slots->ResetSmallProfiles();
        showInstead(*teamsPage, *squadPage);
    });
    squad.back.onClick.add([squadPage, teamsPage] { showInstead(*squadPage, *teamsPage); });
    squad.done.onClick.add([squadPage, tossPage] { showInstead(*squadPage, *tossPage); });
    toss.back.onClick.add([tossPage, squadPage] { showInstead(*tossPage, *squadPage); });
    keepAsChanged(scene, teams, squad.squad, nextMatch);

    // Play hands the set-up over and loads the match; one press, one load.
    Ref<SavePlayerPefData> save = saver;
    Ref<SceneChange> load = change;
    Ref<Button> play = toss.play;
    toss.play.onClick.add([save, load, play] {
        play->setInteractable(false);
        save->SaveData();
        load->Change(kMatchScene);
    });
    backKeySteps(scene, saver,
                 {{squadPage, squad.back},
                  {rules, howToPlay.close},
                  {tossPage, toss.back},
                  {replays.page.root, replays.close}});
    clickOnEveryButton(scene);
    scene.createObject("Menu Layout").addComponent<FitMenuToScreen>().Fit();
}

}  // namespace kr
