/*
 * Plays raids and defences as a novice would, reading the screen through view_ and answering with
 * pointer and key input. Each update first runs the delayed actions that have come due, then looks
 * at the screens between turns, the raid and the defence. A joystick area showing on the screen is
 * what starts a raid or defence, and its absence ends it and resets that state. Reactions are
 * queued in later_ and run in a later update, so they check again that their raid or defence is
 * still on. Whims and errors are drawn from own_, seeded once in onBegin, which must run before
 * anything else here.
 */
#include "selfplay/NoviceAutoplay.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "content/RuleNumbers.h"
#include "platform/core/PortableMath.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/time/Time.h"
#include "scenes/match/MatchScene.h"

namespace kr {

namespace {
// Two finger numbers, so that a tap can be pressed and released while the stick is still held.
constexpr int kStickFinger = 1;  // the thumb on a stick
constexpr int kTapFinger = 2;    // the other, for taps
constexpr float kDegrees = 57.29578f;
constexpr float kBonusSide = 3.6f;  // metres from the middle, along a side for the bonus line

std::string defender(int i) {
    return "Enemy " + std::to_string(i);
}
std::string ownDefender(int i) {
    return "Player " + std::to_string(i);
}
// How far apart two spots on the court look to him: across the court as
// they are, along it shorter, as the picture from behind his team
// foreshortens the far half.
float seenApart(Vector3 a, Vector3 b, float depthSeen) {
    // Only the z difference is scaled. Were depthSeen 0.5, a defender 2 metres further along the
    // court would count as 1 metre away, the same as one standing 1 metre to the side.
    const float x = a.x - b.x;
    const float z = (a.z - b.z) * depthSeen;
    return std::sqrt(x * x + z * z);
}
}  // namespace

void NoviceAutoplay::onBegin() {
    view_.emplace(gameObject().scene());
    // His own chance, drawn once from the game's: his whims move no other draw of the match.
    own_.setSeed(static_cast<std::uint64_t>(random().range(0, 1 << 30)));
}

float NoviceAutoplay::now() const {
    return static_cast<float>(time().gameTime());
}

float NoviceAutoplay::reaction() {
    // With the default tuning this gives 0.2 to 0.4 seconds, and in about a fifth of cases 0.3 to
    // 0.7 more, so 1.1 at the longest.
    float r = own_.range(tuning.reactMin, tuning.reactMax);
    if (own_.range(0, 100) < tuning.hesitatePercent)
        r += own_.range(tuning.hesitateMin, tuning.hesitateMax);
    return r;
}

void NoviceAutoplay::later(float delay, std::function<void()> act) {
    later_.push_back({now() + delay, std::move(act)});
}

void NoviceAutoplay::runDue() {
    // Due actions are moved out before any is run, because an action may call later, and growing
    // later_ during the walk would invalidate the iterator. Whatever they queue waits for the next
    // update, even with no delay.
    std::vector<Later> due;
    const float t = now();
    for (auto it = later_.begin(); it != later_.end();)
        if (it->at <= t) {
            due.push_back(std::move(*it));
            it = later_.erase(it);
        } else {
            ++it;
        }
    for (Later& l : due) l.act();
}

void NoviceAutoplay::tap(Vector2 at, int finger) {
    // A random direction and distance put the tap within tapError of the spot. The release uses
    // the same point, so the finger does not drag, and it depends on no raid state, so the finger
    // is lifted even if the screen has changed.
    const float a = own_.range(0.0f, 6.2831853f), r = own_.range(0.0f, tuning.tapError);
    const Vector2 p = at + Vector2{r * math::cos(a), r * math::sin(a)};
    input().pressPointer(finger, p);
    later(0.06f, [this, p, finger] { input().releasePointer(finger, p); });
}

// A tap on a figure's body, where he judges it stands.
void NoviceAutoplay::tapBody(const std::string& figure) {
    // The point lies 1 metre above the judged feet. The error of courtOf and that of tap add up,
    // and a figure that cannot be placed gets no tap.
    if (const auto at = courtOf(figure))
        if (const auto body = view_->onScreen(*at + Vector3{0, 1.0f, 0})) tap(*body, kTapFinger);
}

void NoviceAutoplay::onUpdate() {
    if (!view_) return;
    runDue();
    betweenTurns();
    raid();
    defend();
}

// A readyAt below zero means no look has begun. The first update that shows the control sets the
// time, hiding it clears the time, and so does the tap: a control that stays up is tapped again
// after a fresh look.
void NoviceAutoplay::pressWhenShown(const std::string& control, float& readyAt) {
    const auto at = view_->control(control);
    if (!at) {
        readyAt = -1;
        return;
    }
    if (readyAt < 0) readyAt = now() + own_.range(tuning.lookMin, tuning.lookMax);
    if (now() < readyAt) return;
    readyAt = -1;
    tap(*at, kTapFinger);
}

// The screens between raids: a raider picked from the line-up and Raid!,
// Defend!, the second half, and a celebration skipped once he has seen a
// little of it.
void NoviceAutoplay::betweenTurns() {
    if (const auto go = view_->control("Go Raid")) {
        if (raidReadyAt_ < 0) raidReadyAt_ = now() + own_.range(tuning.lookMin, tuning.lookMax);
        if (now() >= raidReadyAt_) {
            // Two taps with a pause between them: first a line-up figure from 1 to kSquad, then,
            // after half a look, the button itself. If the button goes away, both steps start
            // over.
            if (!pickedRaider_) {
                const std::string model =
                    "Line-up A " + std::to_string(own_.range(1, rules::kSquad + 1));
                tapBody(model);
                pickedRaider_ = true;
                raidReadyAt_ = now() + own_.range(tuning.lookMin, tuning.lookMax) / 2;
            } else {
                tap(*go, kTapFinger);
                raidReadyAt_ = -1;
                pickedRaider_ = false;
            }
        }
    } else {
        raidReadyAt_ = -1;
        pickedRaider_ = false;
    }
    pressWhenShown("Go Defend", defendReadyAt_);
    pressWhenShown(kHalfTimeNextButton, halfReadyAt_);
    pressWhenShown(kTieBreakButton, tieBreakReadyAt_);
    pressWhenShown("Skip Celebration", skipReadyAt_);
}

std::optional<Vector3> NoviceAutoplay::courtOf(const std::string& figure) {
    const auto feet = view_->figure(figure);
    if (!feet) return std::nullopt;
    auto ground = view_->court(*feet);
    if (!ground) return std::nullopt;
    // The error is drawn anew on each call, so two looks at a figure standing still give slightly
    // different spots. This draw is why the method cannot be const.
    ground->x += own_.range(-tuning.misjudge, tuning.misjudge);
    ground->z += own_.range(-tuning.misjudge, tuning.misjudge);
    return ground;
}

// A ring drawn white is a defender he has touched; red, or amber beating,
// one coming for him.
bool NoviceAutoplay::touched(const std::string& d) const {
    const auto ring = view_->paint(d + " Ring");
    return ring && ring->color.r > 0.85f && ring->color.g > 0.85f && ring->color.b > 0.85f;
}

bool NoviceAutoplay::comesForHim(const std::string& d) const {
    const auto ring = view_->paint(d + " Ring");
    // White is ruled out first, since a touched defender's ring could otherwise pass on its scale
    // alone.
    if (!ring || touched(d)) return false;
    const bool red = ring->color.r > 0.8f && ring->color.g < 0.5f;
    return red || ring->scale > 1.02f;
}

void NoviceAutoplay::raid() {
    const auto stick = view_->area("Raid Joystick");
    if (!stick) {
        // The finger has to be lifted before the state is cleared, since stickDown is the only
        // record that it is held.
        if (raid_.stickDown) input().releasePointer(kStickFinger, {0, 0});
        raid_ = {};
        return;
    }
    if (!raid_.on) beginRaid();
    // Time is checked before steering, and headHome makes the next look due at once, so he turns
    // round in this same update.
    if (raid_.going != Going::Home && now() - raid_.began > tuning.giveUpSeconds) headHome();
    watchForDanger();
    tryTouch();
    if (now() >= raid_.nextLook) steer();
}

void NoviceAutoplay::beginRaid() {
    raid_ = {};
    raid_.on = true;
    raid_.began = now();
    raid_.nextLook = now() + reaction();
    raid_.going = own_.range(0, 100) < tuning.bonusPercent ? Going::ForBonus : Going::In;
    raid_.wanted = own_.range(0, 100) < tuning.greedyPercent ? 2 : 1;
    raid_.overruns = own_.range(0, 100) < tuning.overrunPercent;
    // Drawn once for the whole raid. Drawn at each update instead, a missed defender would soon be
    // noticed after all.
    for (int i = 1; i <= rules::kSquad; ++i)
        if (own_.range(0, 100) < tuning.missDangerPercent) raid_.unseen.insert(defender(i));
    raid_.target = pickTarget();
}

// One of the two defenders nearest him that he has not touched.
std::string NoviceAutoplay::pickTarget() {
    const auto me = courtOf("Raider");
    if (!me) return {};
    std::vector<std::pair<float, std::string>> near;
    for (int i = 1; i <= rules::kSquad; ++i)
        if (const auto at = courtOf(defender(i)); at && !touched(defender(i)))
            near.emplace_back(seenApart(*at, *me, tuning.depthSeen), defender(i));
    if (near.empty()) return {};
    // Pairs sort by distance first, so the pick is 0 or 1, the nearest or the second nearest, and
    // 0 when only one is left. An empty name means no target.
    std::sort(near.begin(), near.end());
    const int pick = own_.range(0, std::min<int>(2, static_cast<int>(near.size())));
    return near[static_cast<std::size_t>(pick)].second;
}

void NoviceAutoplay::headHome() {
    raid_.going = Going::Home;
    raid_.nextLook = now();
}

void NoviceAutoplay::watchForDanger() {
    if (raid_.homeCalled || raid_.going == Going::Home) return;
    const auto me = courtOf("Raider");
    if (!me) return;
    for (int i = 1; i <= rules::kSquad; ++i) {
        const std::string d = defender(i);
        if (raid_.unseen.count(d) || !comesForHim(d)) continue;
        const auto at = courtOf(d);
        if (!at || seenApart(*at, *me, tuning.depthSeen) > tuning.dangerReach) continue;
        // Set when the reaction is queued, so that one alarm is raised in a raid. Until the delay
        // has passed he carries on as before.
        raid_.homeCalled = true;
        later(reaction(), [this] {
            if (raid_.on) headHome();
        });
        return;
    }
}

void NoviceAutoplay::tryTouch() {
    if (raid_.going != Going::In || raid_.touching || raid_.target.empty()) return;
    const auto me = courtOf("Raider");
    const auto it = courtOf(raid_.target);
    if (!me || !it || seenApart(*me, *it, tuning.depthSeen) > tuning.touchReach) return;
    // Blocks further touches until the check below has run, 0.9 seconds after the move is made.
    raid_.touching = true;
    // Copied, because steer may change raid_.target before the delayed touch and its check are
    // run.
    const std::string target = raid_.target;
    later(reaction(), [this, target] {
        if (!raid_.on) return;
        if (own_.range(0, 100) < tuning.tapTouchPercent) {
            tapBody(target);
        } else {
            const Key key = own_.range(0, 100) < tuning.kickPercent ? Key::L : Key::H;
            input().pressKey(key);
            later(0.08f, [this, key] { input().releaseKey(key); });
        }
        // He looks whether it counted once the move has played.
        later(0.9f, [this, target] {
            if (!raid_.on) return;
            raid_.touching = false;
            if (!touched(target)) return;  // missed: he tries again when near
            // With wanted at 2, the first touch counts 1 and a new target is picked; the second
            // sends him home.
            if (++raid_.touches >= raid_.wanted) return headHome();
            raid_.target = pickTarget();
            if (raid_.target.empty()) headHome();
        });
    });
}

// Where he means to go, as he sees the court, and the stick dragged that
// way on the screen, a little off.
void NoviceAutoplay::steer() {
    // Set before the early returns, so a look that finds nothing also waits its turn.
    raid_.nextLook = now() + own_.range(tuning.reaimMin, tuning.reaimMax);
    const auto stick = view_->area("Raid Joystick");
    const auto me = courtOf("Raider");
    if (!stick || !me) return;
    std::optional<Vector3> goal;
    const GameObject* centre = gameObject().scene().find("Centre Line");
    const GameObject* bonus = gameObject().scene().find("Bonus");
    // Home is 1.5 past the centre line towards lower z, so that he crosses it and does not stop on
    // it.
    const float homeZ = (centre ? centre->transform().position().z : 0) - 1.5f;
    if (raid_.going == Going::ForBonus && bonus) {
        const float line = bonus->transform().position().z;
        // The goal lies 0.4 past the line but 0.2 is enough to count, so he turns to a defender
        // before he reaches the goal. The change takes effect in this same look, through the next
        // block.
        if (me->z > line + 0.2f)
            raid_.going = Going::In;
        else
            goal = Vector3{me->x < 0 ? -kBonusSide : kBonusSide, 0, line + 0.4f};
    }
    if (raid_.going == Going::In) {
        if (raid_.target.empty() || touched(raid_.target)) raid_.target = pickTarget();
        goal = raid_.target.empty() ? std::nullopt : courtOf(raid_.target);
        // headHome changes going, so the block below supplies the goal that is missing here.
        if (!goal) headHome();
    }
    // He drifts towards the middle on the way: from x 2 he aims at 1.4.
    if (raid_.going == Going::Home) goal = Vector3{me->x * 0.7f, 0, homeZ};
    const auto from = view_->onScreen(*me);
    const auto to = view_->onScreen(*goal);
    if (!from || !to) return;
    Vector2 way = *to - *from;
    // Under one screen unit there is no direction worth taking, and the stick stays as it was.
    if (way.length() < 1) return;
    const float off = own_.range(-tuning.aimErrorDegrees, tuning.aimErrorDegrees) / kDegrees;
    const float angle = math::atan2(way.y, way.x) + off;
    // On a stick of radius 100 the thumb goes 70 to 100 out with the default tuning, or 40 once he
    // is close to his target and does not overrun.
    float reach = stick->radius * own_.range(tuning.throwMin, tuning.throwMax);
    if (raid_.going == Going::In && !raid_.overruns &&
        seenApart(*me, *goal, tuning.depthSeen) < tuning.carefulReach)
        reach = stick->radius * tuning.carefulThrow;  // near him now: a careful step
    const Vector2 thumb = stick->centre + Vector2{math::cos(angle), math::sin(angle)} * reach;
    // The finger goes down at the centre once in a raid; after that it is only moved.
    if (!raid_.stickDown) {
        input().pressPointer(kStickFinger, stick->centre);
        raid_.stickDown = true;
    }
    input().movePointer(kStickFinger, thumb);
}

void NoviceAutoplay::defend() {
    const auto stick = view_->area("Defence Joystick");
    if (!stick) {
        if (defence_.stickDown) input().releasePointer(kStickFinger, {0, 0});
        defence_ = {};
        return;
    }
    if (!defence_.on) {
        defence_.on = true;
        // Being asleep stops the taps on marked defenders but not the walk, which is drawn
        // separately.
        defence_.asleep = own_.range(0, 100) < tuning.asleepPercent;
        if (own_.range(0, 100) < tuning.walkLinePercent) {
            // Towards the side the raider comes from, for a moment.
            later(own_.range(0.5f, 1.5f), [this] {
                const auto area = view_->area("Defence Joystick");
                const auto raider = view_->figure("Computer Raider");
                if (!defence_.on || !area || !raider) return;
                // Left only if the raider is more than 400 screen units left of the stick's
                // centre: with the centre at 900, a raider at 450 gives left and one at 600 gives
                // right.
                const float side = raider->x < area->centre.x - 400 ? -1.0f : 1.0f;
                input().pressPointer(kStickFinger, area->centre);
                input().movePointer(kStickFinger,
                                    area->centre + Vector2{side * 0.8f, -0.3f} * area->radius);
                defence_.stickDown = true;
                later(own_.range(0.4f, 0.9f), [this, area] {
                    // If the defence ended meanwhile, the finger has already been lifted and
                    // stickDown cleared, so it is not released twice.
                    if (!defence_.stickDown) return;
                    input().releasePointer(kStickFinger, area->centre);
                    defence_.stickDown = false;
                });
            });
        }
    }
    for (int i = 1; i <= rules::kSquad; ++i)  // a marker gone and back is seen anew
        if (!view_->shows(ownDefender(i) + " Marker")) defence_.seen.erase(ownDefender(i));
    if (defence_.asleep || now() < defence_.busyUntil) return;
    for (int i = 1; i <= rules::kSquad; ++i) {
        const std::string d = ownDefender(i);
        if (defence_.seen.count(d) || !view_->shows(d + " Marker")) continue;
        // Noted at once, so that one showing of a marker leads to one tap.
        defence_.seen.insert(d);
        const float delay = own_.range(tuning.markTapMin, tuning.markTapMax) +
                            (own_.range(0, 100) < tuning.hesitatePercent
                                 ? own_.range(tuning.hesitateMin, tuning.hesitateMax)
                                 : 0.0f);
        // Other markers wait until this tap is over. Seen at 10 with a delay of 0.8, the tap falls
        // at 10.8 and the next marker is considered from 11.1.
        defence_.busyUntil = now() + delay + 0.3f;
        later(delay, [this, d] {
            if (!defence_.on || !view_->shows(d + " Marker")) return;
            tapBody(d);
        });
        return;
    }
}

}  // namespace kr
