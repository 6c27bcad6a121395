#pragma once

#include <optional>
#include <string>

#include "platform/core/Color.h"
#include "platform/core/Vector2.h"
#include "platform/core/Vector3.h"

namespace kr {

class GameObject;
class Scene;

// What a person sees of the match on the screen, in the screen's pointer
// units: where a figure stands as drawn, the controls that show, the
// colour of a ring at a figure's feet, and where on the court a point of
// the screen lies. Nothing here reads a behaviour's fields: only what is
// drawn, and where.
class ScreenView {
public:
    explicit ScreenView(Scene& scene) : scene_(scene) {}

    // Where the feet of a figure drawn now are on the screen.
    std::optional<Vector2> figure(const std::string& name) const;
    // The middle of a control that shows and can be pressed.
    std::optional<Vector2> control(const std::string& name) const;
    // The middle of a shown UI object (a stick's round area), and its radius.
    struct Area {
        Vector2 centre;
        float radius = 0;
    };
    std::optional<Area> area(const std::string& name) const;
    // Something drawn now: an object shown, UI or figure.
    bool shows(const std::string& name) const;
    // The colour a shown ring or sign is painted in, and how large it is drawn.
    struct Paint {
        Color color;
        float scale = 1;
    };
    std::optional<Paint> paint(const std::string& name) const;
    // The point of the court (on the mat) under a point of the screen.
    std::optional<Vector3> court(Vector2 point) const;
    // A point of the court as it shows on the screen.
    std::optional<Vector2> onScreen(Vector3 world) const;

private:
    GameObject* shown(const std::string& name) const;
    Scene& scene_;
};

}  // namespace kr
