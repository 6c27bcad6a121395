#pragma once

#include "platform/core/Quaternion.h"
#include "platform/core/Vector3.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"

namespace kr {

// Where the match's controls sit and how large they are, and where the
// court shows, for one screen: wide, tall or small, every aspect is laid
// out here. A wide screen has the sticks in its bottom corners beside the
// court, a tall one under it; no control ever lies over the court, and none
// measures less than a finger (kFingerPoints).
struct MatchLayout {
    CanvasSpace canvas;
    bool tall = false;  // the sticks and the hint under the court
    float finger = 0;   // canvas units a finger needs
    Rect raidStick;     // canvas units, bottom left
    Rect defenceStick;  // bottom right
    Rect pause;         // top right
    Rect hint;          // a new player's line
    Rect court;         // where the court, its benches and its players show during a raid,
                        // the sticks aside
    float video = 0;    // the celebration's width across (its height keeps its shape)
    float title = 0;    // a turn screen's title across, clear of the pause button
};

MatchLayout matchLayout(const Screen& screen, float layoutWidth);

// How the camera shows the court: during a raid (moved in by `raidMove`)
// the court, its benches and the players standing on it fill the layout's
// court area as fully as they can; between raids the camera stands
// `raidMove` further back.
struct CourtView {
    Vector3 rest;  // world, where the camera stands between raids
    Quaternion rotation;
    float fieldOfView = 46;  // vertical, degrees
};

CourtView courtView(const MatchLayout& layout, Vector3 raidMove);

class Scene;
struct MatchParts;

// Lays the match out for its screen, and again as the screen changes: the
// sticks, the pause button, the hints, the celebration and the camera.
void buildLayout(Scene& scene, MatchParts& parts);

}  // namespace kr
