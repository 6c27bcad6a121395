/*
 * Plays the player's side by polling, on each update, which of the match's panels are active and
 * acting on what it finds. onBegin gathers the references; onUpdate then presses the go controls,
 * and on the frame a raid or a defence starts it draws that turn's random choices, which steer()
 * or defend() carries out frame by frame. Timed presses go through pressWhenReady(), whose
 * deadlines live in members where -1 means no wait has begun.
 */
#include "selfplay/Autoplay.h"

#include <algorithm>

#include "defence/TeamADefendPlayer.h"
#include "match/GameManager.h"
#include "match/PlayerSelection.h"
#include "platform/core/Random.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "raid/Identy.h"
#include "raid/PlayerController.h"
#include "raid/RaidSelection.h"
#include "raid/RaidSelectionPlayer.h"

namespace kr {

namespace {
constexpr float kHomeZ = -1.2f;  // back in team A's half
constexpr float kDeep = 4.95f;   // over team B's bonus line

// Index 0 is the go control for the raider's choice, 1 the one for the defence. A short list or an
// empty entry gives null, so callers test the result.
Button* goButton(const PlayerSelection& turns, std::size_t i) {
    if (i >= turns.goButtons.size() || !turns.goButtons[i]) return nullptr;
    return turns.goButtons[i]->getComponent<Button>();
}
}  // namespace

float Autoplay::now() const {
    return static_cast<float>(time().gameTime());
}

void Autoplay::onBegin() {
    Scene& scene = gameObject().scene();
    turns_ = scene.findComponent<PlayerSelection>();
    raider_ = scene.findComponent<PlayerController>();
    if (raider_) stick_ = raider_->joystick;
    for (TeamADefendPlayer* d : scene.findComponents<TeamADefendPlayer>()) defenders_.push_back(*d);
}

void Autoplay::onUpdate() {
    if (!turns_) return;
    PlayerSelection& turns = *turns_;
    if (turns.raider && turns.raider->activeInHierarchy()) chooseRaider();
    if (turns.defend && turns.defend->activeInHierarchy())
        if (Button* go = goButton(turns, 1)) pressWhenReady(*go, defendReadyAt_);

    const bool raiding = turns.playerRaid && turns.playerRaid->activeInHierarchy();
    // Comparing with the last frame's flag makes the plan once per raid. On the frame the raid
    // ends the stick is let go, since steer() no longer runs to change the value it last held.
    if (raiding && !raiding_) planRaid();
    if (!raiding && raiding_ && stick_) stick_->endDrag();
    raiding_ = raiding;
    if (raiding) steer();

    // Half time, and full time before a tie-break: on to what follows.
    if (turns.gameManager)
        for (const Ref<GameObject>& panel :
             {turns.gameManager->firstHalfUI, turns.gameManager->tieBreakUI})
            if (panel && panel->activeInHierarchy())
                if (Button* next = panel->getComponentInChildren<Button>())
                    pressWhenReady(*next, halfTimeReadyAt_);

    const bool defending = turns.playerDefend && turns.playerDefend->activeInHierarchy();
    if (defending && !defending_) {
        // The upper bound is exclusive, as the index draws below rely on, so 40 makes 40 of the
        // 100 possible rolls a sleepy defence. It is drawn once and holds until the next defence.
        asleep_ = random().range(0, 100) < tuning.asleepPercent;
        // A deadline left from an earlier defence would already be past and bring a tap with no
        // reaction time.
        tapAt_.clear();
    }
    defending_ = defending;
    if (defending) defend();
}

// Needs calling every frame. The first call with the control clickable only sets the deadline:
// with thinkSeconds 0.6, a control seen at 10.0 is pressed on the first frame at or after 10.6.
// `readyAt` is the caller's member, cleared again before the click so the next press gets its own
// wait.
bool Autoplay::pressWhenReady(Button& button, float& readyAt) {
    if (!button.clickable()) {
        readyAt = -1;  // a person looks again once the control is back
        return false;
    }
    if (readyAt < 0) readyAt = now() + tuning.thinkSeconds;
    if (now() < readyAt) return false;
    readyAt = -1;
    gameObject().scene().call(*this, "press", [&] { button.click(); });
    return true;
}

void Autoplay::chooseRaider() {
    Button* go = goButton(*turns_, 0);
    if (!go || !raider_ || !raider_->own.lineUp) return;
    if (!go->clickable()) {
        choiceReadyAt_ = -1;  // looks the line-up over again once it can go
        return;
    }
    // No wait running means this is the first look, so the tap happens once; pressWhenReady()
    // below starts the wait in the same pass. With nobody left in, go is still pressed when the
    // wait is over.
    if (choiceReadyAt_ < 0) {
        // Look over the line-up, tap one still in, then go.
        std::vector<RaidSelectionPlayer*> in;
        for (const Ref<GameObject>& m : raider_->own.lineUp->players)
            if (auto* pick = m->getComponent<RaidSelectionPlayer>(); pick && !pick->isPlayerOut)
                in.push_back(pick);
        if (!in.empty()) {
            RaidSelectionPlayer& pick =
                *in[static_cast<std::size_t>(random().range(0, static_cast<int>(in.size())))];
            gameObject().scene().call(pick, "tap", [&] { pick.onTapped(); });
        }
    }
    pressWhenReady(*go, choiceReadyAt_);
}

void Autoplay::planRaid() {
    plan_ = {};
    plan_.startedAt = now();
    std::vector<Ref<GameObject>> onCourt;
    for (const Ref<GameObject>& d : raider_->players)
        if (d && d->activeInHierarchy()) onCourt.push_back(d);
    // One roll splits three ways: with 20 and 50, 0 to 19 gives no target, 20 to 69 one, and 70 to
    // 99 two.
    const int roll = random().range(0, 100);
    const int wanted = roll < tuning.noTargetPercent                             ? 0
                       : roll < tuning.noTargetPercent + tuning.oneTargetPercent ? 1
                                                                                 : 2;
    // Each pick leaves the list, so no defender is chosen twice, and a court with fewer than
    // wanted ends the loop early.
    for (int i = 0; i < wanted && !onCourt.empty(); ++i) {
        const auto at =
            static_cast<std::size_t>(random().range(0, static_cast<int>(onCourt.size())));
        plan_.targets.push_back(onCourt[at]);
        onCourt.erase(onCourt.begin() + static_cast<std::ptrdiff_t>(at));
    }
    plan_.bonus = random().range(0, 100) < tuning.bonusPercent;
    // Most raids turn for home in time; some stay too long.
    plan_.lingerUntil = random().range(0, 100) < tuning.lingerPercent
                            ? random().range(tuning.lingerMin, tuning.lingerMax)
                            : random().range(tuning.turnMin, tuning.turnMax);
}

void Autoplay::steer() {
    if (!stick_ || !raider_) return;
    const Vector3 here = raider_->transform().position();
    Vector3 aim{here.x, 0, 1.0f};  // first, over the centre line
    // Being homeward is a latch: once set, targets and bonus are ignored until planRaid() makes a
    // new plan.
    if (here.z > 0.6f && !plan_.homeward) {
        // Passes over targets already touched or gone from the court. `next` only moves forward,
        // so a target passed over is not tried again.
        while (plan_.next < plan_.targets.size() &&
               (!plan_.targets[plan_.next]->activeInHierarchy() ||
                plan_.targets[plan_.next]->getComponent<Identy>()->isTouched))
            ++plan_.next;
        if (plan_.next < plan_.targets.size()) {
            aim = plan_.targets[plan_.next]->transform().position();
        } else if (plan_.bonus && here.z < kDeep) {
            // Aims 0.3 beyond the line, on the side he is already on, so he crosses it before the
            // aim counts as reached.
            aim = {here.x > 0 ? 4.3f : -4.3f, 0, kDeep + 0.3f};
        } else {
            // The clock is read only once targets and bonus are done, so a raider still chasing
            // does not turn back however late it is. Until then he drifts towards the middle at
            // the same depth.
            plan_.homeward = now() - plan_.startedAt > plan_.lingerUntil;
            aim = {here.x * 0.8f, 0, here.z};
        }
    }
    if (plan_.homeward) aim = {here.x * 0.7f, 0, kHomeZ};
    Vector3 to = aim - here;
    to.y = 0;
    const float length = to.length();
    if (length < 0.05f) {
        stick_->holdValue({0.05f, 0});  // never quite still: a still raider draws a defender
        return;
    }
    // Dividing by the length gives a full push whatever the distance: an offset of (3, 4) becomes
    // (0.6, 0.8). The test above also keeps the divisor from being zero.
    stick_->holdValue({to.x / length, to.z / length});
}

void Autoplay::defend() {
    if (asleep_) return;
    for (const Ref<TeamADefendPlayer>& d : defenders_) {
        if (!d || !d->isActiveAndEnabled() || d->isHoldPressed) continue;
        const auto found = tapAt_.find(d.get());
        if (!d->canCatch) {
            // A defender who can no longer catch loses his deadline and gets a fresh reaction time
            // later, unless he was touched, in which case it is kept.
            if (found != tapAt_.end() && !d->GotTouched) tapAt_.erase(found);
            continue;
        }
        if (found == tapAt_.end()) {
            tapAt_[d.get()] = now() + random().range(tuning.reactionMin, tuning.reactionMax);
            continue;
        }
        if (now() < found->second) continue;
        TeamADefendPlayer& defender = *d;
        gameObject().scene().call(defender, "tap", [&] { defender.onTapped(); });
        return;  // one tap at a time, like a thumb
    }
}

}  // namespace kr
