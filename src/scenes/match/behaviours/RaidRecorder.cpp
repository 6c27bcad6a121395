/*
 * Samples where a raid's players stand into one track. Begin fixes who is followed and notes a
 * first moment, a routine adds another every `every` seconds, and End stops it and adds the last.
 */
#include "scenes/match/behaviours/RaidRecorder.h"

#include "platform/time/Time.h"

namespace kr {

void RaidRecorder::Begin(GameObject& raider, Color raiderShirt,
                         const std::vector<Ref<GameObject>>& defenders, Color defenderShirt) {
    stopRoutine(noting_);
    track_ = {};
    noted_ = {raider};
    track_.figures.push_back({raiderShirt, true});
    // Each defender goes into noted_ and the figures together, so spot i of a moment belongs to
    // figure i.
    for (const Ref<GameObject>& defender : defenders)
        if (defender && defender->activeInHierarchy()) {
            noted_.push_back(defender);
            track_.figures.push_back({defenderShirt, false});
        }
    began_ = time().gameTime();
    note();
    noting_ = startRoutine("Note", noteAsItGoes());
}

void RaidRecorder::End() {
    if (!isRoutineRunning("Note")) return;  // a raid ends once, however often it says so
    stopRoutine(noting_);
    note();
}

Routine RaidRecorder::noteAsItGoes() {
    for (;;) {
        co_await wait(every);
        note();
    }
}

void RaidRecorder::note() {
    clips::RaidTrack::Moment moment;
    moment.time = static_cast<float>(time().gameTime() - began_);
    for (const Ref<GameObject>& o : noted_) {
        // A player gone or off court still gets a spot, marked off, or the later spots would slip
        // to the wrong figures.
        const bool on = o && o->activeInHierarchy();
        const Vector3 at = on ? o->transform().position() : Vector3{};
        moment.spots.push_back({at.x, at.z, on});
    }
    track_.moments.push_back(std::move(moment));
}

}  // namespace kr
