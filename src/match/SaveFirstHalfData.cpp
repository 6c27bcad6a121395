#include "match/SaveFirstHalfData.h"
#include "content/SettingsKeys.h"
#include "match/Score.h"

#include "match/SceneIndex.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"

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

void SaveFirstHalfData::ResetData() {
    for (const FirstHalfKeys& side : {kFirstHalfA, kFirstHalfB})
        for (const char* key : {side.total, side.tackle, side.raid, side.allOut})
            settings().setInt(key, 0);
}

}  // namespace kr
