#pragma once

namespace kr {

class Scene;
struct MatchParts;

// What the match sounds like: one source for its effects with the Sound
// that plays them (and mutes the whole game), the clips it plays, and the
// pause panel's switch that turns the sound off and on again.
void buildSound(Scene& scene, MatchParts& parts);

// The switch's caption for a listener volume.
const char* soundSwitchCaption(float listenerVolume);

}  // namespace kr
