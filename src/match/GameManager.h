#pragma once

#include <functional>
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
// run ever, a new match, the second half and a tie-break; ends the halves
// (full time leads to a tie-break when one is due); pauses and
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
    Hook<> onTieBreakStart;
    Hook<> firstHalf;
    Hook<> gameOver;
    Hook<> tieBreakCalled;  // full time, level, with a tie-break to come
    float currentTimeScale = 1;
    Ref<GameObject> playerSelection;
    Ref<GameObject> gamePlayers;
    Ref<GameObject> firstHalfUI;
    Ref<GameObject> endScreen;
    Ref<GameObject> tieBreakUI;         // the panel that leads on to the tie-break
    std::function<bool()> tieBreakDue;  // at full time: the match goes on to a tie-break
    Ref<Timer> timer;
    Ref<Text> halfTitle;
    std::string umpireTrigger;
    std::vector<Sprite> halfTitleSprite;
    Ref<SaveFirstHalfData> firstHalfDataSave;

    void onBegin() override;
    void onApplicationQuit() override;

    void FirstHalfActivation();
    // Full time, or the end of a tie-break: the end screen, unless a
    // tie-break is due.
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
