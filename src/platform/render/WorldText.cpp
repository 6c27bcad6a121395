/*
 * Copies the text through the constructor and the other settings one by one, so a new field needs
 * a line here.
 */
#include "platform/render/WorldText.h"

#include "platform/scene/GameObject.h"

namespace kr {

void WorldText::copyTo(GameObject& target) const {
    auto& copy = target.addComponent<WorldText>(text_);
    copy.height = height;
    copy.color = color;
    copy.outline = outline;
    copy.depthBias = depthBias;
    copy.setEnabled(enabled());
}

}  // namespace kr
