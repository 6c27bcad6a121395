#pragma once

namespace kr {

class Scene;
struct MatchParts;

// What the match sounds like: one source for its effects with the Sound
// that plays them (and mutes the whole game), the clips it plays, and the
// pause panel's switches that turn the sound and the phone's vibration off
// and on again.
void buildSound(Scene& scene, MatchParts& parts);

// The switch's caption for a listener volume.
const char* soundSwitchCaption(float listenerVolume);
// The vibration switch's caption.
const char* vibrationSwitchCaption(bool on);

}  // namespace kr
