#include "defence/HoldOnIdle.h"

#include "defence/Zones.h"
#include "platform/time/Time.h"
#include "platform/ui/Joystick.h"
#include "raid/LookAt.h"
#include "raid/PlayerController.h"

namespace kr {

namespace {
constexpr float kRestSquared = 1e-10f;  // x*x + y*y below this: the joystick is at rest
constexpr float kIdleDelay = 2.0f;      // seconds of game time standing still
}  // namespace

void HoldOnIdle::onTriggerStay(Collider& other) {
    if (!isTheRaider(other)) return;
    const Vector2 v = joystick->value();
    if (!(v.x * v.x + v.y * v.y < kRestSquared)) {
        timerDuration = 0;
        return;
    }
    if (timerDuration <= kIdleDelay) {
        timerDuration += time().deltaTime();
        return;
    }
    if (canHoldMe || requireComponent<PlayerController>(other.gameObject()).isCatched) return;
    GameObject* picked = GetClosestEnemy(players);
    if (!picked) return;
    closestPlayer = picked;
    requireComponent<LookAt>(*picked).setEnabled(true);
    requireComponent<TeamBNCPController>(*picked).Run();
    canHoldMe = true;
}

void HoldOnIdle::onTriggerExit(Collider&) {
    canHoldMe = false;
    timerDuration = 0;
}

// Despite its name this picks the defender farthest from the zone (local
// positions), the earlier one on a tie; none if all stand at the origin.
GameObject* HoldOnIdle::GetClosestEnemy(const std::vector<Ref<GameObject>>& enemies) const {
    const Vector3 origin = transform().localPosition();
    float best = 0;
    GameObject* result = nullptr;
    for (const Ref<GameObject>& enemy : enemies) {
        const float d = distance(enemy->transform().localPosition(), origin);
        if (d > best) {
            best = d;
            result = enemy.get();
        }
    }
    return result;
}

}  // namespace kr
