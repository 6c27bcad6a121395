/*
 * Writes the label afresh on each update from the squad's count, so both refs must be set first.
 */
#include "scenes/menu/SquadCount.h"

#include <string>

#include "content/RuleNumbers.h"
#include "platform/ui/Text.h"
#include "setup/FinalSquad.h"
#include "setup/TeamManageDone.h"

namespace kr {

void SquadCount::onUpdate() {
    text->setText(std::to_string(count->teamCount) + " / " + std::to_string(rules::kSquad));
}

}  // namespace kr
