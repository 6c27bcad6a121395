#pragma once

namespace kr {

class Button;
class GameObject;
class Scene;
class StartVideoController;

// What the menu opens on: its start video over the whole screen, with a
// control to skip it. The controller, on an object of its own that stays
// on, hands over to the next page when the video has run or is skipped.
struct StartVideoPage {
    GameObject& root;
    StartVideoController& controller;
    Button& skip;
};

StartVideoPage buildStartVideoPage(Scene& scene);

}  // namespace kr
