#pragma once

#include <functional>
#include <vector>

#include "match/Rules.h"

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/media/RenderTexture.h"
#include "platform/media/VideoClip.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Behaviour.h"

namespace kr {

class Timer;

class Score;

class PlayerInScore;

class GetPlayerPrefData;

class GameManager;

// Runs the turns of a half: the player's raids and defences alternate, the
// first following the toss. Between turns the umpire signals, a celebration
// plays, and the all-out check may end the half (Classic rules) or bring
// the side all out back whole (League rules, where only the clock ends it).
class PlayerSelection : public Behaviour {
public:
    using Behaviour::Behaviour;

    struct REPLAY {
        std::vector<VideoClipRef> celebration;  // one team's celebration clips
    };

    Ref<GetPlayerPrefData> getPlayerData;
    Ref<GameObject> raider;
    Ref<GameObject> defend;
    Ref<GameObject> raiderUI;
    Ref<GameObject> DefendUI;
    Ref<GameObject> playerRaid;
    Ref<GameObject> playerDefend;
    Ref<GameObject> gameUI;
    Ref<GameObject> gamePlayers;
    Ref<GameObject> umpire;
    Ref<GameObject> celebrationObject;
    Ref<VideoPlayer> celebrationPlayer;
    Ref<Timer> mainTimer;
    Ref<PlayerInScore> playerInScoreA;
    Ref<PlayerInScore> playerInScoreB;
    Ref<GameManager> gameManager;
    Ref<Score> scoreTeamA;
    Ref<Score> scoreTeamB;
    Hook<> allout;
    // The computer raids next: its raider is to be chosen as its screen shows.
    Hook<> computerRaiderWanted;
    VideoClipRef popUpClip;
    Ref<VideoPlayer> videoPlayerPopups;
    int tempTeam = 0;
    std::vector<Ref<GameObject>> goButtons;
    bool canInningCheck = false;
    std::vector<REPLAY> replay;
    Rules rules = Rules::Classic;
    // Brings every player of team A (true) or B back in, on every set.
    std::function<void(bool teamA)> bringBackWhole;
    std::function<bool()> matchDecided;  // a tie-break settled: the match ends after the raid

    void onBegin() override;

    void SetToRaid();
    void SetToDefend();
    void ContinueToRaid();
    void ContinueToDefend();
    void Replay(int index);
    void PlayVideo();
    Routine PlayCelebrationVideo(int index);
    void ClearOutRenderTexture(const RenderTextureRef& renderTexture);
    void InningOverCheck();
    void SkipReplay();

    // The go controls, and the panel the pop-up clip plays on (the raid's
    // aftermath and the half's end use them too).
    void showGoButtons(bool shown);
    GameObject& popUpPanel() const;

private:
    void allOutCheck();

    RoutineHandle celebration_;
    bool defenceWaits_ = false;  // a defence was due with the computer's side all out
};

// Lets scene events choose the pop-up clip of the next celebration.
class PopUps : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<PlayerSelection> playerSelection;

    void DoPopUps(VideoClipRef clip) { playerSelection->popUpClip = std::move(clip); }
};

}  // namespace kr
