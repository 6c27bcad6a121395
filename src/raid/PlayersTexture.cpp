/*
 * Finds one side's team value in the stored set-up, reads that team's jersey from the database and
 * puts it on the cloth of each listed model.
 */
#include "raid/PlayersTexture.h"
#include "raid/GamePlayPlayerDataBase.h"

#include "platform/render/Renderer.h"
#include "platform/scene/Require.h"
#include "raid/Dressing.h"
#include "raid/RaidSelectionPlayer.h"

namespace kr {

void PlayersTexture::onBegin() {
    teamValue = squadOf(team, *finalPlayerData).teamValue;
    const std::string& jersey = allPlayerDatabase->team(teamValue).jersey;
    for (const Ref<GameObject>& model : players)
        dress(requireComponent<Renderer>(*requireComponent<RaidSelectionPlayer>(*model).cloth),
              jersey);
}

}  // namespace kr
