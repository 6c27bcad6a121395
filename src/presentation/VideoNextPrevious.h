#pragma once

#include <vector>

#include "platform/core/Ref.h"
#include "platform/media/VideoPlayer.h"
#include "platform/scene/Behaviour.h"
#include "platform/ui/Button.h"

namespace kr {

// A pager of clips: its buttons step the clip shown forward and back, and
// are made clickable or not as the first or last clip is reached.
class VideoNextPrevious : public Behaviour {
    int index = 0;  // the clip shown

public:
    using Behaviour::Behaviour;

    Ref<VideoPlayer> videoPlayer;
    std::vector<VideoClipRef> scrollElement;
    Ref<Button> next;
    Ref<Button> previous;

    void Next();
    void Previous();

private:
    void show(int clip);
    int clipCount() const { return static_cast<int>(scrollElement.size()); }
};

}  // namespace kr
