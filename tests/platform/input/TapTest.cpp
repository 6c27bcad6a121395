/*
 * Sends pointer presses through the engine and checks who receives them: a UI button, an object in
 * the world, or nobody. The fixture builds one scene with two figures in line, a crate to the side
 * and a hidden button over the middle of the view. World points are projected through the camera
 * to canvas points, a script taps or drags there and runs to its end, and the tests then read the
 * tap counters and the click count. Two tests leave the script out and call the picking functions
 * directly.
 */
#include <gtest/gtest.h>

#include "platform/ScriptedInput.h"
#include "platform/input/PointerRouter.h"
#include "platform/input/TapBounds.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneBuilderFixture.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"

namespace kr::test {
namespace {

class TapCounter : public Behaviour {
public:
    using Behaviour::Behaviour;
    void onTapped() override { ++taps; }
    int taps = 0;
};

// A camera at the origin looking along +z; figures stand on the line of sight.
class TapTest : public SceneBuilderFixture {
protected:
    void SetUp() override {
        build([](Scene& s) {
            s.createObject("Camera").addComponent<Camera>();
            auto figure = [&](const char* name, Vector3 at) {
                GameObject& o = s.createObject(name);
                o.transform().setPosition(at);
                o.addComponent<TapCounter>();
                // The capsule starts 0.9 below the object's position and is 1.8 tall, so a figure
                // at height 0 reaches from y -0.9 to 0.9, and 0.3 to either side.
                TapBounds::capsule(o, {0, -0.9f, 0}, 0.3f, 1.8f);
            };
            figure("Near", {0, 0, 6});
            // Only 0.1 off the axis with a radius of 0.3, so the line of sight through Near also
            // runs through Far.
            figure("Far", {0.1f, 0, 12});
            GameObject& crate = s.createObject("Crate");
            crate.transform().setPosition({3, 0, 8});
            crate.addComponent<TapCounter>();
            TapBounds::box(crate, {0, 0, 0}, {1, 1, 1});
            GameObject& button = s.createObject("Button");
            button.addComponent<UiRect>(UiRect::Anchor::Center, Vector2{0, 0}, Vector2{80, 80});
            button.addComponent<Image>();
            button.addComponent<Button>().onClick.add([] { ++clicks; });
            // Hidden at first, or it would cover the figures in the tests about the world.
            button.setActive(false);
        });
        // The count is static, so it outlives the scene and the test and must be set back here.
        // Being static also lets the click handler reach it without a capture.
        clicks = 0;
    }
    int taps(const char* name) { return scene().find(name)->getComponent<TapCounter>()->taps; }
    // Points on one ray from the camera give the same canvas point, so the world point chooses a
    // direction and not a depth.
    Vector2 canvasPointOf(Vector3 world) {
        const Vector3 v = findMainCamera(scene())->worldToViewportPoint(world);
        return CanvasSpace::forScreen(engine.screen()).fromViewport({v.x, v.y});
    }
    static inline int clicks = 0;
    ScriptedInput script{engine};
};

TEST_F(TapTest, ATapGoesToTheNearestObjectUnderThePointer) {
    const Vector2 middle = canvasPointOf({0, 0, 10});
    script.tap(middle).runAll();
    EXPECT_EQ(taps("Near"), 1);
    EXPECT_EQ(taps("Far"), 0);

    scene().find("Near")->setActive(false);
    script.tap(middle).runAll();
    EXPECT_EQ(taps("Far"), 1);

    // The second tap, mirrored to the empty side, must reach nobody; Far's count staying at 1
    // shows that a miss does not fall back to some other figure.
    script.tap(canvasPointOf({3, 0.2f, 8})).tap(canvasPointOf({-3, 0, 8})).runAll();
    EXPECT_EQ(taps("Crate"), 1);
    EXPECT_EQ(taps("Far"), 1);
}

TEST_F(TapTest, PickingUsesTheWholeCapsuleAndNothingBesideIt) {
    const Camera& camera = *findMainCamera(scene());
    auto pick = [&](Vector3 world) {
        const Vector3 v = camera.worldToViewportPoint(world);
        const GameObject* o = pickObject(scene(), camera, {v.x, v.y});
        return o ? o->name() : std::string("nothing");
    };
    EXPECT_EQ(pick({0, 0.85f, 6}), "Near");  // the head's round top
    EXPECT_EQ(pick({0.28f, 0, 6}), "Near");  // the side
    // Far does not catch this miss either: the ray through x 0.45 at z 6 is at x 0.9 by z 12,
    // while Far ends near 0.4.
    EXPECT_EQ(pick({0.45f, 0, 6}), "nothing");
    EXPECT_EQ(pick({0, 1.0f, 6}), "nothing");  // above the head: Far is lower in the view
}

// A figure given a finger's least area takes a tap that lands beside him,
// the nearest such figure when two areas meet, and a tap on a figure's
// own shape still goes to him.
TEST_F(TapTest, AFingerBesideAFigureWithAFingersAreaTapsHim) {
    const Camera& camera = *findMainCamera(scene());
    const CanvasSpace canvas = CanvasSpace::forScreen(engine.screen());
    auto pick = [&](Vector3 world) {
        const Vector3 v = camera.worldToViewportPoint(world);
        const GameObject* o =
            pickForFinger(scene(), camera, canvas, canvas.fromViewport({v.x, v.y}));
        return o ? o->name() : std::string("nothing");
    };
    EXPECT_EQ(pick({0.5f, 0, 6}), "nothing") << "without a least area, the shape alone";
    scene().find("Near")->getComponent<TapBounds>()->minimumPoints = 200;
    const Rect area = scene().find("Near")->getComponent<TapBounds>()->screenArea(camera, canvas);
    EXPECT_GE(area.width, 200);
    EXPECT_GE(area.height, 200);
    EXPECT_EQ(pick({0.5f, 0, 6}), "Near") << "beside him, inside the area";
    EXPECT_EQ(pick({3, 0, 6}), "nothing") << "far beside him";
    // Both areas now compete, so the distance to each middle decides. Seen as x over z, Near is at
    // 0 and the crate at 3 / 8 = 0.375; the first point below, 0.5 / 6 = 0.08, is closer to Near,
    // and the second, 2.2 / 8 = 0.275, closer to the crate.
    scene().find("Crate")->getComponent<TapBounds>()->minimumPoints = 600;
    EXPECT_EQ(pick({0.5f, 0, 6}), "Near") << "nearer his middle than the crate's";
    EXPECT_EQ(pick({2.2f, 0, 8}), "Crate") << "nearer the crate's";
    EXPECT_EQ(pick({0, 0, 6}), "Near") << "on his shape";
}

TEST_F(TapTest, TheUiTakesATapBeforeTheWorld) {
    struct Case {
        const char* what;
        std::function<void(GameObject&)> set;
        int clicks;
        int worldTaps;
    };
    const std::vector<Case> cases = {
        {"a button over the figure", [](GameObject&) {}, 1, 0},
        {"a button that is not interactable still covers it",
         [](GameObject& b) { b.getComponent<Button>()->setInteractable(false); }, 0, 0},
        {"a picture alone covers it",
         [](GameObject& b) { b.getComponent<Button>()->setEnabled(false); }, 0, 0},
        {"a picture that lets taps through",
         [](GameObject& b) {
             b.getComponent<Button>()->setEnabled(false);
             b.getComponent<Image>()->raycastTarget = false;
         },
         0, 1},
        {"a hidden button", [](GameObject& b) { b.setActive(false); }, 0, 1},
    };
    for (const Case& c : cases) {
        // Builds the scene anew for each case, so that neither the tap counts nor a component
        // switched off by the case before carries over.
        SetUp();
        GameObject& button = *scene().find("Button");
        // Shown before the case makes its change, since the last case hides it again.
        button.setActive(true);
        c.set(button);
        script.tap({640, 360}).runAll();
        EXPECT_EQ(clicks, c.clicks) << c.what;
        EXPECT_EQ(taps("Near"), c.worldTaps) << c.what;
    }
}

TEST_F(TapTest, AButtonClicksOnlyWhenThePointerGoesUpOverIt) {
    scene().find("Button")->setActive(true);
    // The button is 80 wide and the drag 260 long, so it cannot end on the button it began on.
    script.drag({640, 360}, {900, 360}, 2).runAll();
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(taps("Near"), 0);  // a press the UI took never reaches the world
    script.drag({900, 360}, {640, 360}, 2).runAll();
    EXPECT_EQ(clicks, 0);  // it went down on the world, not on the button
    // Moving by 10 each way stays on the button: a click asks where the pointer goes down and up,
    // not that it keeps still.
    script.drag({640, 360}, {650, 370}, 2).runAll();
    EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace kr::test
