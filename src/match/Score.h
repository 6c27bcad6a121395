#pragma once

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Text.h"

namespace kr {

// One team's points in the current half, by kind and in total, with its
// scoreboard number. The point operations leave the number alone: it
// changes on UpdateScore (or when the umpire's signal copies the total).
class Score : public Behaviour {
public:
    using Behaviour::Behaviour;
    ~Score() override;

    int totalScore = 0;
    int tacklePoint = 0;
    int raid = 0;
    int allout = 0;
    Ref<Text> scoreT;
    int totalPlayers = 0;
    static inline Score* instance = nullptr;

    void onBegin() override { instance = this; }

    void Raid(int value);
    void TacklePoint(int value);
    void Allout(int value);
    void AddScore(int value);
    void TotalPlayerOut(int value);
    void UpdateScore();
};

}  // namespace kr
