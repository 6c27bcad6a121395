/*
 * Writes the course of a match to a stream and notes when there is nothing more to wait for. At
 * the start it looks up the scores and panels by name and subscribes to the manager's half and
 * game ends, which print the score. Each update then checks whether a closing panel is showing,
 * and the headless run polls finished() after each frame to know when to stop.
 */
#include "app/MatchReport.h"

#include "match/GameManager.h"
#include "match/Score.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "scenes/MatchScene.h"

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
    endScreen_ = scene.find(kEndScreen);
    halfTimePanel_ = scene.find(kHalfTimePanel);
    GameManager* manager = scene.findComponent<GameManager>();
    // Without a manager no lines are printed, but the panels are already looked up, so onUpdate
    // can still end the run.
    if (!manager) return;
    out_ << manager->halfTitle->text() << '\n';
    if (settings().getInt("GameHalfIndex") == 1) reportStoredFirstHalf();
    manager->firstHalf.add([this] { reportHalfEnd("Half time"); });
    manager->gameOver.add([this] { reportHalfEnd("Full time"); });
}

void MatchReport::reportHalfEnd(const char* what) {
    out_ << what << ": Team A " << teamA_->totalScore << " - " << teamB_->totalScore << " Team B\n";
}

void MatchReport::reportStoredFirstHalf() {
    for (const char* team : {"A", "B"}) {
        // The settings keys start with the team's letter, as in "AtotalScore" or "Braid".
        const std::string t(team);
        out_ << "  first half, Team " << t << ": " << settings().getInt(t + "totalScore")
             << " (raid " << settings().getInt(t + "raid") << ", tackle "
             << settings().getInt(t + "tacklePoint") << ", all-out "
             << settings().getInt(t + "allout") << ")\n";
    }
}

void MatchReport::onUpdate() {
    // Once set, finished_ stays set, even if the panel is hidden again.
    if (endScreen_ && endScreen_->activeInHierarchy()) finished_ = true;
    // Without the scripted player nobody will press for the second half.
    if (!autoplay_ && halfTimePanel_ && halfTimePanel_->activeInHierarchy()) finished_ = true;
}

}  // namespace kr
