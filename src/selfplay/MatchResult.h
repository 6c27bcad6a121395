#pragma once

#include <ostream>
#include <string>

#include "selfplay/RaidTally.h"

namespace kr {

class Scene;
struct RunStats;

// The match in numbers: each team's totals by kind (the stored first half
// added to the live half) and the result from the player's side, or
// "unfinished" for a match stopped before its end screen.
struct TeamResult {
    std::string name;
    int total = 0;
    int raid = 0;
    int tackle = 0;
    int allout = 0;
    RaidTally raids;
};

struct MatchResult {
    std::string rules;  // "classic" or "league", as the match was played
    TeamResult teamA;
    TeamResult teamB;
    std::string result;      // "won", "lost", "draw" or "unfinished"
    std::string difficulty;  // "easy", "normal" or "hard", as the match was played
    std::string autoplay;    // who played the player's side: "none", "expert" or "novice"
    std::string events;      // both sides' raid events as a JSON object; empty: left out
};

// Read before leaving the match, which zeroes the stored half: on the end
// screen (`finished`) or wherever the match was stopped.
MatchResult readResult(Scene& scene, bool finished);
// Whether `scene` is a match showing its end screen: the match is over.
bool endScreenShows(const Scene& scene);
std::string toJson(const MatchResult& result);
// The same object with the run's figures under "stats".
std::string toJson(const MatchResult& result, const RunStats& stats);
void printResult(std::ostream& out, const MatchResult& result);
// "Monsoon Mongoose 4 - 12 Saffron Stallions"
std::string scoreLine(const std::string& nameA, int a, int b, const std::string& nameB);

}  // namespace kr
