#pragma once

#include <string>
#include <vector>

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace kr {

class Timer;

class SaveFirstHalfData;

// The match scene's controller: decides at scene start between the first
// run ever, a new match and the second half; ends the halves; pauses and
// resumes (Pause is how anything opens the pause panel: its button, the
// back key); leaves the match. Every way of leaving writes the half flag 0
// and zeroes the stored first-half scores, so a match is never resumed.
class GameManager : public Behaviour {
public:
    using Behaviour::Behaviour;
    ~GameManager() override;

    static inline GameManager* instance = nullptr;
    Hook<> onPause;
    Hook<> onResume;
    Hook<> onFreshStart;
    Hook<> onNewGame;
    Hook<> onEnningStart;
    Hook<> onRaidComplete;
    Hook<> onDefendComplete;
    Hook<> firstHalf;
    Hook<> gameOver;
    float currentTimeScale = 1;
    Ref<GameObject> playerSelection;
    Ref<GameObject> gamePlayers;
    Ref<GameObject> firstHalfUI;
    Ref<GameObject> endScreen;
    Ref<Timer> timer;
    Ref<Text> halfTitle;
    std::string umpireTrigger;
    std::vector<Sprite> halfTitleSprite;
    Ref<SaveFirstHalfData> firstHalfDataSave;

    void onBegin() override;
    void onApplicationQuit() override;

    void FirstHalfActivation();
    void SecondHalf();
    void Pause();
    void Resume();
    void Home();
    void NextMatch();
    void RestartMatch();
    void Quit();

    // This scene's half is over, by its clock or an all-out.
    bool halfEnded() const { return halfEnded_; }

private:
    void endHalf(const char* routineName, const Ref<GameObject>& panel, int halfFlag,
                 const Hook<>& hook);
    Routine showAfterDelay(Ref<GameObject> panel);
    void leaveMatch();

    bool halfEnded_ = false;  // this scene's half is over
};

}  // namespace kr
