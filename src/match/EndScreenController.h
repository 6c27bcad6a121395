#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "content/SettingsKeys.h"
#include "match/TieBreak.h"

#include "platform/core/Hook.h"
#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"
#include "platform/ui/Text.h"

namespace kr {

class Score;

// The end screen: adds the stored first half to the live second-half scores,
// shows both teams' match totals by kind and whether the player won, and,
// under rules that can settle a level match, how the winner won it.
class EndScreenController : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Image> result;
    std::vector<Sprite> results;  // 0: won, 1: lost, 2: draw (team A's view)
    Ref<Score> teamA;
    Ref<Score> teamB;
    int teamAtotalScore = 0;
    int teamBtotalScore = 0;
    Ref<Text> totalScoreTA;
    Ref<Text> raidScoreTA;
    Ref<Text> tackleScoreTA;
    Ref<Text> allOutScoreTA;
    Ref<Text> totalScoreTB;
    Ref<Text> raidScoreTB;
    Ref<Text> tackleScoreTB;
    Ref<Text> allOutScoreTB;
    Ref<Text> howWon;   // "<team> won on the tie-break", under the result
    std::string nameA;  // the teams' names, for that line
    std::string nameB;
    std::function<MatchWon()> wonHow;  // unset: the line stays empty
    // The side a tie-break gave the match to, if one did: a golden raid can
    // be lost with the board level (the raider scored and was held).
    std::function<std::optional<TeamSide>()> tieBreakWinner;
    Hook<> onStart;

    // As the screen first shows, so its first frame on screen is already filled in.
    void onCreated() override;

    void ShowScoreTeamA();
    void ShowScoreTeamB();
    void CalculateWin();

private:
    int showTeam(const Score& live, const FirstHalfKeys& firstHalf, const Ref<Text>& total,
                 const Ref<Text>& raidText, const Ref<Text>& tackle, const Ref<Text>& allOut);
};

}  // namespace kr
