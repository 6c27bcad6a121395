/*
 * Builds the pause panel and the leave question, then connects their buttons and the back key to
 * the manager. The panel opens and closes in answer to the manager's onPause and onResume, so a
 * pause called from elsewhere shows it too. Wiring copies its handles out of the parts, so
 * whatever it connects must be built first.
 */
#include "scenes/match/MatchPause.h"

#include "match/GameManager.h"
#include "platform/core/Device.h"
#include "platform/input/Key.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Button.h"
#include "presentation/StadiumTourController.h"
#include "scenes/KeyHook.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchScene.h"

namespace kr {

int pauseTopRow(const Scene& scene) {
    // Rows count up from 0, where "Quit to menu" sits. With a motor the top row is 2 and the card
    // is sized for 3 rows; without one they are 1 and 2.
    return scene.services().device().hasMotor() ? 2 : 1;
}

void buildPausePanel(Scene& scene, MatchParts& parts) {
    MatchParts::Flow& flow = parts.flow;
    GameObject& panel = ui::dimmedPanel(scene, kPausePanel, "Paused", "The match clock is stopped",
                                        {560, ui::gridCardHeight(scene, pauseTopRow(scene) + 1)});
    flow.pausePanel = panel;
    flow.resume = ui::gridButton(scene, panel, kResumeButton, "Resume", 0, pauseTopRow(scene));
    flow.quitToMenu = ui::gridButton(scene, panel, kQuitToMenuButton, "Quit to menu", 0, 0);
    // Made after the pause panel, so it shows over it.
    ui::Confirm leave = ui::confirmPanel(scene, kLeaveMatchPanel, "Leave the match?",
                                         "Its score is lost", "Leave", "Stay");
    flow.leavePanel = leave.panel;
    flow.leave = leave.yes;
    flow.stay = leave.no;
    flow.backKey = scene.createObject("Match Back Key").addComponent<KeyHook>();
    flow.backKey->keys = {kBackKey};
}

void wirePause(Scene&, MatchParts& parts) {
    const MatchParts::Flow& flow = parts.flow;
    Ref<GameManager> gm = flow.manager;
    Ref<GameObject> paused = flow.pausePanel, asking = flow.leavePanel, report = parts.report.panel;
    parts.hud.pause->onClick.add([gm] { gm->Pause(); });
    flow.resume->onClick.add([gm] { gm->Resume(); });
    gm->onPause.add([paused] { paused->setActive(true); });
    // Hides the question too, so a resume that comes while it asks leaves neither panel over the
    // match.
    gm->onResume.add([paused, asking] {
        paused->setActive(false);
        asking->setActive(false);
    });
    // The question takes the pause panel's place while it asks.
    auto ask = [paused, asking](bool asks) {
        asking->setActive(asks);
        paused->setActive(!asks);
    };
    // Asking and staying only swap the two panels; the manager isn't called, so the match stays
    // paused.
    flow.quitToMenu->onClick.add([ask] { ask(true); });
    flow.stay->onClick.add([ask] { ask(false); });
    flow.leave->onClick.add([gm] { gm->Home(); });
    // Back closes what is on top (the stadium tour too), or pauses: it
    // never leaves the match.
    Ref<StadiumTourController> tour = parts.tour.controller;
    // The first case that holds wins. The question has its own test because the pause panel is
    // hidden while it asks: without it, back would fall through to Pause again. The tour and the
    // report may be empty handles, so each is checked before use.
    flow.backKey->onPressed.add([gm, paused, asking, ask, report, tour] {
        if (tour && tour->touring())
            tour->Skip();
        else if (report && report->activeSelf())
            report->setActive(false);
        else if (asking->activeSelf())
            ask(false);
        else if (paused->activeSelf())
            gm->Resume();
        else
            gm->Pause();
    });
}

}  // namespace kr
