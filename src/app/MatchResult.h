#pragma once

#include <ostream>
#include <string>

namespace kr {

class Scene;

// The end screen in numbers: each team's match totals by kind (the stored
// first half added to the live second half) and the result from the
// player's side.
struct TeamResult {
    std::string name;
    int total = 0;
    int raid = 0;
    int tackle = 0;
    int allout = 0;
};

struct MatchResult {
    TeamResult teamA;
    TeamResult teamB;
    std::string result;  // "won", "lost" or "draw"
};

// Read while the end screen shows, before leaving zeroes the stored half.
MatchResult readResult(Scene& scene);
std::string toJson(const MatchResult& result);
void printResult(std::ostream& out, const MatchResult& result);

}  // namespace kr
