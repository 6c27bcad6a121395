#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"

namespace kr {

// A pager: shows one of a list of scene objects at a time and steps through
// them with next and previous, like the team pickers do.
class ObjectNextPrevious : public Behaviour {
public:
    using Behaviour::Behaviour;

    Ref<Button> next;
    Ref<Button> previous;
    std::vector<Ref<GameObject>> scrollElement;  // shown one at a time
    int index = 0;                               // position of the shown element
    int currentInxex = 0;                        // the element the next step hides
    Ref<GameObject> nHighlight;
    Ref<GameObject> pHighlight;

    void onBegin() override;

    void Next();
    void Previous();
    void HighlightOnOff(GameObject& inputObject, bool status);

private:
    void showInPlaceOfCurrent();
};

}  // namespace kr
