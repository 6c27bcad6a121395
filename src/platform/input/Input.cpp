/*
 * Gathers key, pointer, wheel and background input as it arrives and releases it one frame at a
 * time. The calls write to pending storage, and beginFrame() moves that into the frame's view, so
 * what arrives later waits for the next frame. While midFrame_ is false, each accepted event also
 * goes into handed_, which beginFrame() turns into frameEvents_. handIn() takes events in that
 * same form and passes them through the ordinary calls.
 */
#include "platform/input/Input.h"

#include <cctype>
#include <string>

namespace kr {

std::optional<Key> keyFromName(std::string_view name) {
    std::string lower;
    // tolower() is undefined for negative values other than EOF, hence the unsigned cast.
    for (char c : name) lower += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // Relies on the letters being consecutive in Key: "C" becomes Key::A + 2.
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
    if (index(key) >= kKeys) return;
    if (!midFrame_) handed_.push_back({InputEvent::Kind::KeyPress, static_cast<int>(key), {}});
    // A press between frames counts once even if released before the frame.
    if (!pendingHeld_[index(key)]) pendingDown_[index(key)] = true;
    // Set only after the test above, so a repeated press of a key still held adds no second down.
    pendingHeld_[index(key)] = true;
}

void Input::releaseKey(Key key) {
    if (index(key) >= kKeys) return;
    if (!midFrame_) handed_.push_back({InputEvent::Kind::KeyRelease, static_cast<int>(key), {}});
    // pendingDown_ stays as it is, so a tap that ends before the frame is still seen by
    // beginFrame().
    pendingHeld_[index(key)] = false;
}

void Input::goToBackground() {
    if (!midFrame_) handed_.push_back({InputEvent::Kind::Background, 0, {}});
    pendingBackground_ = true;
}

void Input::pressPointer(int pointer, Vector2 position) {
    handPointer(PointerEvent::Kind::Press, InputEvent::Kind::PointerPress, pointer, position);
}

// Events from outside a frame all come after those of the frame before
// in the queue: the last one handed in from outside, when there is one, is
// also the last one queued.
void Input::movePointer(int pointer, Vector2 position) {
    const bool movedJustBefore = !pending_.empty() &&
                                 pending_.back().kind == PointerEvent::Kind::Move &&
                                 pending_.back().pointer == pointer;
    const bool handedJustBefore = !handed_.empty() &&
                                  handed_.back().kind == InputEvent::Kind::PointerMove &&
                                  handed_.back().id == pointer;
    // Folds a run of moves by one pointer into its latest position. Between frames both queues
    // must end in that move: a key pressed between two moves sits only in handed_, and merging
    // across it would lose the order.
    if (movedJustBefore && (midFrame_ || handedJustBefore)) {
        pending_.back().position = position;
        if (!midFrame_) handed_.back().position = position;
        return;
    }
    handPointer(PointerEvent::Kind::Move, InputEvent::Kind::PointerMove, pointer, position);
}

void Input::releasePointer(int pointer, Vector2 position) {
    handPointer(PointerEvent::Kind::Release, InputEvent::Kind::PointerRelease, pointer, position);
}

void Input::handPointer(PointerEvent::Kind kind, InputEvent::Kind handed, int pointer,
                        Vector2 position) {
    if (!midFrame_) handed_.push_back({handed, pointer, position});
    pending_.push_back({kind, pointer, position});
}

void Input::turnWheel(Vector2 position, int notches) {
    if (notches == 0) return;
    // The notch count travels in the event's id, where handIn() reads it back.
    if (!midFrame_) handed_.push_back({InputEvent::Kind::Wheel, notches, position});
    pendingWheels_.push_back({position, notches});
}

void Input::handIn(const InputEvent& event) {
    using Kind = InputEvent::Kind;
    const bool isKey = event.kind == Kind::KeyPress || event.kind == Kind::KeyRelease;
    // Checked as a plain int before the cast, so a negative or too large id never becomes a Key.
    if (isKey && (event.id < 0 || event.id >= static_cast<int>(kKeys))) return;
    const Key key = isKey ? static_cast<Key>(event.id) : Key::Count;
    switch (event.kind) {
        case Kind::PointerPress:
            return pressPointer(event.id, event.position);
        case Kind::PointerMove:
            return movePointer(event.id, event.position);
        case Kind::PointerRelease:
            return releasePointer(event.id, event.position);
        case Kind::KeyPress:
            return pressKey(key);
        case Kind::KeyRelease:
            return releaseKey(key);
        case Kind::Background:
            return goToBackground();
        case Kind::Wheel:
            return turnWheel(event.position, event.id);
        case Kind::Resize:
            return;  // the screen is the engine's
    }
}

std::vector<Key> Input::heldKeys() const {
    // Reads heldAtFrame_, not held_, so a key tapped and released before the frame is left out.
    std::vector<Key> keys;
    for (std::size_t i = 0; i < kKeys; ++i)
        if (heldAtFrame_[i]) keys.push_back(static_cast<Key>(i));
    return keys;
}

void Input::holdKeys(const std::vector<Key>& keys) {
    // Marks the keys as held without touching pendingDown_, so the next beginFrame() reports them
    // held but not newly pressed.
    for (const Key key : keys)
        if (index(key) < kKeys) pendingHeld_[index(key)] = heldAtFrame_[index(key)] = true;
}

void Input::beginFrame() {
    for (std::size_t i = 0; i < kKeys; ++i) {
        down_[i] = pendingDown_[i];
        // A key pressed and released between frames has only pendingDown_ set; it counts as held
        // for this one frame and is up in the next.
        held_[i] = pendingHeld_[i] || pendingDown_[i];
        pendingDown_[i] = false;
    }
    heldAtFrame_ = pendingHeld_;
    // After the swap, pending_ holds the previous frame's events; without the clear they would
    // come round again.
    events_.swap(pending_);
    pending_.clear();
    wheels_.swap(pendingWheels_);
    pendingWheels_.clear();
    frameEvents_.swap(handed_);
    handed_.clear();
    background_ = pendingBackground_;
    pendingBackground_ = false;
}

}  // namespace kr
