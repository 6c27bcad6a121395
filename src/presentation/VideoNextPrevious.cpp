#include "presentation/VideoNextPrevious.h"

namespace kr {

void VideoNextPrevious::show(int clip) {
    index = clip;
    videoPlayer->setClip(scrollElement[static_cast<std::size_t>(index)]);
    videoPlayer->play();
}

// The end test comes first; the start test only when it fails. With two
// clips, reaching the last one therefore leaves `previous` as it was.
void VideoNextPrevious::Next() {
    if (index >= clipCount() - 1) return;
    show(index + 1);
    if (index == clipCount() - 1)
        next->setInteractable(false);
    else if (index == 1)
        previous->setInteractable(true);
}

void VideoNextPrevious::Previous() {
    if (index < 1) return;
    show(index - 1);
    if (index == clipCount() - 2)
        next->setInteractable(true);
    else if (index == 0)
        previous->setInteractable(false);
}

}  // namespace kr
