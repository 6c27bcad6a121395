#include "scenes/menu/KeptSquad.h"

#include <algorithm>
#include <vector>

#include "content/Teams.h"
#include "platform/store/SettingsStore.h"
#include "setup/FinalSquad.h"
#include "setup/KeptSetUp.h"
#include "setup/SelectTeam.h"

namespace kr {

void KeptSquad::onEnabled() {
    if (FinalSquad::INDEX != 0) return;  // a squad in the making stays as it is
    const int picked = team->finalTeamIndex;
    const int shown = std::min(entries, static_cast<int>(teamAt(picked).roster.size()));
    for (int entry : kept::keptPlayers(settings(), picked, shown)) addEntry(entry);
}

}  // namespace kr
