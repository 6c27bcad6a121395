/*
 * Carries the score across reloads of the match scene by way of the settings store, which keeps a
 * total, tackle, raid and all-out number for each side. Half time overwrites those numbers with
 * the live scores, while the tie-break path adds to what is there and so relies on half time
 * having stored first. Both ask for the scene only once the numbers are stored.
 */
#include "match/SaveFirstHalfData.h"
#include "content/SettingsKeys.h"
#include "match/Score.h"

#include "match/SceneIndex.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"

#include <string>
#include <utility>

namespace kr {

namespace {

void keep(SettingsStore& store, const FirstHalfKeys& keys, const Score& score) {
    store.setInt(keys.total, score.totalScore);
    store.setInt(keys.tackle, score.tacklePoint);
    store.setInt(keys.raid, score.raid);
    store.setInt(keys.allOut, score.allout);
}

}  // namespace

void SaveFirstHalfData::SaveDataTeamA() {
    keep(settings(), kFirstHalfA, *teamA);
}

void SaveFirstHalfData::SaveDataTeamB() {
    keep(settings(), kFirstHalfB, *teamB);
}

void SaveFirstHalfData::SaveData() {
    SaveDataTeamA();
    SaveDataTeamB();
    scenes().load(kMatchScene);
}

// The keys then hold both halves, which the tie-break's live scores add to
// as the second half's added to the first.
void SaveFirstHalfData::SaveMatchForTieBreak() {
    // The side letter goes before each name, so team A's total is under AtotalScore: 12 stored and
    // 9 live leave 21. A second call with the same live scores would count them again, giving 30.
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
    for (const FirstHalfKeys& side : {kFirstHalfA, kFirstHalfB})
        for (const char* key : {side.total, side.tackle, side.raid, side.allOut})
            settings().setInt(key, 0);
}

}  // namespace kr
