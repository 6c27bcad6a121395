#pragma once

namespace kr {

class Scene;
struct MatchParts;

// The rig the main camera hangs from, where it stands at the start, and
// what moves it: a CameraController, which the wiring glides in as a raid
// starts and back as it ends, and the umpire's shot (UmpireCamera), which
// it cuts to as the umpire signals.
void buildCameraRig(Scene& scene, MatchParts& parts);

}  // namespace kr
