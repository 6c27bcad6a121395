#include "match/EndScreenController.h"

#include <string>

#include "platform/core/EngineError.h"
#include "platform/store/SettingsStore.h"

namespace kr {

namespace {
void showSum(const Ref<Text>& text, int live, int stored) {
    text->setText(std::to_string(live + stored));
}
}  // namespace

void EndScreenController::onBegin() {
    ShowScoreTeamA();
    ShowScoreTeamB();
    CalculateWin();
    onStart.raise();
}

void EndScreenController::ShowScoreTeamA() {
    const SettingsStore& store = settings();
    showSum(totalScoreTA, teamA->totalScore, store.getInt("AtotalScore"));
    showSum(raidScoreTA, teamA->raid, store.getInt("Araid"));
    showSum(tackleScoreTA, teamA->tacklePoint, store.getInt("AtacklePoint"));
    showSum(allOutScoreTA, teamA->allout, store.getInt("Aallout"));
    teamAtotalScore = teamA->totalScore + store.getInt("AtotalScore");
}

void EndScreenController::ShowScoreTeamB() {
    const SettingsStore& store = settings();
    showSum(totalScoreTB, teamB->totalScore, store.getInt("BtotalScore"));
    showSum(raidScoreTB, teamB->raid, store.getInt("Braid"));
    showSum(tackleScoreTB, teamB->tacklePoint, store.getInt("BtacklePoint"));
    showSum(allOutScoreTB, teamB->allout, store.getInt("Ballout"));
    teamBtotalScore = teamB->totalScore + store.getInt("BtotalScore");
}

void EndScreenController::CalculateWin() {
    const std::size_t entry = teamAtotalScore > teamBtotalScore   ? 0
                              : teamAtotalScore < teamBtotalScore ? 1
                                                                  : 2;
    if (entry >= results.size())
        throw EngineError("results has no picture " + std::to_string(entry));
    result->setSprite(results[entry]);
}

}  // namespace kr
