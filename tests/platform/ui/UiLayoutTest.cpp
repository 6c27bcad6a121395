#include <gtest/gtest.h>

#include "platform/render/SceneBuilderFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTree.h"

namespace kr::test {
namespace {

using Anchor = UiRect::Anchor;

GameObject& element(Scene& s, const char* name, Anchor anchor, Vector2 offset, Vector2 size,
                    GameObject* parent = nullptr) {
    GameObject& o = s.createObject(name, parent);
    o.addComponent<UiRect>(anchor, offset, size);
    o.addComponent<Image>();
    return o;
}

void buildHud(Scene& s) {
    // A pause button in the top-right corner, a stick in the bottom-left,
    // a card in the middle with a button on its bottom edge.
    element(s, "Pause", Anchor::TopRight, {-10, 10}, {60, 60}).addComponent<Button>();
    element(s, "Stick", Anchor::BottomLeft, {20, -20}, {200, 200});
    GameObject& card = element(s, "Card", Anchor::Center, {0, 0}, {400, 200});
    element(s, "Ok", Anchor::Bottom, {0, -10}, {100, 40}, &card).addComponent<Button>();
    // A caption over the button does not take pointers away from it.
    s.createObject("Ok Caption", s.find("Ok")).addComponent<Text>("OK");
}

// On a phone with a notch and a home bar, the elements at the root lay out
// inside the safe area, a backdrop under the insets too.
TEST_F(SceneBuilderFixture, TheUiKeepsToTheSafeAreaAndABackdropCoversTheWhole) {
    build(
        [](Scene& s) {
            buildHud(s);
            GameObject& backdrop = s.createObject("Backdrop");
            auto& whole = backdrop.addComponent<UiRect>();
            whole.stretch();
            whole.underInsets = true;
        },
        // The safe area 2560 x 1440 pixels: the layout's 1280 x 720 units, two pixels each.
        Screen{2760, 1500, 2, {0, 120, 60, 80}});
    const CanvasSpace canvas = CanvasSpace::forScreen(engine.screen());
    EXPECT_EQ(canvas.safe, (Rect{40, 0, 1280, 720}));
    auto rectOf = [&](const char* name) {
        return scene().find(name)->getComponent<UiRect>()->rectIn(canvas);
    };
    EXPECT_EQ(rectOf("Pause"), (Rect{1320 - 10 - 60, 10, 60, 60})) << "clear of the right inset";
    EXPECT_EQ(rectOf("Stick"), (Rect{40 + 20, 720 - 20 - 200, 200, 200})) << "and the bottom";
    EXPECT_EQ(rectOf("Card").center(), (Vector2{40 + 640, 360})) << "the safe area's middle";
    EXPECT_EQ(rectOf("Backdrop"), canvas.bounds());
}

TEST_F(SceneBuilderFixture, UiFollowsItsAnchorsOnAnyWindow) {
    struct Case {
        Screen screen;
        Vector2 pixel;  // where the player presses
        const char* hit;
    };
    const std::vector<Case> cases = {
        // 1280 x 720: canvas units are pixels.
        {{1280, 720}, {1240, 40}, "Pause"},
        {{1280, 720}, {100, 600}, "Stick"},
        {{1280, 720}, {640, 420}, "Ok"},
        {{1280, 720}, {640, 300}, "Card"},
        {{1280, 720}, {640, 100}, nullptr},
        // 1920 x 1080: everything 1.5 times bigger, in the same places.
        {{1920, 1080}, {1860, 60}, "Pause"},
        {{1920, 1080}, {150, 900}, "Stick"},
        {{1920, 1080}, {960, 630}, "Ok"},
        // 2560 x 720, an ultra-wide window: edges follow the window's edges,
        // the card stays in the middle, at the reference scale.
        {{2560, 720}, {2520, 40}, "Pause"},
        {{2560, 720}, {1240, 40}, nullptr},
        {{2560, 720}, {1280, 420}, "Ok"},
        {{2560, 720}, {100, 600}, "Stick"},
        // 720 x 720: scaled down to fit the width; the bottom edge is lower.
        {{720, 720}, {700, 20}, "Pause"},
        {{720, 720}, {30, 700}, "Stick"},
        {{720, 720}, {360, 360}, "Card"},
    };
    build(buildHud);
    for (const Case& c : cases) {
        const CanvasSpace canvas = CanvasSpace::forScreen(c.screen);
        const GameObject* hit = uiHitTest(scene(), canvas, canvas.toCanvas(c.pixel));
        EXPECT_EQ(hit ? hit->name() : "nothing", c.hit ? c.hit : "nothing")
            << c.screen.width << "x" << c.screen.height << " at " << c.pixel.x << "," << c.pixel.y;
    }
}

TEST_F(SceneBuilderFixture, TheTopmostElementTakesThePointer) {
    build([](Scene& s) {
        element(s, "Back", Anchor::Center, {0, 0}, {300, 300});
        element(s, "Front", Anchor::Center, {0, 0}, {100, 100});
        GameObject& glass = element(s, "Glass", Anchor::Center, {0, 0}, {50, 50});
        glass.getComponent<Image>()->raycastTarget = false;
        element(s, "Hidden", Anchor::Center, {0, 0}, {20, 20}).setActive(false);
    });
    const CanvasSpace canvas = CanvasSpace::forScreen({1280, 720});
    EXPECT_EQ(uiHitTest(scene(), canvas, {640, 360})->name(), "Front");
    EXPECT_EQ(uiHitTest(scene(), canvas, {640 + 120, 360})->name(), "Back");
    scene().find("Front")->getComponent<Image>()->setEnabled(false);
    EXPECT_EQ(uiHitTest(scene(), canvas, {640, 360})->name(), "Back");
}

TEST(UiRect, StretchedElementsKeepTheirMarginsOnAnyCanvas) {
    for (Screen screen : {Screen{1280, 720}, Screen{2560, 720}, Screen{800, 1200}}) {
        const CanvasSpace canvas = CanvasSpace::forScreen(screen);
        EngineOptions options;
        options.echoLog = false;
        Engine engine(std::move(options));
        engine.scenes().registerScene(7, "Test", [](Scene& s) {
            s.createObject("Panel").addComponent<UiRect>().stretch(20);
        });
        engine.scenes().loadNow(7);
        const Rect r = engine.scene()->find("Panel")->getComponent<UiRect>()->rectIn(canvas);
        EXPECT_FLOAT_EQ(r.x, 20);
        EXPECT_FLOAT_EQ(r.y, 20);
        EXPECT_FLOAT_EQ(r.width, canvas.width - 40);
        EXPECT_FLOAT_EQ(r.height, canvas.height - 40);
        EXPECT_GE(canvas.width, kCanvasWidth - 1e-3f);  // the reference always fits whole
        EXPECT_GE(canvas.height, kCanvasHeight - 1e-3f);
    }
}

}  // namespace
}  // namespace kr::test
