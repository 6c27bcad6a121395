#pragma once

#include <span>
#include <vector>

#include "match/OutSlots.h"
#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace kr {

class GameManager;

// One team's out-player tally: seven icons, one per squad slot, that turn to
// the out picture as their players go out, and the all-out hook once the
// count reaches seven.
class PlayerInScore : public Behaviour {
public:
    using Behaviour::Behaviour;
    ~PlayerInScore() override;

    std::vector<Ref<Image>> players;
    int outPlayerCount = 0;
    std::vector<Sprite> playerMode;  // 0: in play, 1: out
    static inline PlayerInScore* instance = nullptr;
    Ref<GameManager> gameManager;
    Hook<> allOut;

    void onBegin() override;

    // Counts `index` players out: the first slots still in.
    void UnActivePlayer(int index);
    // Counts these slots' players out (see OutSlots for one already out);
    // returns the slots it took, none once the team is all out.
    std::vector<int> PutOut(std::span<const int> slots);
    // Counts these slots' players in again; returns those it brought back.
    std::vector<int> BringBack(std::span<const int> slots);
    // The first `n` players out, in the order they went out.
    std::vector<int> firstOut(int n) const { return outs_.firstOut(n); }
    bool isOut(int slot) const { return outs_.isOut(slot); }
    // The side went all out and has not yet come back whole: a point in the
    // same raid may have brought one back before the all-out was checked.
    bool allOutDue() const { return allOutDue_; }
    void ResetPlayerInScore();
    static void RESETPLAYERINSCORE();

private:
    const Sprite& mode(std::size_t entry) const;

    OutSlots outs_;
    bool allOutDue_ = false;
};

}  // namespace kr
