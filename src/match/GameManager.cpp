#include "match/GameManager.h"
#include "content/SettingsKeys.h"
#include "match/SaveFirstHalfData.h"
#include "match/TieBreak.h"
#include "match/Timer.h"

#include "match/SceneIndex.h"
#include "platform/scene/SceneManager.h"
#include "platform/scene/Services.h"
#include "platform/store/SettingsStore.h"
#include "platform/time/Time.h"
#include "setup/KeptSetUp.h"

namespace kr {

namespace {
constexpr float kPanelDelay = 3.6f;  // seconds of game time after a half ends
}

GameManager::~GameManager() {
    // A newer manager may already have registered itself, and its pointer must survive this one's
    // end.
    if (instance == this) instance = nullptr;
}

void GameManager::onBegin() {
    instance = this;
    currentTimeScale = time().timeScale();
    const int freshGame = settings().getInt(kFreshGameKey);
    if (freshGame == 0) {
        onFreshStart.raise();
        settings().setInt(kFreshGameKey, 1);
        return;
    }
    if (freshGame != 1) return;
    const int half = settings().getInt(kHalfKey);
    if (half == 0) {
        onNewGame.raise();
        firstHalfDataSave->ResetData();
        halfTitle->setText("1st Half");
    } else if (half == 1) {
        onEnningStart.raise();
        halfTitle->setText("2nd Half");
    } else if (half == kTieBreakHalf) {
        onTieBreakStart.raise();  // the board says so itself (TieBreakRaids)
    }
}

void GameManager::onApplicationQuit() {
    leaveMatch();
}

void GameManager::FirstHalfActivation() {
    endHalf("DelayedFirstHalf", firstHalfUI, 1, firstHalf);
}

void GameManager::SecondHalf() {
    if (tieBreakDue && tieBreakDue())
        return endHalf("DelayedTieBreak", tieBreakUI, kTieBreakHalf, tieBreakCalled);
    endHalf("DelayedGameOver", endScreen, 0, gameOver);
}

void GameManager::endHalf(const char* routineName, const Ref<GameObject>& panel, int halfFlag,
                          const Hook<>& hook) {
    // A half ends once, by whichever comes first: the clock or an all-out.
    // A second end in the same scene would end the match in its first half.
    if (halfEnded_) return;
    halfEnded_ = true;
    timer->isTimerStart = false;
    gamePlayers->setActive(false);
    startRoutine(routineName, showAfterDelay(panel));
    settings().setInt(kHalfKey, halfFlag);
    hook.raise();
}

// The panel is taken by value because a coroutine keeps its parameters in its own frame, while a
// reference could dangle across the wait.
Routine GameManager::showAfterDelay(Ref<GameObject> panel) {
    co_await wait(kPanelDelay);
    panel->setActive(true);
}

void GameManager::Pause() {
    onPause.raise();
    time().setTimeScale(0);
}

void GameManager::Resume() {
    onResume.raise();
    time().setTimeScale(1);
}

void GameManager::leaveMatch() {
    settings().setInt(kHalfKey, 0);
    firstHalfDataSave->ResetData();
}

void GameManager::Home() {
    leaveMatch();
    scenes().load(kMenuScene);
}

// The player's team and squad again, against the next team: the menu opens
// on that match's toss.
void GameManager::NextMatch() {
    leaveMatch();
    settings().setInt(kNextMatchKey, 1);
    scenes().load(kMenuScene);
}

void GameManager::RestartMatch() {
    // Comes before the load so that the new scene's onBegin reads half 0 and starts a new match.
    leaveMatch();
    scenes().load(kMatchScene);
}

void GameManager::Quit() {
    leaveMatch();
    services().quit();
}

}  // namespace kr
