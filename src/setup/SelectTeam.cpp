#include "setup/SelectTeam.h"

#include <algorithm>
#include <charconv>

#include "platform/core/EngineError.h"
#include "platform/store/SettingsStore.h"
#include "setup/Highlight.h"

namespace kr {

namespace {

// A thumbnail is named by its team index in decimal.
int teamIndexOf(const Sprite& thumbnail) {
    const std::string& name = thumbnail.name;
    int value = 0;
    const auto [end, error] = std::from_chars(name.data(), name.data() + name.size(), value);
    // from_chars stops at the first character that does not fit, so without the end check a name
    // such as "3b" would pass as team 3.
    if (error != std::errc{} || end != name.data() + name.size() || name.empty())
        throw EngineError("thumbnail '" + name + "' is not named by a team index");
    return value;
}

}  // namespace

void SelectTeam::onCreated() {
    previous->setInteractable(false);
    HighlightOnOff(*pHighlight, false);
    settings().setInt(teamLabel, 0);
    openOnHeldTeam();
}

// The held team's place in the list, when the list has it (before any
// step both pickers hold team 0, which one of them leaves out).
void SelectTeam::openOnHeldTeam() {
    currentThumbnail = FinalObjectIndex();
    const auto at =
        std::find_if(currentThumbnail.begin(), currentThumbnail.end(),
                     [this](const Sprite& t) { return teamIndexOf(t) == finalTeamIndex; });
    if (at == currentThumbnail.end()) return;
    index = static_cast<int>(at - currentThumbnail.begin());
    show(*at);
    const bool first = index == 0;
    const bool last = index == static_cast<int>(currentThumbnail.size()) - 1;
    previous->setInteractable(!first);
    HighlightOnOff(*pHighlight, !first);
    next->setInteractable(!last);
    HighlightOnOff(*nHighlight, !last);
}

// Positions from the taken team on shift by one: with 8 thumbnails and team 2 taken, the list has
// 7 entries and position 2 holds team 3.
std::vector<Sprite> SelectTeam::FinalObjectIndex() const {
    const int taken = selectTeam->finalTeamIndex;
    std::vector<Sprite> list;
    // The size is unsigned, so taking 1 from an empty list would wrap round to a huge reserve.
    if (!thumbnails.empty()) list.reserve(thumbnails.size() - 1);
    for (std::size_t i = 0; i < thumbnails.size(); ++i)
        if (static_cast<int>(i) != taken) list.push_back(thumbnails[i]);
    return list;
}

void SelectTeam::Next() {
    currentThumbnail = FinalObjectIndex();
    // Cast before the subtraction, so an empty list gives -1 and the step returns with the shown
    // team unchanged.
    const int last = static_cast<int>(currentThumbnail.size()) - 1;
    if (index >= last) return;
    index += 1;
    show(currentThumbnail[static_cast<std::size_t>(index)]);
    // With two entries both hold: previous comes on as next goes off.
    if (index == last) {
        next->setInteractable(false);
        HighlightOnOff(*nHighlight, false);
    }
    if (index == 1) {
        previous->setInteractable(true);
        HighlightOnOff(*pHighlight, true);
    }
}

void SelectTeam::Previous() {
    currentThumbnail = FinalObjectIndex();
    const int last = static_cast<int>(currentThumbnail.size()) - 1;
    if (index < 1) return;
    index -= 1;
    show(currentThumbnail[static_cast<std::size_t>(index)]);
    // With two entries both hold: next comes on as previous goes off.
    if (index == last - 1) {
        next->setInteractable(true);
        HighlightOnOff(*nHighlight, true);
    }
    if (index == 0) {
        previous->setInteractable(false);
        HighlightOnOff(*pHighlight, false);
    }
}

void SelectTeam::HighlightOnOff(GameObject& inputObject, bool status) {
    switchHighlight(inputObject, status);
}

void SelectTeam::show(const Sprite& thumbnail) {
    teamImageHolder->setSprite(thumbnail);
    finalTeamIndex = teamIndexOf(thumbnail);
}

}  // namespace kr
