/*
 * Collects key changes as they arrive and publishes them once per frame. Presses and releases
 * touch only the pending state; beginFrame copies it into the state for the frame, so that state
 * stays steady until the next call.
 */
#include "platform/input/Input.h"

#include <cctype>
#include <string>

namespace kr {

std::optional<Key> keyFromName(std::string_view name) {
    std::string lower;
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Relies on the letter enumerators being consecutive from Key::A: "c" maps to Key::A + 2.
    if (lower.size() == 1 && lower[0] >= 'a' && lower[0] <= 'z')
        return static_cast<Key>(static_cast<int>(Key::A) + (lower[0] - 'a'));
    if (lower == "escape" || lower == "back") return Key::Escape;
    if (lower == "enter" || lower == "return") return Key::Enter;
    if (lower == "space") return Key::Space;
    if (lower == "up") return Key::Up;
    if (lower == "down") return Key::Down;
    if (lower == "left") return Key::Left;
    if (lower == "right") return Key::Right;
    return std::nullopt;
}

void Input::pressKey(Key key) {
    if (key == Key::Count) return;
    // A press between frames counts once even if released before the frame.
    if (!pendingHeld_[index(key)]) pendingDown_[index(key)] = true;
    pendingHeld_[index(key)] = true;
}

void Input::releaseKey(Key key) {
    if (key == Key::Count) return;
    pendingHeld_[index(key)] = false;
}

void Input::beginFrame() {
    for (std::size_t i = 0; i < kKeys; ++i) {
        down_[i] = pendingDown_[i];
        // Including the pending press makes a key tapped and released between frames read as held
        // for one frame.
        held_[i] = pendingHeld_[i] || pendingDown_[i];
        pendingDown_[i] = false;
    }
    events_.swap(pending_);
    pending_.clear();
}

}  // namespace kr
