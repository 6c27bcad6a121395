/*
 * Fills the end screen in one go when it is created. Each team's live scores are added to the
 * first-half numbers in the settings store, and the two totals kept from that choose the result
 * picture and, for a match with a winner, the line under it.
 */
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
    // Both teams come before CalculateWin, which compares the totals these two calls store.
    ShowScoreTeamA();
    ShowScoreTeamB();
    CalculateWin();
    onStart.raise();
}

// One team's line of the end screen: live second half plus the stored
// first half under its keys; returns the match total.
int EndScreenController::showTeam(const Score& live, const FirstHalfKeys& firstHalf,
                                  const Ref<Text>& total, const Ref<Text>& raidText,
                                  const Ref<Text>& tackle, const Ref<Text>& allOut) {
    const SettingsStore& store = settings();
    showSum(total, live.totalScore, store.getInt(firstHalf.total));
    showSum(raidText, live.raid, store.getInt(firstHalf.raid));
    showSum(tackle, live.tacklePoint, store.getInt(firstHalf.tackle));
    showSum(allOut, live.allout, store.getInt(firstHalf.allOut));
    return live.totalScore + store.getInt(firstHalf.total);
}

void EndScreenController::ShowScoreTeamA() {
    teamAtotalScore =
        showTeam(*teamA, kFirstHalfA, totalScoreTA, raidScoreTA, tackleScoreTA, allOutScoreTA);
}

void EndScreenController::ShowScoreTeamB() {
    teamBtotalScore =
        showTeam(*teamB, kFirstHalfB, totalScoreTB, raidScoreTB, tackleScoreTB, allOutScoreTB);
}

void EndScreenController::CalculateWin() {
    std::size_t entry = teamAtotalScore > teamBtotalScore   ? 0
                        : teamAtotalScore < teamBtotalScore ? 1
                                                            : 2;
    // The tie-break is asked only when the totals are level, so it cannot overturn a lead. At 30
    // to 30 with team B named winner, entry goes from 2 to 1, the lost picture.
    if (entry == 2 && tieBreakWinner)
        if (const std::optional<TeamSide> won = tieBreakWinner())
            entry = *won == TeamSide::TeamA ? 0 : 1;
    if (entry >= results.size())
        throw EngineError("results has no picture " + std::to_string(entry));
    result->setSprite(results[entry]);
    // An entry still at 2 is a true draw, with no winner to name.
    if (howWon && wonHow && entry != 2)
        howWon->setText((entry == 0 ? nameA : nameB) + " " + wonHowLine(wonHow()));
}

}  // namespace kr
