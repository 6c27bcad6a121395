#include "scenes/UiParts.h"

#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"

namespace kr::ui {

Color darker(Color c, float f) {
    return {c.r * f, c.g * f, c.b * f, c.a};
}

GameObject& object(Scene& scene, const std::string& name, GameObject* parent, Anchor anchor,
                   Vector2 offset, Vector2 size) {
    GameObject& o = scene.createObject(name, parent);
    o.addComponent<UiRect>(anchor, offset, size);
    return o;
}

GameObject& column(Scene& scene, const std::string& name, GameObject& parent, float from,
                   float to) {
    GameObject& o = scene.createObject(name, &parent);
    auto& rect = o.addComponent<UiRect>();
    rect.anchorMin = {from, 0};
    rect.anchorMax = {to, 1};
    rect.sizeDelta = {0, 0};
    return o;
}

Image& panel(GameObject& object, Color top, Color bottom, float radius) {
    auto& image = object.addComponent<Image>();
    image.setColor(top);
    image.bottomColor = bottom;
    image.shape = Image::Shape::Rounded;
    image.cornerRadius = radius;
    return image;
}

Text& label(GameObject& object, const std::string& shown, float size, Color color,
            Text::Align align) {
    auto& text = object.addComponent<Text>(shown);
    text.fontSize = size;
    text.color = color;
    text.align = align;
    return text;
}

}  // namespace kr::ui
