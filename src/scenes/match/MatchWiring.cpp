#include "scenes/match/MatchWiring.h"

#include "match/GameManager.h"
#include "match/PlayerSelection.h"
#include "match/RaidTimer.h"
#include "match/Score.h"
#include "platform/ui/Button.h"
#include "raid/PlayerController.h"
#include "raid/TeamBRaiderController.h"
#include "scenes/behaviours/RaidAftermath.h"
#include "scenes/behaviours/RaidCloser.h"
#include "scenes/match/MatchDefence.h"
#include "scenes/match/MatchRaid.h"
#include "scenes/match/MatchTurns.h"

namespace kr {

namespace {

template <class Raider>
void wireRaidClock(Raider& raider, RaidTimer& raidClock) {
    Ref<RaidTimer> clock = raidClock;
    raider.raidStart.add([clock] { clock->Reset(); });
    raider.raidEnd.add([clock] { clock->IsTimerStart(false); });
}

}  // namespace

void wireTurns(MatchTurns& turns, MatchDefence& defence, MatchRaid& raid, RaidTimer& raidClock,
               Score& scoreA, Score& scoreB, GameManager& manager) {
    Ref<PlayerSelection> sequencer = turns.turns;
    turns.goRaid.onClick.add([sequencer] { sequencer->ContinueToRaid(); });
    turns.goDefend.onClick.add([sequencer] { sequencer->ContinueToDefend(); });
    turns.skip.onClick.add([sequencer] { sequencer->SkipReplay(); });

    wireRaidClock(defence.raider, raidClock);
    wireRaidClock(raid.raider, raidClock);
    // Whichever raid is on when the clock runs out is closed.
    Ref<RaidCloser> computer = defence.closer;
    Ref<RaidCloser> player = raid.closer;
    raidClock.timerStop.add([computer, player] {
        computer->TimeUp();
        player->TimeUp();
    });

    // Each raid's end is told, then celebrated with the pop-up of its biggest moment.
    addRaidAftermath(turns, defence, raid, raidClock, scoreA, scoreB);

    // The numbers on the board follow the score at every half's end too.
    Ref<Score> a = scoreA, b = scoreB;
    for (Hook<>* end : {&manager.firstHalf, &manager.gameOver})
        end->add([a, b] {
            a->UpdateScore();
            b->UpdateScore();
        });
}

}  // namespace kr
