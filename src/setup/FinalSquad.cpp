#include "setup/FinalSquad.h"
#include "content/RuleNumbers.h"
#include "setup/SelectTeam.h"
#include "setup/TeamManageDone.h"

#include <utility>

#include "platform/scene/Require.h"
#include "platform/ui/Button.h"

namespace kr {

namespace {
constexpr const char* kEmptySlot = "Small Profile";  // the name of an empty slot's picture
}

FinalSquad::~FinalSquad() {
    if (instance == this) instance = nullptr;
}

void FinalSquad::onCreated() {
    instance = this;
    // The slot count is shared by every squad builder and outlives the menu;
    // a new squad builder starts with an empty squad, from slot 0.
    INDEX = 0;
}

void FinalSquad::ResetSmallProfiles() {
    selectedTeamIndex = selectTeam->finalTeamIndex;
    if (currentIndex == selectedTeamIndex) return;
    for (const Ref<Image>& slot : placeHolder) slot->setSprite(emptyProfile);
    currentIndex = selectedTeamIndex;
    for (std::size_t i = 0; i < addButton.size(); ++i) {
        GameObject& remove = *removeButton.at(i);
        remove.setActive(false);
        requireComponent<Button>(remove).setInteractable(true);
        GameObject& add = *addButton[i];
        add.setActive(true);
        requireComponent<Button>(add).setInteractable(true);
    }
    teamManageDone->teamCount = 0;
    INDEX = 0;
}

void FinalSquad::AddToSquad(const Sprite& playerSprite, int value) {
    // Seven slots: with none free the add changes nothing.
    if (INDEX < 0 || INDEX >= rules::kSquad) return;
    const auto slot = static_cast<std::size_t>(INDEX);
    placeHolder.at(slot)->setSprite(playerSprite);
    playerFinalTeam[slot] = value;
    INDEX += 1;
}

void FinalSquad::ADDTOSQUAD(const Sprite& playerSprite, int value) {
    Ref<FinalSquad>(instance)->AddToSquad(playerSprite, value);
}

void FinalSquad::RemoveFromSquad(const std::string& name) {
    // Only a player in the squad can leave it; otherwise the count would
    // drop and the next add overwrite the last player shown.
    if (!showsPlayer(name)) return;
    for (int i = 0; i < rules::kSquad; ++i) {
        Image& slot = *placeHolder.at(static_cast<std::size_t>(i));
        if (slot.sprite().name == name) slot.setSprite(emptyProfile);
    }
    INDEX -= 1;
    Sort();
}

void FinalSquad::REMOVEFROMSQUAD(const std::string& name) {
    Ref<FinalSquad>(instance)->RemoveFromSquad(name);
}

void FinalSquad::Sort() {
    for (std::size_t i = 0; i + 1 < rules::kSquad; ++i) {
        Image& slot = *placeHolder.at(i);
        if (slot.sprite().name != kEmptySlot) continue;
        Image& following = *placeHolder.at(i + 1);
        slot.setSprite(following.sprite());
        following.setSprite(emptyProfile);
        // The player index moves with his picture, so the squad kept is
        // the one shown.
        std::swap(playerFinalTeam[i], playerFinalTeam[i + 1]);
    }
}

bool FinalSquad::showsPlayer(const std::string& name) const {
    if (name == kEmptySlot) return false;
    for (int i = 0; i < rules::kSquad; ++i)
        if (placeHolder.at(static_cast<std::size_t>(i))->sprite().name == name) return true;
    return false;
}

}  // namespace kr
