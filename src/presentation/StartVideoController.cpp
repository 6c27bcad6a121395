#include "presentation/StartVideoController.h"

#include "presentation/VideoLength.h"

namespace kr {

namespace {
constexpr const char* kHandOver = "HandOver";
}  // namespace

void StartVideoController::onBegin() {
    const auto seconds = static_cast<float>(videoLength(*videoPlayer));
    startRoutine(kHandOver, handOverAfter(seconds));
}

void StartVideoController::Skip() {
    for (std::size_t i = 0; i < nextElement.size(); ++i) nextElement[i]->setActive(true);
    for (std::size_t i = 0; i < currentElement.size(); ++i) currentElement[i]->setActive(false);
    // A skip from a button must not be followed by the hand-over when the
    // clip's length has passed.
    stopRoutine(kHandOver);
}

Routine StartVideoController::handOverAfter(float seconds) {
    co_await wait(seconds);
    Skip();
}

}  // namespace kr
