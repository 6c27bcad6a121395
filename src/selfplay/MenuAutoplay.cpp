/*
 * Works through the menu's pages by pressing their buttons, at most one tap in an update. onUpdate
 * waits until readyAt_, then hands over to the step for the first page it finds showing, and that
 * step chooses its press from what the controls show at that moment. Progress is mostly read back
 * from the scene; only the two teams, added_ and called_ are remembered between taps. Taps go
 * through press, which sets the next wait.
 */
#include "selfplay/MenuAutoplay.h"

#include <vector>

#include "content/Teams.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "scenes/menu/MenuScene.h"
#include "setup/SelectTeam.h"

namespace kr {

namespace {
constexpr double kLookTime = 0.5;  // seconds a player looks before each tap

// A team drawn at random, other than `taken` when there is one.
int drawTeam(Random& random, std::optional<int> taken) {
    if (!taken) return random.range(0, teamCount());
    // The upper bound of range is left out, so this draws from one team fewer and shifts past the
    // gap. With 8 teams and 3 taken it draws 0 to 6: 2 stays 2, 3 becomes 4 and 6 becomes 7.
    const int team = random.range(0, teamCount() - 1);
    return team >= *taken ? team + 1 : team;
}
}  // namespace

MenuAutoplay::MenuAutoplay(GameObject& owner, std::optional<int> teamA, std::optional<int> teamB)
    : Behaviour(owner), askedA_(teamA), askedB_(teamB) {}

void MenuAutoplay::onBegin() {
    teamA_ = askedA_ ? *askedA_ : drawTeam(random(), askedB_);
    // Comes after teamA_ is settled, because a drawn second team has to leave that one out.
    teamB_ = askedB_ ? *askedB_ : drawTeam(random(), teamA_);
    readyAt_ = time().gameTime() + kLookTime;
}

void MenuAutoplay::onUpdate() {
    if (time().gameTime() < readyAt_) return;
    if (shows(menu::kStartVideoPage))
        skipStartVideo();
    else if (shows(menu::kTeamsPage))
        pickTeams();
    else if (shows(menu::kSquadPage))
        buildSquad();
    else if (shows(menu::kTossPage))
        toss();
}

bool MenuAutoplay::shows(const char* name) const {
    const GameObject* o = gameObject().scene().find(name);
    return o && o->activeInHierarchy();
}

Button* MenuAutoplay::control(const std::string& name) const {
    GameObject* o = gameObject().scene().find(name);
    Button* button = o ? o->getComponent<Button>() : nullptr;
    return button && button->clickable() ? button : nullptr;
}

void MenuAutoplay::press(Button& button) {
    readyAt_ = time().gameTime() + kLookTime;
    gameObject().scene().call(*this, "press", [&] { button.click(); });
}

void MenuAutoplay::skipStartVideo() {
    if (Button* skip = control(menu::kStartVideoSkip)) press(*skip);
}

// Each picker leaves out the other's team: the player's team first, moving
// the computer's picker off it if need be, then the computer's.
void MenuAutoplay::pickTeams() {
    Scene& scene = gameObject().scene();
    SelectTeam* a = scene.find(menu::kTeamAPicker)->getComponent<SelectTeam>();
    SelectTeam* b = scene.find(menu::kTeamBPicker)->getComponent<SelectTeam>();
    if (a->finalTeamIndex != teamA_) {
        // With A bound for 2 while B stands on 2, B steps first; once it is off 2, A can go there.
        if (b->finalTeamIndex == teamA_)
            stepTowards(*b, teamB_, menu::kTeamBNext, menu::kTeamBPrevious);
        else
            stepTowards(*a, teamA_, menu::kTeamANext, menu::kTeamAPrevious);
    } else if (b->finalTeamIndex != teamB_) {
        stepTowards(*b, teamB_, menu::kTeamBNext, menu::kTeamBPrevious);
    } else if (Button* go = control(menu::kToSquad)) {
        press(*go);
    }
}

void MenuAutoplay::stepTowards(SelectTeam& picker, int team, const char* nextName,
                               const char* previousName) {
    // Sprites are named by team number, so the team's place in the list is compared with the place
    // shown: place 4 against index 2 steps next, place 1 steps previous.
    const std::vector<Sprite> list = picker.FinalObjectIndex();
    int at = -1;
    for (std::size_t i = 0; i < list.size(); ++i)
        if (list[i].name == std::to_string(team)) at = static_cast<int>(i);
    Button* next = control(nextName);
    Button* previous = control(previousName);
    // Where the team is out of reach, or the card shows another team at
    // its place (the list moved with the other picker), any step will do.
    const bool forward = at < 0 || at == picker.index ? next != nullptr : at > picker.index;
    if (Button* step = forward ? next : previous) press(*step);
}

void MenuAutoplay::buildSquad() {
    // Removals come before the done button, or a squad kept from before could be accepted as it
    // stands. One entry goes per call.
    for (int p = 0; p < menu::kRosterEntries; ++p)
        if (Button* remove = control(menu::kRemovePrefix + std::to_string(p));
            remove && !added_.contains(p)) {
            press(*remove);
            return;
        }
    if (Button* done = control(menu::kSquadDone)) {
        press(*done);
        return;
    }
    std::vector<int> free;
    for (int p = 0; p < menu::kRosterEntries; ++p)
        if (control(menu::kAddPrefix + std::to_string(p))) free.push_back(p);
    if (free.empty()) return;
    const int pick =
        free[static_cast<std::size_t>(random().range(0, static_cast<int>(free.size())))];
    // Noted before the tap, so that the next pass does not take this entry for a kept one and
    // remove it.
    added_.insert(pick);
    press(*control(menu::kAddPrefix + std::to_string(pick)));
}

void MenuAutoplay::toss() {
    if (Button* play = control(menu::kPlay)) {
        press(*play);
        return;
    }
    Button* go = control(menu::kTossGo);
    if (!go) return;  // the coin is in the air
    // The call and the toss are separate taps: this pass only calls, and a later one presses go.
    if (!called_) {
        called_ = true;
        const char* call = random().range(0, 2) == 0 ? menu::kCallHeads : menu::kCallTails;
        if (Button* choice = control(call)) press(*choice);
        return;
    }
    press(*go);
}

}  // namespace kr
