/*
 * Matches the touched body's tag against a fixed table and sets one animator trigger on every
 * player of each line. The first matching row wins, and a tag outside the table changes nothing.
 */
#include "presentation/PlayerTest.h"

#include <string_view>

#include "platform/animation/Animator.h"
#include "platform/physics/Contact.h"
#include "platform/scene/Require.h"

namespace kr {

namespace {

// The trigger each line gets for a tag: centre, left, right.
struct Moves {
    std::string_view tag, center, left, right;
};
constexpr Moves kMoves[] = {
    {"CenterF", "Back", "Front", "Front"},
    {"Right", "Front", "Front", "Back"},
    {"Left", "Front", "Back", "Front"},
    {"End", "Idle", "Idle", "Idle"},
};

void setOnAll(const std::vector<Ref<GameObject>>& players, std::string_view trigger) {
    for (const Ref<GameObject>& player : players)
        requireComponent<Animator>(*player).setTrigger(trigger);
}

}  // namespace

// A body tagged "Right" sends "Front" to the centre and left lines and "Back" to the right one.
void PlayerTest::onContactBegin(const Contact& contact) {
    for (const Moves& m : kMoves) {
        if (!contact.gameObject().compareTag(m.tag)) continue;
        setOnAll(CenterPlayer, m.center);
        setOnAll(leftPlayer, m.left);
        setOnAll(rightPlayer, m.right);
        return;
    }
}

}  // namespace kr
