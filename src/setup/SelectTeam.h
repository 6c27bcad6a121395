#pragma once

#include <string>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Sprite.h"

namespace kr {

// A team picker: shows one team's thumbnail at a time and steps through
// the teams with next and previous, leaving out the team the other picker
// holds. The thumbnail's name is its team index, which becomes the choice.
// It opens on the team it holds (the scene may set the last one played),
// with its steps either way as far as the list goes.
class SelectTeam : public Behaviour {
public:
    using Behaviour::Behaviour;

    std::string teamLabel;  // settings key zeroed when the picker starts
    Ref<Button> next;
    Ref<Button> previous;
    Ref<GameObject> nHighlight;
    Ref<GameObject> pHighlight;
    Ref<Image> teamImageHolder;
    std::vector<Sprite> thumbnails;        // one per team, in team-index order
    std::vector<Sprite> currentThumbnail;  // the list of the last step
    int finalTeamIndex = 0;                // the chosen team; 0 until the first step
    Ref<SelectTeam> selectTeam;            // the other picker
    int index = 0;                         // position shown in currentThumbnail

    // As the picker first shows, so a step in the same frame is not undone.
    void onCreated() override;

    void Next();
    void Previous();
    std::vector<Sprite> FinalObjectIndex() const;
    void HighlightOnOff(GameObject& inputObject, bool status);

private:
    void show(const Sprite& thumbnail);
    void openOnHeldTeam();
};

}  // namespace kr
