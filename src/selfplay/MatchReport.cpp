/*
 * Prints the half's title when the scene begins and one score line when the half ends, and raises
 * a flag once there is nothing more to wait for. onBegin looks up the scores, names and panels
 * once; onLateUpdate then polls the panels on each frame, and halfReported_ lets only the first
 * one seen produce a line.
 */
#include "selfplay/MatchReport.h"

#include "content/SettingsKeys.h"
#include "content/Teams.h"
#include "match/GameManager.h"
#include "match/Score.h"
#include "match/TieBreak.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "scenes/match/MatchScene.h"
#include "selfplay/MatchResult.h"

namespace kr {

MatchReport::MatchReport(GameObject& owner, std::ostream& out, bool autoplay)
    : Behaviour(owner), out_(out), autoplay_(autoplay) {}

void MatchReport::onBegin() {
    Scene& scene = gameObject().scene();
    auto scoreOf = [&](const char* name) -> Score* {
        GameObject* o = scene.find(name);
        return o ? o->getComponent<Score>() : nullptr;
    };
    teamA_ = scoreOf("Team A Score");
    teamB_ = scoreOf("Team B Score");
    teamAName_ = teamAt(settings().getInt(kTeamAKey)).name;
    teamBName_ = teamAt(settings().getInt(kTeamBKey)).name;
    endScreen_ = scene.find(kEndScreen);
    halfTimePanel_ = scene.find(kHalfTimePanel);
    tieBreakPanel_ = scene.find(kTieBreakPanel);
    // The end screen can close either a second half or a tie-break, so the stored half index
    // decides which label its score line gets.
    tieBreak_ = settings().getInt("GameHalfIndex") == kTieBreakHalf;
    if (GameManager* manager = scene.findComponent<GameManager>())
        out_ << manager->halfTitle->text() << '\n';
}

void MatchReport::onLateUpdate() {
    if (!halfReported_ && showing(halfTimePanel_)) reportHalfEnd("1st half");
    // A tie-break panel comes up after the second half, so that is the half whose score is
    // reported here.
    if (!halfReported_ && showing(tieBreakPanel_)) reportHalfEnd("2nd half");
    if (!halfReported_ && showing(endScreen_)) reportHalfEnd(tieBreak_ ? "tie-break" : "2nd half");
    if (showing(endScreen_)) finished_ = true;
    // Without the scripted player nobody will press for the second half.
    if (!autoplay_ && showing(halfTimePanel_)) finished_ = true;
}

bool MatchReport::showing(const Ref<GameObject>& panel) const {
    return panel && panel->activeInHierarchy();
}

void MatchReport::reportHalfEnd(const char* half) {
    // Panels stay up for many frames; setting this stops the line from being printed again on each
    // of them.
    halfReported_ = true;
    out_ << "End of the " << half << ": "
         << scoreLine(teamAName_, teamA_->totalScore, teamB_->totalScore, teamBName_) << '\n';
}

}  // namespace kr
