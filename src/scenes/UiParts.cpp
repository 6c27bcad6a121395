/*
 * Builds the interface pieces that screens share, from bare rectangles up to whole question
 * panels. The larger builders are made of the smaller ones: confirmPanel lays a dimmedPanel and
 * fills it with gridButtons, which go through panelButton to button, object, panel and label.
 * Heights in the button grid follow the screen, so card and rows must both be measured with
 * gridRowTop.
 */
#include "scenes/UiParts.h"

#include "platform/media/VideoPlayer.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Canvas.h"

#include <algorithm>
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/VideoSurface.h"

namespace kr::ui {

// Scales the colour alone; the alpha stays as it was.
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
    // Placed by anchors, not by size: from 0 to 0.5 covers the parent's left half at full height,
    // and the zero sizeDelta adds nothing to that.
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

float fingerUnits(const Scene& scene) {
    return CanvasSpace::forScreen(scene.services().screen(), scene.layoutWidth)
        .unitsFor(kFingerPoints);
}

Button& button(Scene& scene, const std::string& name, GameObject* parent, Anchor anchor,
               Vector2 offset, Vector2 size, const std::string& caption) {
    GameObject& o = object(scene, name, parent, anchor, offset, size);
    // Asks for at least a finger's size in points, however small the canvas is drawn.
    o.getComponent<UiRect>()->minimumPoints = kFingerPoints;
    // A radius of half the height rounds the ends fully: 32 for a button 64 high.
    panel(o, kGold, darker(kGold, 0.8f), size.y / 2);
    label(o, caption, 24, kInk);
    return o.addComponent<Button>();
}

VideoPlayer& video(Scene& scene, const std::string& name, GameObject* parent, Anchor anchor,
                   Vector2 offset, Vector2 size) {
    GameObject& box = object(scene, name, parent, anchor, offset, size);
    auto& player = box.addComponent<VideoPlayer>();
    // One texture shared by both components: the player draws into it and the surface shows it.
    player.targetTexture = std::make_shared<RenderTexture>(name);
    player.playOnAwake = true;
    box.addComponent<VideoSurface>(player.targetTexture);
    return player;
}

GameObject& dimmedPanel(Scene& scene, const std::string& name, const std::string& title,
                        const char* line, Vector2 cardSize, Vector2 cardOffset) {
    GameObject& screen = scene.createObject(name);
    auto& rect = screen.addComponent<UiRect>();
    rect.stretch();
    rect.underInsets = true;  // the shade dims the whole screen
    rect.sortingOrder = kPanelOrder;
    screen.addComponent<Image>().setColor(kDim);
    // panelButton finds the card by this name, so the " Card" ending must stay the same in both
    // places.
    GameObject& card = object(scene, name + " Card", &screen, Anchor::Center, cardOffset, cardSize);
    panel(card, kBoard, kBoardBottom, 18);
    object(scene, name + " Stripe", &card, Anchor::Top, {0, 3}, {cardSize.x, 6})
        .addComponent<Image>()
        .setColor(kGold);
    label(object(scene, name + " Title", &card, Anchor::Top, {0, 70}, {480, 60}), title, 46);
    if (line)
        label(object(scene, name + " Line", &card, Anchor::Top, {0, 128}, {480, 36}), line, 20,
              kSoft);
    // Built hidden; whoever needs the panel activates it.
    screen.setActive(false);
    return screen;
}

Button& panelButton(Scene& scene, GameObject& panel, const std::string& name,
                    const std::string& caption, float x, float width, float fromBottom) {
    GameObject* card = scene.find(panel.name() + " Card");
    // The offset is negated because callers give fromBottom as a positive distance up from the
    // card's foot.
    return button(scene, name, card ? card : &panel, Anchor::Bottom, {x, -fromBottom}, {width, 64},
                  caption);
}

namespace {
constexpr float kGridColumn = 134;  // each column's centre from the card's
// With centres 134 either side, this width leaves 18 between the two columns and reaches 259 out
// from the card's middle.
constexpr float kGridWidth = 250;
constexpr float kGridButton = 64;  // a row's height, where the screen lets a finger use it
constexpr float kGridGap = 12;     // between two rows
constexpr float kGridFoot = 24;    // the lowest row's foot above the card's
constexpr float kGridTop = 170;    // under the title and the line

// Never under 64, and taller where a finger needs more canvas units than that.
float rowHeight(const Scene& scene) {
    return std::max(kGridButton, fingerUnits(scene));
}
}  // namespace

// Rows count upwards from the card's foot. With rows 64 high, row 0 ends at 24 + 64 = 88 and row 1
// at 24 + 76 + 64 = 164.
float gridRowTop(const Scene& scene, int row) {
    return kGridFoot + (rowHeight(scene) + kGridGap) * static_cast<float>(row) + rowHeight(scene);
}

Button& gridButton(Scene& scene, GameObject& panel, const std::string& name,
                   const std::string& caption, int column, int row) {
    // Column 0 is the left one; any other value lands on the right.
    const float x = column == 0 ? -kGridColumn : kGridColumn;
    Button& b = panelButton(scene, panel, name, caption, x, kGridWidth,
                            gridRowTop(scene, row) - rowHeight(scene));
    // panelButton builds every button 64 high, so the height is set again to fill a taller row.
    b.gameObject().getComponent<UiRect>()->sizeDelta.y = rowHeight(scene);
    return b;
}

// The top row's upper edge plus the room for title and line: one row of 64 gives 170 + 88 = 258.
float gridCardHeight(const Scene& scene, int rows) {
    return kGridTop + gridRowTop(scene, rows - 1);
}

// Sizes the card for a single row, with yes on the left and no on the right. The panel starts
// hidden, and the caller wires the buttons it gets back.
Confirm confirmPanel(Scene& scene, const std::string& name, const std::string& question,
                     const char* line, const std::string& yes, const std::string& no) {
    GameObject& panel = dimmedPanel(scene, name, question, line, {560, gridCardHeight(scene, 1)});
    Button& y = gridButton(scene, panel, name + " Yes", yes, 0, 0);
    Button& n = gridButton(scene, panel, name + " No", no, 1, 0);
    return {panel, y, n};
}

}  // namespace kr::ui
