#include "match/EndScreenController.h"
#include "match/Score.h"

#include <string>

#include "platform/core/EngineError.h"
#include "platform/store/SettingsStore.h"

namespace kr {

namespace {
void showSum(const Ref<Text>& text, int live, int stored) {
    text->setText(std::to_string(live + stored));
}
}  // namespace

void EndScreenController::onCreated() {
    ShowScoreTeamA();
    ShowScoreTeamB();
    CalculateWin();
    onStart.raise();
}

// One team's line of the end screen: live second half plus the stored
// first half under the keys of `side` ("A" or "B"); returns the match total.
int EndScreenController::showTeam(const Score& live, const char* side, const Ref<Text>& total,
                                  const Ref<Text>& raidText, const Ref<Text>& tackle,
                                  const Ref<Text>& allOut) {
    const SettingsStore& store = settings();
    const std::string k(side);
    showSum(total, live.totalScore, store.getInt(k + "totalScore"));
    showSum(raidText, live.raid, store.getInt(k + "raid"));
    showSum(tackle, live.tacklePoint, store.getInt(k + "tacklePoint"));
    showSum(allOut, live.allout, store.getInt(k + "allout"));
    return live.totalScore + store.getInt(k + "totalScore");
}

void EndScreenController::ShowScoreTeamA() {
    teamAtotalScore =
        showTeam(*teamA, "A", totalScoreTA, raidScoreTA, tackleScoreTA, allOutScoreTA);
}

void EndScreenController::ShowScoreTeamB() {
    teamBtotalScore =
        showTeam(*teamB, "B", totalScoreTB, raidScoreTB, tackleScoreTB, allOutScoreTB);
}

void EndScreenController::CalculateWin() {
    const std::size_t entry = teamAtotalScore > teamBtotalScore   ? 0
                              : teamAtotalScore < teamBtotalScore ? 1
                                                                  : 2;
    if (entry >= results.size())
        throw EngineError("results has no picture " + std::to_string(entry));
    result->setSprite(results[entry]);
    if (howWon && wonHow && entry != 2)
        howWon->setText((entry == 0 ? nameA : nameB) + " " + wonHowLine(wonHow()));
}

}  // namespace kr
