/*
 * Turns a match into a MatchResult and writes that as JSON or as text for a terminal. readResult()
 * adds the stored first half to the live scores, then derives the outcome from the two totals,
 * with a tie-break winner settling a level board. The writers work from the finished struct alone,
 * so they can run after the scene has gone.
 */
#include "selfplay/MatchResult.h"

#include "content/SettingsKeys.h"
#include "content/Teams.h"
#include "match/Difficulty.h"
#include "match/Rules.h"
#include "match/Score.h"
#include "platform/Engine.h"
#include "platform/core/Quote.h"
#include "platform/scene/Scene.h"
#include "raid/TieBreakRaids.h"
#include "scenes/match/MatchScene.h"
#include "selfplay/RunStats.h"

namespace kr {

namespace {

// Each figure is the stored first half plus the live score: 14 stored and 11 live give 25. With no
// Score in the scene the stored figures stand alone. The raid tally is left at its default here;
// readResultWithRaids() fills it.
TeamResult teamResult(Scene& scene, bool teamA, const std::string& scoreName) {
    SettingsStore& store = scene.services().settings();
    const FirstHalfKeys& first = teamA ? kFirstHalfA : kFirstHalfB;
    TeamResult r;
    r.name = teamAt(store.getInt(teamA ? kTeamAKey : kTeamBKey)).name;
    r.total = store.getInt(first.total);
    r.raid = store.getInt(first.raid);
    r.tackle = store.getInt(first.tackle);
    r.allout = store.getInt(first.allOut);
    if (GameObject* o = scene.find(scoreName))
        if (const Score* live = o->getComponent<Score>()) {
            r.total += live->totalScore;
            r.raid += live->raid;
            r.tackle += live->tacklePoint;
            r.allout += live->allout;
        }
    return r;
}

std::string quoted(const std::string& text) {
    return jsonString(text);
}

std::string teamJson(const TeamResult& t) {
    return "{\"name\":" + quoted(t.name) + ",\"total\":" + std::to_string(t.total) +
           ",\"raid\":" + std::to_string(t.raid) + ",\"tackle\":" + std::to_string(t.tackle) +
           ",\"allout\":" + std::to_string(t.allout) + ",\"raids\":" + t.raids.json() + "}";
}

void printTeam(std::ostream& out, const TeamResult& t) {
    out << "  " << t.name << ": " << t.total << " (raid " << t.raid << ", tackle " << t.tackle
        << ", all-out " << t.allout << ")\n";
}

}  // namespace

MatchResult readResult(Scene& scene, bool finished) {
    MatchResult m;
    m.rules = rulesName(rulesFrom(scene.services().settings().getInt(kRulesKey)));
    m.teamA = teamResult(scene, true, "Team A Score");
    m.teamB = teamResult(scene, false, "Team B Score");
    m.difficulty =
        difficultyName(difficultyFrom(scene.services().settings().getInt(kDifficultyKey)));
    // Unfinished is tested first, so a side that merely leads when the match is stopped is not
    // given the win.
    m.result = !finished                       ? "unfinished"
               : m.teamA.total > m.teamB.total ? "won"
               : m.teamA.total < m.teamB.total ? "lost"
                                               : "draw";
    // A golden raid lost with the board level still decides the match.
    const auto* raids = scene.findComponent<TieBreakRaids>();
    // Without tie-break raids, or while they have no winner, the draw stands. A result already
    // settled on points is never changed.
    const TieBreak* tieBreak = raids ? raids->tieBreak() : nullptr;
    if (finished && m.result == "draw" && tieBreak && tieBreak->winner())
        m.result = *tieBreak->winner() == TeamSide::TeamA ? "won" : "lost";
    return m;
}

bool endScreenShows(const Scene& scene) {
    const GameObject* endScreen = scene.find(kEndScreen);
    return endScreen && endScreen->activeInHierarchy();
}

std::string toJson(const MatchResult& m) {
    // The name fields are quoted, but `events` goes in as it is because it already holds a JSON
    // object. When it is empty the key is dropped too, which keeps the output valid.
    return "{\"rules\":" + quoted(m.rules) + ",\"teamA\":" + teamJson(m.teamA) +
           ",\"teamB\":" + teamJson(m.teamB) + ",\"result\":" + quoted(m.result) +
           ",\"difficulty\":" + quoted(m.difficulty) + ",\"autoplay\":" + quoted(m.autoplay) +
           (m.events.empty() ? "" : ",\"events\":" + m.events) + "}";
}

std::string toJson(const MatchResult& m, const RunStats& stats) {
    std::string json = toJson(m);
    // Inserts just before the closing brace, so {"a":1} would become {"a":1,"stats":...}. This
    // relies on toJson() ending in that brace with at least one field ahead of it, as the leading
    // comma needs.
    json.insert(json.size() - 1, ",\"stats\":" + stats.json());
    return json;
}

std::string scoreLine(const std::string& nameA, int a, int b, const std::string& nameB) {
    return nameA + ' ' + std::to_string(a) + " - " + std::to_string(b) + ' ' + nameB;
}

void printResult(std::ostream& out, const MatchResult& m) {
    // An unfinished match gets its own heading and both teams' figures, but no closing line on who
    // won.
    const bool unfinished = m.result == "unfinished";
    out << (unfinished ? "Stopped before the end, the match so far: " : "Match result: ")
        << scoreLine(m.teamA.name, m.teamA.total, m.teamB.total, m.teamB.name) << '\n';
    printTeam(out, m.teamA);
    printTeam(out, m.teamB);
    if (unfinished) return;
    out << "  "
        << (m.result == "draw"  ? "A draw"
            : m.result == "won" ? "You won"
                                : "You lost")
        << '\n';
}

}  // namespace kr
