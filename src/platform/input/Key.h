#pragma once

#include <optional>
#include <string_view>

namespace kr {

// Keyboard keys the game reads. Escape doubles as the device's back key.
enum class Key {
    Escape,
    Enter,
    Space,
    Up,
    Down,
    Left,
    Right,
    A,
    B,
    C,
    D,
    E,
    F,
    G,
    H,
    I,
    J,
    K,
    L,
    M,
    N,
    O,
    P,
    Q,
    R,
    S,
    T,
    U,
    V,
    W,
    X,
    Y,
    Z,
    Count
};

inline constexpr Key kBackKey = Key::Escape;

// "h" or "H" -> Key::H, "escape" -> Key::Escape; nothing for other names.
std::optional<Key> keyFromName(std::string_view name);

}  // namespace kr
