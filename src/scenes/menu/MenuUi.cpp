/*
 * Builds the menu's pages, buttons and glows out of the shared UI parts. Each builder creates its
 * object under the name it is given, so that other code can find it in the scene, and returns
 * references to what it made. showChosen later recolours a button built here or elsewhere.
 */
#include "scenes/menu/MenuUi.h"

#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/menu/Glow.h"

namespace kr::menu {

// The title and line are named after the page with " Title" and " Line" added; the upright layout
// finds them by those names, so the suffixes must change in both places. The page is switched on
// or off last, once its parts are in place.
Page page(Scene& scene, const std::string& name, const std::string& title, const std::string& line,
          bool shown) {
    GameObject& root = scene.createObject(name);
    root.addComponent<UiRect>().stretch();
    ui::label(ui::object(scene, name + " Title", &root, ui::Anchor::Top, {0, 22}, {760, 56}), title,
              42);
    Text& says =
        ui::label(ui::object(scene, name + " Line", &root, ui::Anchor::Top, {0, 82}, {900, 32}),
                  line, 22, ui::kSoft);
    root.setActive(shown);
    return {root, says};
}

Button& quietButton(Scene& scene, const std::string& name, GameObject* parent, ui::Anchor anchor,
                    Vector2 offset, Vector2 size, const std::string& caption) {
    GameObject& o = ui::object(scene, name, parent, anchor, offset, size);
    o.getComponent<UiRect>()->minimumPoints = ui::kFingerPoints;
    ui::panel(o, kNavy, ui::darker(kNavy, 0.75f), size.y / 2);
    ui::label(o, caption, 22);
    return o.addComponent<Button>();
}

Button& backButton(Scene& scene, GameObject& page, const std::string& name,
                   const std::string& caption) {
    return quietButton(scene, name, &page, ui::Anchor::TopLeft, {24, 20}, {160, 60}, caption);
}

Button& roundButton(Scene& scene, const std::string& name, GameObject* parent, ui::Anchor anchor,
                    Vector2 offset, float size, const std::string& glyph) {
    Button& button = ui::button(scene, name, parent, anchor, offset, {size, size}, glyph);
    // The glyph's size follows the button's: 76 units across gives type of about 32.
    button.gameObject().getComponent<Text>()->fontSize = size * 0.42f;
    return button;
}

GameObject& glowBehind(Scene& scene, const std::string& name, GameObject* parent, ui::Anchor anchor,
                       Vector2 offset, float size) {
    GameObject& glow = ui::object(scene, name, parent, anchor, offset, {size, size});
    Animator& animator = glow.addComponent<Animator>();
    Image& image = glow.addComponent<Image>();
    image.shape = Image::Shape::Ellipse;
    image.setColor(ui::kGold);
    // The glow takes no taps, so one that lands on it can still reach the button it surrounds.
    image.raycastTarget = false;
    Glow& breath = glow.addComponent<Glow>();
    breath.animator = animator;
    breath.image = image;
    return glow;
}

// The button's own object must carry both an Image and a Text, as neither is checked for null.
// Unchosen, it gets the same navy and 0.75 shade that quietButton starts with.
void showChosen(Button& button, bool chosen) {
    GameObject& o = button.gameObject();
    Image& image = *o.getComponent<Image>();
    const Color face = chosen ? ui::kGold : kNavy;
    image.setColor(face);
    image.bottomColor = ui::darker(face, chosen ? 0.8f : 0.75f);
    o.getComponent<Text>()->color = chosen ? ui::kInk : Color::white();
}

}  // namespace kr::menu
