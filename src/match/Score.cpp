/*
 * Keeps running sums for one team, where raid, tackle and all-out points each count in the total
 * too.
 */
#include "match/Score.h"

#include <string>

namespace kr {

Score::~Score() {
    if (instance == this) instance = nullptr;
}

void Score::Raid(int value) {
    raid += value;
    totalScore += value;
}

void Score::TacklePoint(int value) {
    totalScore += value;
    tacklePoint += value;
}

void Score::Allout(int value) {
    allout += value;
    totalScore += value;
}

// Raises the total alone, so it can exceed the three kinds summed.
void Score::AddScore(int value) {
    totalScore += value;
}

void Score::TotalPlayerOut(int value) {
    totalPlayers += value;
}

void Score::UpdateScore() {
    scoreT->setText(std::to_string(totalScore));
}

}  // namespace kr
