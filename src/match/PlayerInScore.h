#pragma once

#include <vector>

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace kr {

class GameManager;

// One team's out-player tally: seven icons that turn to the out picture one
// by one, and the all-out hook once the count reaches seven.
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

    void UnActivePlayer(int index);
    void ResetPlayerInScore();
    static void RESETPLAYERINSCORE();

private:
    const Sprite& mode(std::size_t entry) const;
};

}  // namespace kr
