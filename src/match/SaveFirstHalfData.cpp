#include "match/SaveFirstHalfData.h"
#include "match/Score.h"

#include "match/SceneIndex.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"

#include <string>
#include <utility>

namespace kr {

void SaveFirstHalfData::SaveDataTeamA() {
    settings().setInt("AtotalScore", teamA->totalScore);
    settings().setInt("AtacklePoint", teamA->tacklePoint);
    settings().setInt("Araid", teamA->raid);
    settings().setInt("Aallout", teamA->allout);
}

void SaveFirstHalfData::SaveDataTeamB() {
    settings().setInt("BtotalScore", teamB->totalScore);
    settings().setInt("BtacklePoint", teamB->tacklePoint);
    settings().setInt("Braid", teamB->raid);
    settings().setInt("Ballout", teamB->allout);
}

void SaveFirstHalfData::SaveData() {
    SaveDataTeamA();
    SaveDataTeamB();
    scenes().load(kMatchScene);
}

// The keys then hold both halves, which the tie-break's live scores add to
// as the second half's added to the first.
void SaveFirstHalfData::SaveMatchForTieBreak() {
    const std::pair<const Ref<Score>*, std::string> sides[] = {{&teamA, "A"}, {&teamB, "B"}};
    for (const auto& [score, side] : sides) {
        const Score& live = **score;
        SettingsStore& store = settings();
        store.setInt(side + "totalScore", store.getInt(side + "totalScore") + live.totalScore);
        store.setInt(side + "tacklePoint", store.getInt(side + "tacklePoint") + live.tacklePoint);
        store.setInt(side + "raid", store.getInt(side + "raid") + live.raid);
        store.setInt(side + "allout", store.getInt(side + "allout") + live.allout);
    }
    scenes().load(kMatchScene);
}

void SaveFirstHalfData::ResetData() {
    for (const char* key : {"AtotalScore", "AtacklePoint", "Araid", "Aallout", "BtotalScore",
                            "BtacklePoint", "Braid", "Ballout"})
        settings().setInt(key, 0);
}

}  // namespace kr
