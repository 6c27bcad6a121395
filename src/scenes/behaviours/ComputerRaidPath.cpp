#include "scenes/behaviours/ComputerRaidPath.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/core/PortableMath.h"
#include "platform/core/Random.h"
#include "platform/time/Time.h"

namespace kr {

namespace {
constexpr float kSideLimit = 4.6f;    // metres from the middle: stays inside the side lines
constexpr float kHomeZ = 1.4f;        // back in its own half, clear of the centre line
constexpr float kPointZ = -4.05f;     // just over team A's point line
constexpr float kBonusZ = -5.05f;     // just over team A's bonus line
constexpr float kTouchWithin = 0.5f;  // close enough that the two bodies touch
}  // namespace

void ComputerRaidPath::onEnabled() {
    planRaid();
}

void ComputerRaidPath::planRaid() {
    route_.clear();
    next_ = 0;
    const float x = random().range(-2.5f, 2.5f);
    route_.push_back({{x, 0, -1.0f}, {}, 0.4f});  // over the centre line
    const int draw = random().range(0, 100);
    const int emptyUpTo = mix.empty, pointLineUpTo = emptyUpTo + mix.pointLine,
              bonusUpTo = pointLineUpTo + mix.bonus, oneUpTo = bonusUpTo + mix.oneDefender;
    if (draw < emptyUpTo) {  // an empty raid: in and back
        route_.push_back({{x * 0.8f, 0, random().range(-2.6f, -1.6f)}, {}, 0.4f});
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
    route_.push_back({{x * 0.5f, 0, kHomeZ}, {}, 0.4f});
}

void ComputerRaidPath::chaseDefenders(int count) {
    std::vector<Ref<GameObject>> onCourt;
    for (const Ref<GameObject>& d : defenders)
        if (d && d->activeInHierarchy()) onCourt.push_back(d);
    for (int i = 0; i < count && !onCourt.empty(); ++i) {
        const auto pick =
            static_cast<std::size_t>(random().range(0, static_cast<int>(onCourt.size())));
        route_.push_back({{}, onCourt[pick], kTouchWithin});
        onCourt.erase(onCourt.begin() + static_cast<std::ptrdiff_t>(pick));
    }
}

Vector3 ComputerRaidPath::aimOf(const Waypoint& w) const {
    if (!w.chase) return w.point;
    return w.chase->transform().position();
}

void ComputerRaidPath::onAnimatorMove(Animator& animator) {
    if (!animator.isInState("Raid") || next_ >= route_.size()) return;
    const float step = animator.deltaPosition().length();
    Vector3 here = transform().position();
    Vector3 to = aimOf(route_[next_]) - here;
    to.y = 0;
    if (to.length() < route_[next_].within) {
        ++next_;
        return;
    }
    // Turn towards the aim at a runner's rate, then walk along the facing.
    const float want = math::atan2(to.x, to.z) * 57.29578f;
    const float have = transform().eulerAngles().y;
    float turn = std::remainder(want - have, 360.0f);
    const float most = mix.turnRate * time().deltaTime();
    turn = std::clamp(turn, -most, most);
    transform().setRotation(Quaternion::euler({0, have + turn, 0}));
    here += transform().forward() * step;
    here.x = std::clamp(here.x, -kSideLimit, kSideLimit);
    transform().setPosition(here);
}

}  // namespace kr
