#pragma once

#include "platform/media/AudioClip.h"

namespace kr::sounds {

// The game's sounds, made by the program: tones, noise and envelopes, at
// the mixer's rate. Their noise is seeded, so each is the same every run.
// Each call builds the clip anew (the crowds take some milliseconds), so
// keep the one made.

// The umpire's pea whistle: a bright trilling tone, half a second.
AudioClipRef whistle();
// A raider's hand on a defender: a short slap.
AudioClipRef touch();
// Defenders closing on the raider: a low, falling thud.
AudioClipRef hold();
// The crowd roars up: many voices rising, over a hiss of noise.
AudioClipRef crowdCheer();
// The crowd's disappointment: voices falling, darker and shorter.
AudioClipRef crowdGroan();
// The crowd under the whole match: a murmur of many voices over the
// stadium's hubbub, four seconds that loop without a seam.
AudioClipRef crowdBed();
// The end of a half: a harsh, beating buzz.
AudioClipRef buzzer();
// A UI button: a tiny tick.
AudioClipRef buttonClick();

// The sound one of the above makes, made the first time it is asked for
// and kept for the rest of the run: kept(whistle). A sound nobody plays is
// never made, and a scene load does not make them again.
const AudioClipRef& kept(AudioClipRef (*make)());

}  // namespace kr::sounds
