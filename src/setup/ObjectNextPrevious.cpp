/*
 * Steps through a list by hiding the current element, moving the index and showing the new one.
 * The buttons and highlights change only on reaching or leaving an end of the list.
 */
#include "setup/ObjectNextPrevious.h"

#include "setup/Highlight.h"

namespace kr {

void ObjectNextPrevious::onBegin() {
    // The pager is taken to start at the first element, with nothing before it.
    previous->setInteractable(false);
    HighlightOnOff(*pHighlight, false);
}

void ObjectNextPrevious::Next() {
    const int count = static_cast<int>(scrollElement.size());
    // An empty list stops here too, as 0 is above -1.
    if (index >= count - 1) return;
    scrollElement.at(static_cast<std::size_t>(currentInxex))->setActive(false);
    index += 1;
    showInPlaceOfCurrent();
    // With two elements both hold: previous comes on as next goes off.
    if (index == count - 1) {
        next->setInteractable(false);
        HighlightOnOff(*nHighlight, false);
    }
    // Index 1 after a forward step means the first element was just left.
    if (index == 1) {
        previous->setInteractable(true);
        HighlightOnOff(*pHighlight, true);
    }
}

void ObjectNextPrevious::Previous() {
    const int count = static_cast<int>(scrollElement.size());
    if (index <= 0) return;
    scrollElement.at(static_cast<std::size_t>(currentInxex))->setActive(false);
    index -= 1;
    showInPlaceOfCurrent();
    // With two elements both hold: next comes on as previous goes off.
    if (index == count - 2) {
        // With four elements this is the step from 3 to 2.
        next->setInteractable(true);
        HighlightOnOff(*nHighlight, true);
    }
    if (index == 0) {
        previous->setInteractable(false);
        HighlightOnOff(*pHighlight, false);
    }
}

void ObjectNextPrevious::showInPlaceOfCurrent() {
    scrollElement.at(static_cast<std::size_t>(index))->setActive(true);
    currentInxex = index;
}

void ObjectNextPrevious::HighlightOnOff(GameObject& inputObject, bool status) {
    switchHighlight(inputObject, status);
}

}  // namespace kr
