/*
 * Copies each team's totals into the settings, under keys that start with A or B, so that they
 * outlast the scene load SaveData asks for.
 */
#include "match/SaveFirstHalfData.h"
#include "match/Score.h"

#include "match/SceneIndex.h"
#include "platform/scene/SceneManager.h"
#include "platform/store/SettingsStore.h"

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
    // The load comes last, once both teams' scores have been read from their Score objects.
    scenes().load(kMatchScene);
}

void SaveFirstHalfData::ResetData() {
    // These eight keys are the ones the two save methods write; a key added there belongs here
    // too.
    for (const char* key : {"AtotalScore", "AtacklePoint", "Araid", "Aallout", "BtotalScore",
                            "BtacklePoint", "Braid", "Ballout"})
        settings().setInt(key, 0);
}

}  // namespace kr
