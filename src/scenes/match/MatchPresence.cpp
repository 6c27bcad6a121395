/*
 * Works out which court players and benches are shown from the visibility of three objects, anew
 * each time one of them changes, and keeps no state of its own.
 */
#include "scenes/match/MatchPresence.h"

#include "platform/core/Ref.h"
#include "platform/scene/ActivationRelay.h"
#include "platform/scene/GameObject.h"

namespace kr {

void followTheScreens(const CourtPresence& p) {
    // The callback outlives this call, so it captures references of its own instead of the
    // parameter.
    Ref<GameObject> play = p.play, screenA = p.screenA, screenB = p.screenB;
    Ref<GameObject> courtA = p.courtA, courtB = p.courtB, benchA = p.benchA, benchB = p.benchB;
    auto refresh = [=] {
        const bool playing = play->activeInHierarchy();
        const bool pickingA = screenA->activeInHierarchy();
        const bool pickingB = screenB->activeInHierarchy();
        // With only screen A showing, court A is hidden and court B stands; with nothing showing,
        // both are hidden.
        courtA->setActive((playing || pickingB) && !pickingA);
        courtB->setActive((playing || pickingA) && !pickingB);
        benchA->setActive(!pickingA);
        benchB->setActive(!pickingB);
    };
    for (GameObject* source : {&p.play, &p.screenA, &p.screenB})
        source->addComponent<ActivationRelay>().changed.add(refresh);
    // The first run sets the starting state, before any change has been signalled.
    refresh();
}

}  // namespace kr
