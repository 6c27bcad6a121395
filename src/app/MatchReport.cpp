#include "app/MatchReport.h"

#include "match/GameManager.h"
#include "match/Score.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsStore.h"
#include "platform/ui/Button.h"
#include "scenes/MatchScene.h"

namespace kr {

MatchReport::MatchReport(GameObject& owner, std::ostream& out, bool autoplay)
    : Behaviour(owner), out_(out), autoplay_(autoplay) {}

void MatchReport::onBegin() {
    Scene& scene = gameObject().scene();
    teamA_ =
        scene.find("Team A Score") ? scene.find("Team A Score")->getComponent<Score>() : nullptr;
    teamB_ =
        scene.find("Team B Score") ? scene.find("Team B Score")->getComponent<Score>() : nullptr;
    GameManager* manager = scene.findComponent<GameManager>();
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
        const std::string t(team);
        out_ << "  first half, Team " << t << ": " << settings().getInt(t + "totalScore")
             << " (raid " << settings().getInt(t + "raid") << ", tackle "
             << settings().getInt(t + "tacklePoint") << ", all-out "
             << settings().getInt(t + "allout") << ")\n";
    }
}

void MatchReport::onUpdate() {
    Scene& scene = gameObject().scene();
    GameObject* endScreen = scene.find(kEndScreen);
    GameObject* panel = scene.find(kHalfTimePanel);
    if (endScreen && endScreen->activeInHierarchy()) finished_ = true;
    if (!panel || !panel->activeInHierarchy()) return;
    GameObject* next = scene.find(kHalfTimeNextButton);
    Button* button = next ? next->getComponent<Button>() : nullptr;
    if (autoplay_ && button)
        button->click();
    else
        finished_ = true;
}

}  // namespace kr
