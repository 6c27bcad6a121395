#pragma once

#include <cstdint>

#include "platform/render/DrawList.h"

namespace kr {

// A fingerprint of what a draw list shows: the screen, the clear colour and
// every item's shape, place, colour, picture and text, but not the names
// of the objects they came from. Two lists with the same look paint the
// same picture, so a front end can keep the last one on screen instead of
// painting it again (a paused match, a still menu).
std::uint64_t lookOf(const DrawList& list);

}  // namespace kr
