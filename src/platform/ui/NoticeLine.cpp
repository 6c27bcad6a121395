#include "platform/ui/NoticeLine.h"

#include "platform/ui/Text.h"

namespace kr {

void NoticeLine::Say(const std::string& line) {
    text->setText(line);
    panel->setActive(true);
    stopRoutine("HideLater");
    startRoutine("HideLater", hideLater());
}

// The screen left: the line goes with it and is not there when it is back.
void NoticeLine::onDisabled() {
    panel->setActive(false);
}

Routine NoticeLine::hideLater() {
    co_await wait(showFor);
    panel->setActive(false);
}

}  // namespace kr
