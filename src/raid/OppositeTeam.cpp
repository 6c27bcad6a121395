/*
 * Looks up the jersey for team B's value at begin, keeps its name in the field and puts it on each
 * listed model.
 */
#include "raid/OppositeTeam.h"
#include "match/GetPlayerPrefData.h"
#include "raid/GamePlayPlayerDataBase.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Require.h"
#include "raid/Dressing.h"

namespace kr {

void OppositeTeam::onBegin() {
    jersey = allPlayerDatabase->team(finalPlayerData->teamBValue).jersey;
    for (const Ref<GameObject>& model : players) dress(requireComponent<Renderer>(*model), jersey);
}

}  // namespace kr
