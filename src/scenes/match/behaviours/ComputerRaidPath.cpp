#include "scenes/match/behaviours/ComputerRaidPath.h"

#include <algorithm>
#include <cmath>

#include "content/CourtGeometry.h"
#include "platform/animation/Animator.h"
#include "platform/core/PortableMath.h"
#include "platform/core/Random.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"
#include "platform/time/Time.h"
#include "raid/Raider.h"

namespace kr {

namespace {
constexpr float kInside = 0.4f;                            // metres inside a side line
constexpr float kOver = 0.3f;                              // metres over a line, the body across it
constexpr float kSideLimit = court::kHalfWidth - kInside;  // stays inside the side lines
constexpr float kHomeZ = 1.4f;  // back in its own half, clear of the centre line
constexpr float kPointZ = -(court::kPointLine + kOver);  // just over team A's point line
constexpr float kBonusZ = -(court::kBonusLine + kOver);  // just over team A's bonus line
// A raider pacing for an opening walks to and fro across the middle of the
// court, turning short at each end, short of where the defenders' markers
// show and far enough from the centre line that his turns do not take him
// back over it.
constexpr float kPaceZ = -1.1f;
constexpr float kPaceHalfWidth = 0.8f;
}  // namespace

void ComputerRaidPath::onEnabled() {
    planRaid();
}

void ComputerRaidPath::planRaid() {
    route_.clear();
    next_ = 0;
    seenRunner_ = -1;
    fleeing_ = quick_ = false;
    const float x = random().range(-2.5f, 2.5f);
    route_.push_back({{x, 0, -1.0f}, {}, 0.4f});  // over the centre line
    const int draw = random().range(0, 100);
    const int emptyUpTo = mix.empty, lingersUpTo = emptyUpTo + mix.lingers,
              pointLineUpTo = lingersUpTo + mix.pointLine, bonusUpTo = pointLineUpTo + mix.bonus,
              oneUpTo = bonusUpTo + mix.oneDefender;
    if (draw < emptyUpTo) {  // an empty raid: in and back
        route_.push_back({{x * 0.8f, 0, random().range(-2.6f, -1.6f)}, {}, 0.4f});
    } else if (draw < lingersUpTo) {  // to and fro just over the line until the clock runs out
        route_.push_back({{x * 0.4f - kPaceHalfWidth, 0, kPaceZ}, {}, 0.4f});
        route_.push_back({{x * 0.4f + kPaceHalfWidth, 0, kPaceZ}, {}, 0.4f, false, true});
        quick_ = true;
    } else if (draw < pointLineUpTo) {  // to the point line
        route_.push_back({{random().range(-3.0f, 3.0f), 0, kPointZ}, {}, 0.4f});
    } else if (draw < bonusUpTo) {  // to the bonus line, along a side
        const float side = random().range(0, 2) == 0 ? -1.0f : 1.0f;
        route_.push_back({{side * 3.9f, 0, kPointZ + 0.3f}, {}, 0.5f});
        route_.push_back({{side * 4.2f, 0, kBonusZ}, {}, 0.4f});
    } else {  // after one defender or two
        chaseDefenders(draw < oneUpTo ? 1 : 2);
        if (random().range(0, mix.pointLineAfterTouchOneIn) == 0)
            route_.push_back({{x, 0, kPointZ}, {}, 0.4f});
    }
    route_.push_back({{x * 0.5f, 0, kHomeZ}, {}, 0.4f, true});
}

void ComputerRaidPath::chaseDefenders(int count) {
    std::vector<Ref<GameObject>> onCourt;
    for (const Ref<GameObject>& d : defenders)
        if (d && d->activeInHierarchy()) onCourt.push_back(d);
    for (int i = 0; i < count && !onCourt.empty(); ++i) {
        const auto pick =
            static_cast<std::size_t>(random().range(0, static_cast<int>(onCourt.size())));
        route_.push_back({{}, onCourt[pick], mix.handReach});
        onCourt.erase(onCourt.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

Vector3 ComputerRaidPath::aimOf(const Waypoint& w) const {
    if (!w.chase) return w.point;
    return w.chase->transform().position();
}

// A defender running at the raider or holding, near enough to matter, sends it home
// once it has reacted: the rest of its route is dropped. (The player's defenders
// hold at once, without a wind-up to see.)
void ComputerRaidPath::watchForRunners() {
    if (fleeing_ || mix.fleeAfter < 0 || transform().position().z > 0) return;
    if (seenRunner_ < 0) {
        for (const Ref<GameObject>& d : defenders) {
            if (!d || !d->activeInHierarchy()) continue;
            const Animator* a = d->getComponent<Animator>();
            if (a && (a->isInState("Run") || a->isInState("Hold")) &&
                distance(d->transform().position(), transform().position()) < mix.fleeReach)
                seenRunner_ = 0;
        }
        return;
    }
    seenRunner_ += time().deltaTime();
    if (seenRunner_ < mix.fleeAfter) return;
    fleeing_ = quick_ = true;
    route_.assign(1, {{0, 0, kHomeZ}, {}, 0.4f, true});
    next_ = 0;
}

// Home through the widest gap between the defenders still ahead of it: up
// to their line, through it, and over the centre line.
void ComputerRaidPath::findTheWayHome() {
    const Vector3 here = transform().position();
    const float gap = homeThroughTheWidestGap();
    float line = 1;  // the nearest defender's depth on the way home; none: no line to pass
    for (const Ref<GameObject>& d : defenders)
        if (d && d->activeInHierarchy() && d->transform().position().z > here.z + 0.3f)
            line = std::min(line, d->transform().position().z);
    std::vector<Waypoint> way;
    if (line < 0) {
        way.push_back({{gap, 0, line - 0.6f}, {}, 0.4f});
        way.push_back({{gap, 0, line + 0.6f}, {}, 0.4f});
    }
    way.push_back({{gap * 0.5f, 0, kHomeZ}, {}, 0.4f});
    route_.erase(route_.begin() + static_cast<std::ptrdiff_t>(next_), route_.end());
    route_.insert(route_.end(), way.begin(), way.end());
}

// Across the court between the side lines, the place on the way home
// farthest from every defender on court: where it gets through.
float ComputerRaidPath::homeThroughTheWidestGap() const {
    const Vector3 here = transform().position();
    float best = here.x, bestRoom = -1;
    for (float x = -kSideLimit + 0.4f; x <= kSideLimit - 0.4f; x += 0.2f) {
        float room = 1e9f;
        for (const Ref<GameObject>& d : defenders)
            if (d && d->activeInHierarchy() && d->transform().position().z > here.z)
                room = std::min(room, std::abs(d->transform().position().x - x));
        room -= 0.15f * std::abs(x - here.x);  // the nearer gap, other things alike
        if (room > bestRoom) {
            bestRoom = room;
            best = x;
        }
    }
    return best;
}

void ComputerRaidPath::onAnimatorMove(Animator& animator) {
    if (!animator.isInState("Raid") || (raider && raider->isCatched)) return;
    watchForRunners();
    if (next_ >= route_.size()) return;
    if (route_[next_].home && mix.homeThroughTheGap) findTheWayHome();
    const float step = animator.deltaPosition().length();
    Vector3 here = transform().position();
    Vector3 to = aimOf(route_[next_]) - here;
    to.y = 0;
    if (to.length() < route_[next_].within) {
        if (GameObject* touched = route_[next_].chase.get()) {
            handTouch(*touched);
            quick_ = true;  // a touch made: away quickly
        }
        // Pacing, from the last of its to-and-fro points back to the first.
        next_ = route_[next_].paceBack ? next_ - 1 : next_ + 1;
        return;
    }
    // Turn towards the aim at a runner's rate, then walk along the facing.
    const float want = math::atan2(to.x, to.z) * 57.29578f;
    const float have = transform().eulerAngles().y;
    float turn = std::remainder(want - have, 360.0f);
    const float most = (quick_ ? mix.fleeTurnRate : mix.turnRate) * time().deltaTime();
    turn = std::clamp(turn, -most, most);
    transform().setRotation(Quaternion::euler({0, have + turn, 0}));
    here += transform().forward() * step;
    here.x = std::clamp(here.x, -kSideLimit, kSideLimit);
    transform().setPosition(here);
}

void ComputerRaidPath::handTouch(GameObject& defender) {
    if (!raider) return;
    auto* mine = raider->gameObject().getComponent<CapsuleCollider>();
    auto* theirs = defender.getComponent<CapsuleCollider>();
    if (mine && theirs)
        raider->onContactBegin(Contact{*mine, *theirs, defender.transform().position(), {}});
}

}  // namespace kr
