/*
 * Turns scenes into draw lists with buildDrawList and checks what a painter would receive: which
 * objects appear, in what order, where on the screen and in which colours. A test sets up the
 * match scene or a small one of its own, builds a list and then looks items up by object name. A
 * list shows the scene as it was when built, so a test that changes the scene builds another. The
 * tests near the end check what the lists rest on: the camera's projections, and the winding,
 * poses and bounds of the meshes.
 */
#include "platform/render/DrawListBuilder.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "match/SceneIndex.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/render/SceneBuilderFixture.h"
#include "platform/render/SkinnedMeshRenderer.h"
#include "platform/render/Textures.h"
#include "platform/render/WorldText.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"
#include "scenes/GameScenes.h"

namespace kr::test {
namespace {

// The pointers lead into `list`, so the list has to outlive the result; a temporary must not be
// passed when the result is kept. Triangles come in the list's own order. An unknown name gives an
// empty vector, on which front() and back() are not allowed.
std::vector<const WorldTriangle*> trianglesOf(const DrawList& list, const std::string& object) {
    std::vector<const WorldTriangle*> found;
    for (const WorldItem& item : list.world)
        if (const auto* t = std::get_if<WorldTriangle>(&item); t && t->object == object)
            found.push_back(t);
    return found;
}

bool drawsObject(const DrawList& list, const std::string& object) {
    // One generic visitor serves both lists, which works as long as each item type has an `object`
    // field to compare.
    auto named = [&](const auto& item) {
        return std::visit([&](const auto& i) { return i.object == object; }, item);
    };
    return std::any_of(list.world.begin(), list.world.end(), named) ||
           std::any_of(list.ui.begin(), list.ui.end(), named);
}

bool inside(const WorldTriangle& t, Vector2 p) {
    // The sign tells on which side of the edge a-b the point lies. Three equal signs mean inside,
    // whichever way the triangle is wound, and a zero on an edge still counts. For the corners
    // (0,0), (10,0), (0,10) the point (2,2) gives 20, 60 and 20, so it is inside; (9,9) gives 90,
    // -80 and 90, so it is not.
    auto side = [&](Vector2 a, Vector2 b) {
        return (b.x - a.x) * (p.y - a.y) - (b.y - a.y) * (p.x - a.x);
    };
    const float d0 = side(t.points[0], t.points[1]), d1 = side(t.points[1], t.points[2]),
                d2 = side(t.points[2], t.points[0]);
    return (d0 >= 0 && d1 >= 0 && d2 >= 0) || (d0 <= 0 && d1 <= 0 && d2 <= 0);
}

GameObject& addCamera(Scene& scene, Vector3 eye, Vector3 lookAt) {
    GameObject& object = scene.createObject("Camera");
    object.transform().setPosition(eye);
    // lookRotation takes a direction, not a point, hence the difference. From (0,0,-10) to the
    // origin that is (0,0,10), a look along +z. The two points must differ, or there is no
    // direction to turn to.
    object.transform().setRotation(Quaternion::lookRotation(lookAt - eye));
    object.addComponent<Camera>();
    return object;
}

// The material may be null, as in the tests that ask only whether a box or its faces are drawn.
// The box is returned so that a caller can go on to turn or scale it.
GameObject& addBox(Scene& scene, const std::string& name, Vector3 at,
                   std::shared_ptr<const Material> material, GameObject* parent = nullptr) {
    GameObject& box = scene.createObject(name, parent);
    box.transform().setPosition(at);
    box.addComponent<MeshFilter>("Box");
    box.addComponent<Renderer>(std::move(material));
    return box;
}

class MatchDrawList : public SceneBuilderFixture {
protected:
    // One frame runs after loading, so the tests see the scene after its first update and not just
    // as it was built.
    void SetUp() override {
        registerGameScenes(engine.scenes(), MatchSettings{});
        engine.scenes().loadNow(kMatchScene);
        engine.frame(1.0f / 60.0f);
    }
};

TEST_F(MatchDrawList, TheCourtCentreIsOnTheMatInFrontOfTheCamera) {
    const DrawList list = buildDrawList(scene());
    const auto mat = trianglesOf(list, "Mat");
    ASSERT_FALSE(mat.empty());
    for (const WorldTriangle* t : mat) EXPECT_GT(t->depth, 0);
    const Camera* camera = findMainCamera(scene());
    ASSERT_NE(camera, nullptr);
    const Vector3 v = camera->worldToViewportPoint({0, 0, 0});
    // Viewport y grows upwards and screen y downwards, so y is turned over before scaling to the
    // 1280 x 720 screen. A viewport point (0.5, 0.25) lands on pixel (640, 540).
    const Vector2 centre{v.x * 1280, (1 - v.y) * 720};
    EXPECT_TRUE(centre.x > 0 && centre.x < 1280 && centre.y > 0 && centre.y < 720);
    EXPECT_TRUE(std::any_of(mat.begin(), mat.end(),
                            [&](const WorldTriangle* t) { return inside(*t, centre); }));
}

// A window turned tall (720 x 1280, a phone held upright) still shows the
// whole court, and the scoreboard keeps its size in pixels, clear of the
// pause control; a tap where the window shows Raid! still presses it.
TEST_F(MatchDrawList, ATallWindowShowsTheWholeCourtAndKeepsTheHudsSize) {
    // Layout widths are in canvas units; times the canvas's scale they become pixels, which can be
    // compared between windows. The list is built anew on each call, so the result follows the
    // current screen size.
    auto widthOf = [&](const char* name) {
        return layoutRectOf(*scene().find(name), buildDrawList(scene()).canvas).width *
               buildDrawList(scene()).canvas.scale;
    };
    // Taken before the window changes, as the lambda would measure the new window afterwards.
    const float boardWide = widthOf("Scoreboard");
    engine.screen() = Screen{720, 1280};
    // A frame runs between the new size and the measuring, so whatever adjusts itself in an update
    // has had its turn.
    engine.frame(1.0f / 60.0f);
    const DrawList list = buildDrawList(scene());
    EXPECT_FLOAT_EQ(widthOf("Scoreboard"), boardWide);
    const Rect board = layoutRectOf(*scene().find("Scoreboard"), list.canvas);
    const Rect pause = layoutRectOf(*scene().find("Pause Button"), list.canvas);
    EXPECT_LE(board.x + board.width, pause.x) << "the pause control stands clear of the board";
    EXPECT_LE(pause.x + pause.width, list.canvas.width);

    const Camera* camera = findMainCamera(scene());
    for (const Vector3 corner :
         {Vector3{-5, 0, -6.5f}, Vector3{5, 0, -6.5f}, Vector3{-5, 0, 6.5f}, Vector3{5, 0, 6.5f}}) {
        // The corners lie on the ground at x -5 and 5, z -6.5 and 6.5. Inside the view means
        // strictly between 0 and 1: a corner on the very edge of the window fails too.
        const Vector3 v = camera->worldToViewportPoint(corner);
        EXPECT_TRUE(v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1)
            << "corner " << corner.x << ", " << corner.z << " at " << v.x << ", " << v.y;
    }

    // The window hands pointers over in its own canvas's units.
    GameObject& go = *scene().find("Go Raid");
    // The button's centre goes from the list's canvas to pixels, and from pixels to the canvas
    // made for the screen. By way of pixels the tap lands where the button is drawn, even if the
    // two canvases differ in scale.
    const Vector2 pixels = list.canvas.toPixels(layoutRectOf(go, list.canvas).center());
    const Vector2 given = CanvasSpace::forScreen(engine.screen()).toCanvas(pixels);
    int clicks = 0;
    go.getComponent<Button>()->onClick.add([&] { ++clicks; });
    // Press and release fall in separate frames, with the same pointer at the same point, and
    // together they must count as one click.
    engine.input().pressPointer(0, given);
    engine.frame(1.0f / 60.0f);
    engine.input().releasePointer(0, given);
    engine.frame(1.0f / 60.0f);
    EXPECT_EQ(clicks, 1);
}

TEST_F(MatchDrawList, FloorUnderLinesUnderFiguresAndFarBeforeNear) {
    // As when a turn is played: the court shows and the turn's screens leave.
    scene().find("Game Players")->setActive(true);
    scene().find("Turns")->setActive(false);
    const DrawList list = buildDrawList(scene());
    // An index in the list is a place in the painting order, where later items cover earlier ones.
    // The two firsts start at the list's size, beyond the last index, so that the first match
    // lowers them.
    std::size_t lastMat = 0, firstLine = list.world.size(), lastLine = 0,
                firstFigure = list.world.size();
    for (std::size_t i = 0; i < list.world.size(); ++i) {
        const std::string_view name =
            std::visit([](const auto& item) { return item.object; }, list.world[i]);
        if (name == "Mat") lastMat = i;
        if (name == "Centre Line" || name == "Point")
            firstLine = std::min(firstLine, i), lastLine = i;
        // rfind with position 0 can match only at the very start, which makes it a test for a
        // prefix: "Player 4" passes, "Game Players" does not.
        if (name.rfind("Player ", 0) == 0 || name.rfind("Enemy ", 0) == 0)
            firstFigure = std::min(firstFigure, i);
    }
    EXPECT_LT(lastMat, firstLine);
    EXPECT_LT(lastLine, firstFigure);
    // Within the figures' queue, a far team B figure is painted before a near team A one.
    const auto far = trianglesOf(list, "Enemy 4"), nearer = trianglesOf(list, "Player 4");
    ASSERT_FALSE(far.empty());
    ASSERT_FALSE(nearer.empty());
    // Both pointers lead into the same list.world, whose elements lie one after another in memory,
    // so the lower address is the item painted earlier. Pointers from two different lists could
    // not be compared like this.
    EXPECT_LT(far.front(), nearer.front());
}

TEST_F(SceneBuilderFixture, NothingHandedToThePainterLiesFarOffScreen) {
    // The camera stands inside a big box on a floor that runs behind it:
    // faces behind the camera are dropped, the rest clipped to the view.
    build([](Scene& s) {
        addCamera(s, {0, 1.5f, 0}, {0, 0, 10});
        GameObject& room = addBox(s, "Room", {0, 0, 0}, nullptr);
        room.transform().setLocalScale({-20, -20, -20});  // inside out: its faces look in
        GameObject& floor = s.createObject("Floor");
        floor.transform().setLocalScale({100, 1, 100});
        floor.addComponent<MeshFilter>("Plane");
        floor.addComponent<Renderer>();
    });
    const DrawList list = buildDrawList(scene());
    ASSERT_FALSE(trianglesOf(list, "Floor").empty());
    for (const WorldItem& item : list.world) {
        // std::get throws on anything but a triangle; the scene holds only meshes, so no other
        // kind of item is expected.
        const auto& t = std::get<WorldTriangle>(item);
        EXPECT_GT(t.depth, 0);
        for (Vector2 p : t.points) {
            // Measured from the screen's centre (640, 360), corners may run past the edges but not
            // far: x from -1408 to 2688 and y from -792 to 1512.
            EXPECT_LE(std::abs(p.x - 640), 1280 * 1.6f) << t.object;
            EXPECT_LE(std::abs(p.y - 360), 720 * 1.6f) << t.object;
        }
    }
}

TEST_F(SceneBuilderFixture, OnlyFacesTurnedTowardsTheCameraAreDrawn) {
    // The camera is level with the middle of both boxes, so it sees neither a top nor a bottom. A
    // box face is two triangles: two for the box seen straight on, four for the one that shows two
    // sides.
    build([](Scene& s) {
        addCamera(s, {0, 0, -10}, {0, 0, 0});
        addBox(s, "Box", {0, 0, 0}, nullptr);
        addBox(s, "Turned Box", {3, 0, 0}, nullptr).transform().setLocalEulerAngles({0, 45, 0});
    });
    const DrawList list = buildDrawList(scene());
    EXPECT_EQ(trianglesOf(list, "Box").size(), 2u);         // straight on: its front face only
    EXPECT_EQ(trianglesOf(list, "Turned Box").size(), 4u);  // two faces at an angle
}

TEST_F(SceneBuilderFixture, DisabledComponentsAndInactiveObjectsAreNotDrawn) {
    struct Case {
        const char* object;
        std::function<void(GameObject&)> turnOff;
    };
    // Takes a pointer to any component type, so the cases differ only in the component they fetch.
    auto component = [](auto* c) { c->setEnabled(false); };
    // Each name must match an object made in the build below, since the result of find is
    // dereferenced. Two cases switch off the parent and leave the object itself alone: a child has
    // to vanish along with its parent.
    const std::vector<Case> cases = {
        {"Box Renderer", [&](GameObject& o) { component(o.getComponent<Renderer>()); }},
        {"Box In Hidden Parent",
         [](GameObject& o) { o.transform().parent()->gameObject().setActive(false); }},
        {"Number", [&](GameObject& o) { component(o.getComponent<WorldText>()); }},
        {"Picture", [&](GameObject& o) { component(o.getComponent<Image>()); }},
        {"Caption", [&](GameObject& o) { component(o.getComponent<Text>()); }},
        {"Stick", [&](GameObject& o) { component(o.getComponent<Joystick>()); }},
        {"Panel Child",
         [](GameObject& o) { o.transform().parent()->gameObject().setActive(false); }},
    };
    build([](Scene& s) {
        addCamera(s, {0, 2, -10}, {0, 0, 0});
        addBox(s, "Box Renderer", {-1, 0, 0}, nullptr);
        addBox(s, "Box In Hidden Parent", {1, 0, 0}, nullptr, &s.createObject("Parent"));
        s.createObject("Number").addComponent<WorldText>("7");
        s.createObject("Picture").addComponent<Image>();
        s.createObject("Caption").addComponent<Text>("Hello");
        s.createObject("Stick").addComponent<Joystick>();
        s.createObject("Panel Child", &s.createObject("Panel")).addComponent<Image>();
    });
    // Everything has to be drawn at first; without this, the check at the end would also pass for
    // an object that never showed at all.
    for (const Case& c : cases)
        EXPECT_TRUE(drawsObject(buildDrawList(scene()), c.object)) << c.object;
    // All cases are turned off before the one list is built, so that list must be free of every
    // name.
    for (const Case& c : cases) c.turnOff(*scene().find(c.object));
    const DrawList list = buildDrawList(scene());
    for (const Case& c : cases) EXPECT_FALSE(drawsObject(list, c.object)) << c.object;
}

// A card picture carries its own colour, whatever image shows it, and its
// caption's lines go top to bottom on it; a dimmed button dims the card too.
TEST_F(SceneBuilderFixture, ACardShowsItsOwnColourAndItsCaptionLineUnderLine) {
    // The tint multiplies channel by channel: teal (0.1, 0.6, 0.6) times red (1, 0, 0) leaves
    // (0.1, 0, 0).
    const Color teal{0.1f, 0.6f, 0.6f, 1};
    build([&](Scene& s) {
        GameObject& card = s.createObject("Card");
        card.addComponent<UiRect>(UiRect::Anchor::Center, Vector2{0, 0}, Vector2{300, 100});
        card.addComponent<Image>(Sprite{"Player 3", "", "#7 Arav\nRaider", teal})
            .setColor({1, 0, 0, 1});  // the image's red is a tint: it keeps only the red part
        GameObject& plain = s.createObject("Plain");
        plain.addComponent<UiRect>(UiRect::Anchor::Top, Vector2{0, 60}, Vector2{300, 100});
        plain.addComponent<Image>(Sprite{"Name", "", "Coral Cobras"}).setColor(teal);
        plain.addComponent<Button>().setInteractable(false);
    });
    // Shapes and texts are pulled apart but keep the list's order, so index 0 belongs to the first
    // card and the last of each to the plain one. The pointers lead into `list`.
    std::vector<const UiShape*> shapes;
    std::vector<const UiText*> texts;
    const DrawList list = buildDrawList(scene());
    for (const UiItem& item : list.ui) {
        if (const auto* shape = std::get_if<UiShape>(&item)) shapes.push_back(shape);
        if (const auto* text = std::get_if<UiText>(&item)) texts.push_back(text);
    }
    // Two images give two shapes. The first caption breaks into two lines and the second is a
    // single one, which makes three texts. The asserts stop the test before an index below could
    // run past the end.
    ASSERT_EQ(shapes.size(), 2u);
    ASSERT_EQ(texts.size(), 3u);
    EXPECT_EQ(shapes[0]->color, (Color{0.1f, 0, 0, 1})) << "the card's teal, tinted red";
    // An optional colour that is read on the next line, so its absence has to end the test here.
    ASSERT_TRUE(shapes[0]->bottomColor);
    EXPECT_LT(shapes[0]->bottomColor->r, shapes[0]->color.r) << "darker towards the bottom";
    EXPECT_EQ(texts[0]->text, "#7 Arav");
    EXPECT_EQ(texts[1]->text, "Raider");
    // One unit of slack allows the two rectangles to touch or overlap by a hair.
    EXPECT_LT(texts[0]->rect.y + texts[0]->rect.height, texts[1]->rect.y + 1) << "line under line";
    EXPECT_GT(texts[0]->size, texts[1]->size);
    // Caption rectangles are in canvas units, so the card's own rectangle is asked for in the same
    // canvas before the two are compared.
    const Rect card = scene().find("Card")->getComponent<UiRect>()->rectIn(list.canvas);
    EXPECT_GE(texts[0]->rect.y, card.y);
    EXPECT_LE(texts[1]->rect.y + texts[1]->rect.height, card.y + card.height);
    EXPECT_EQ(texts[2]->text, "Coral Cobras") << "one line fills the card";
    EXPECT_LT(shapes[1]->color.g, teal.g) << "without a colour of its own: the image's, dimmed";
}

TEST_F(SceneBuilderFixture, ACaptionsLongLinesGetTypeSmallEnoughToStayOnTheCard) {
    build([](Scene& s) {
        GameObject& slot = s.createObject("Slot");
        slot.addComponent<UiRect>(UiRect::Anchor::Center, Vector2{0, 0}, Vector2{120, 126});
        slot.addComponent<Image>(Sprite{"Small 3", "", "#26\nSiddhant Varkey"});
    });
    std::vector<const UiText*> lines;
    const DrawList list = buildDrawList(scene());
    for (const UiItem& item : list.ui)
        if (const auto* text = std::get_if<UiText>(&item)) lines.push_back(text);
    // The caption's line break yields exactly two texts: the long second line is shrunk to fit,
    // not wrapped into a third.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_GT(lines[0]->size, 30) << "a short title keeps its size";
    // A bold letter takes about two thirds of the type's size across.
    EXPECT_LE(lines[1]->size * 0.66f * 15, 120) << lines[1]->size;
    // The second line has 15 characters, so at 0.66 of the size each it is 9.9 times the size
    // wide, and a slot of 120 allows about 12.1 at most. With this lower bound the size must end
    // up between 9 and 12.1: small enough to fit, but not shrunk without limit.
    EXPECT_GT(lines[1]->size, 9);
}

// On a phone a canvas unit can be a third of a CSS pixel: small type is
// raised to the least a reader can read (12 points), and a long line
// wraps rather than shrinking below it.
TEST_F(SceneBuilderFixture, NoTextIsDrawnUnderTheLeastTypeOnTheScreen) {
    struct Case {
        const char* what;
        Screen screen;
        std::string words;
        float fontSize;
        float width;
        std::size_t lines;
    };
    // The third value is pixelsPerPoint: how many screen pixels make one point of type.
    const Screen desktop{1280, 720, 1};
    const Screen phoneUpright{780, 1688, 2};  // 390 x 844 CSS pixels, two canvas pixels each
    const std::vector<Case> cases = {
        {"a window keeps a small label as it was made", desktop, "Raider", 14, 400, 1},
        {"an upright phone raises it", phoneUpright, "Raider", 14, 400, 1},
        {"a long line wraps at the raised size", phoneUpright, "Tap + on seven players", 14, 400,
         2},
        {"a line with no room to wrap overflows rather than shrink", phoneUpright,
         "Tap + on seven players to build your squad now", 14, 200, 1},
    };
    for (const Case& c : cases) {
        // Each case builds its own scene for its own screen, so the canvas's scale can differ from
        // case to case.
        build(
            [&](Scene& s) {
                GameObject& o = s.createObject("Words");
                o.addComponent<UiRect>(UiRect::Anchor::Center, Vector2{0, 0},
                                       Vector2{c.width, 120});
                o.addComponent<Text>(c.words).fontSize = c.fontSize;
            },
            c.screen);
        const DrawList list = buildDrawList(scene());
        std::vector<const UiText*> texts;
        for (const UiItem& item : list.ui)
            if (const auto* text = std::get_if<UiText>(&item)) texts.push_back(text);
        // A wrapped line arrives as several texts, so their number tells whether it wrapped. The
        // assert also protects texts[0] further down.
        ASSERT_EQ(texts.size(), c.lines) << c.what;
        // Converts the least size from points to pixels and then to canvas units. With two pixels
        // to the point and, say, a canvas scale of 0.5, 12 points become 24 pixels and 48 units.
        const float least = kLeastTextPoints * c.screen.pixelsPerPoint / list.canvas.scale;
        for (const UiText* text : texts) {
            // The same floor is checked in canvas units here and in points on the screen next. The
            // min lets type that was made smaller than the floor keep its own size; at a font size
            // of 14 the second check asks for 12 points. The 0.01 absorbs rounding.
            EXPECT_GE(text->size, std::min(least, c.fontSize) - 0.01f) << c.what;
            EXPECT_GE(text->size * list.canvas.scale / c.screen.pixelsPerPoint,
                      std::min(kLeastTextPoints, c.fontSize) - 0.01f)
                << c.what << ": points on the screen";
        }
        // With one pixel to the point the label needs no raising, so its size must come through
        // exactly, without tolerance.
        if (c.screen.pixelsPerPoint == 1) {
            EXPECT_EQ(texts[0]->size, c.fontSize) << c.what;
        }
    }
}

TEST_F(SceneBuilderFixture, EachRendererChangesOnlyItsOwnMaterial) {
    // Both boxes share this one object, so a write that reached it would show on the right box as
    // well.
    const auto jersey = Material::make("Jersey", {0.2f, 0.4f, 0.9f, 1});
    build([&](Scene& s) {
        addCamera(s, {0, 0, -10}, {0, 0, 0});
        addBox(s, "Left", {-1.5f, 0, 0}, jersey);
        addBox(s, "Right", {1.5f, 0, 0}, jersey);
    });
    Renderer& left = *scene().find("Left")->getComponent<Renderer>();
    // material() hands out an instance that belongs to this renderer; the colour and the keyword
    // set through it must not reach the shared jersey, which is checked next.
    left.material().color = Color::red();
    left.material().enableKeyword("_ALPHABLEND_ON");

    EXPECT_EQ(jersey->color, (Color{0.2f, 0.4f, 0.9f, 1}));
    EXPECT_FALSE(jersey->isKeywordEnabled("_ALPHABLEND_ON"));
    const DrawList list = buildDrawList(scene());
    // The box's face towards the camera looks along -z; both are shaded alike.
    auto frontColour = [&](const char* name) { return trianglesOf(list, name).back()->color; };
    const Color l = frontColour("Left"), r = frontColour("Right");
    // The left box has turned red, while the right one is still more blue than red.
    EXPECT_GT(l.r, l.b);
    EXPECT_GT(r.b, r.r);
    // Shading scales the channels alike, so their ratio survives whatever the light does: 0.9 /
    // 0.2 = 4.5, as in the jersey itself.
    EXPECT_FLOAT_EQ(r.b / r.r, 0.9f / 0.2f);

    // New shared materials replace the instance.
    left.setSharedMaterial(jersey);
    // Compares addresses: the renderer must draw with the shared material itself, not with an
    // equal copy of it.
    EXPECT_EQ(left.drawnMaterial(0), jersey.get());
}

// Two tiles side by side, the left at x < 0, seen from above and behind.
GameObject& addTiles(Scene& scene, const std::string& name,
                     std::shared_ptr<const Material> material,
                     std::shared_ptr<const Mesh> mesh = Mesh::tiles({-1, 0, 1}, {0, 1})) {
    // With the default cuts the mesh has two tiles of two triangles each, which is why four
    // colours are expected for such an object. A caller's own mesh can have another number, as the
    // single shifted tile with its two does.
    GameObject& tiles = scene.createObject(name);
    tiles.addComponent<MeshFilter>(std::move(mesh));
    tiles.addComponent<Renderer>(std::move(material));
    return tiles;
}

std::shared_ptr<const Material> textured(const std::string& texture, Color color) {
    // Works on a copy of its own, so the texture's name can still be written before the material
    // is handed out as const. The name is plain text here and is looked up when a list is built.
    auto material = std::make_shared<Material>(*Material::make("Floor", color));
    material->mainTexture = texture;
    return material;
}

// The left tile red, the right one blue, each triangle by the point of the
// surface at its middle; the material's alpha still fades it, and a texture
// can build on the material's colour.
TEST_F(SceneBuilderFixture, ATexturePaintsEachTriangleByWhereItLiesOnTheSurface) {
    constexpr Color kGreen{0, 1, 0, 1};
    const Color red = Color::red(), blue{0, 0, 1, 1};
    auto library = std::make_shared<Textures>();
    // A texture gets a point of the surface and the material's colour. "Halves" ignores the colour
    // and goes by x alone; "Darker" halves the colour it is given, so green 1 becomes 0.5.
    library->add("Halves", [&](Vector3 p, Color) { return p.x < 0 ? red : blue; });
    library->add("Darker", [](Vector3, Color c) { return Color{c.r / 2, c.g / 2, c.b / 2, 1}; });
    // The library is found through the engine's resources under this name, so it has to be there
    // before the list is built.
    engine.resources().add(std::string(Textures::kResourceName), library);
    // A mesh whose surface lies a metre to the right of its corners: the
    // texture reads the surface, so it is blue all over.
    auto shifted = std::make_shared<Mesh>(*Mesh::tiles({-1, 0}, {0, 1}));
    // The surface holds one point for each vertex, in the same order. The corners' x runs from -1
    // to 0; moved by 1.5 it runs from 0.5 to 1.5, all on the blue side.
    for (const Vector3& v : shifted->vertices) shifted->surface.push_back(v + Vector3{1.5f, 0, 0});
    build([&](Scene& s) {
        addCamera(s, {0, 4, -3}, {0, 0, 0.5f});
        addTiles(s, "Tiles", textured("Halves", kGreen));
        addTiles(s, "Faded", textured("Halves", {0, 1, 0, 0.5f}))
            .transform()
            .setPosition({0, 0, 2});
        addTiles(s, "Shifted", textured("Halves", kGreen), shifted)
            .transform()
            .setPosition({0, 0, -1.5f});
        addTiles(s, "Plain", Material::make("Plain", kGreen)).transform().setPosition({3, 0, 0});
        addTiles(s, "Darker", textured("Darker", kGreen)).transform().setPosition({-3, 0, 0});
    });
    const DrawList list = buildDrawList(scene());
    struct Case {
        const char* object;
        std::vector<Color> colours;  // of its triangles, in the mesh's order
    };
    // "Halves" returns opaque colours, so the 0.5 in the expected ones comes from the material's
    // alpha alone.
    const Color fadedRed{1, 0, 0, 0.5f}, fadedBlue{0, 0, 1, 0.5f};
    const std::vector<Case> cases = {
        {"Tiles", {red, red, blue, blue}},
        {"Faded", {fadedRed, fadedRed, fadedBlue, fadedBlue}},
        {"Shifted", {blue, blue}},
        {"Plain", {kGreen, kGreen, kGreen, kGreen}},
        {"Darker", std::vector<Color>(4, {0, 0.5f, 0, 1})},
    };
    // Sorting by red puts the red pair before the blue one in whatever order depth left them, and
    // the stable sort keeps equal colours as they were.
    for (const Case& c : cases) {
        std::vector<Color> colours;
        for (const WorldTriangle* t : trianglesOf(list, c.object)) colours.push_back(t->color);
        // The list is sorted far to near; the tiles' order on screen is the left pair first.
        std::stable_sort(colours.begin(), colours.end(),
                         [](Color a, Color b) { return a.r > b.r; });
        EXPECT_EQ(colours, c.colours) << c.object;
    }
    // Each texture name used above is in the library, so nothing may have been reported.
    EXPECT_EQ(engine.log().lines().size(), 0u);
}

// A name the library lacks, or no library at all, leaves the material's
// colour; a missing name is reported once, not every frame.
TEST_F(SceneBuilderFixture, AMissingTextureLeavesTheMaterialsColourAndIsReportedOnce) {
    constexpr Color kGreen{0, 1, 0, 1};
    build([&](Scene& s) {
        addCamera(s, {0, 4, -3}, {0, 0, 0.5f});
        addTiles(s, "Tiles", textured("Jersey XYZ", kGreen));
    });
    auto coloursOf = [&] {
        std::vector<Color> colours;
        const DrawList list = buildDrawList(scene());  // the triangles point into it
        for (const WorldTriangle* t : trianglesOf(list, "Tiles")) colours.push_back(t->color);
        return colours;
    };
    const std::vector<Color> green(4, kGreen);
    EXPECT_EQ(coloursOf(), green) << "no library: every material in its own colour";
    // Without a library there is nothing to look a name up in, and that is not worth a warning.
    EXPECT_EQ(engine.log().lines().size(), 0u);

    // The library now exists but holds a different jersey, so the lookup gets as far as the
    // library and fails on the name.
    auto library = std::make_shared<Textures>();
    library->add("Jersey MON", [](Vector3, Color) { return Color::red(); });
    engine.resources().add(std::string(Textures::kResourceName), library);
    for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(coloursOf(), green) << frame;
    // Three lists were built with the name missing; a report for each would leave three lines. The
    // assert also guards the reads of the first line below.
    ASSERT_EQ(engine.log().lines().size(), 1u);
    EXPECT_EQ(engine.log().lines()[0].level, LogLevel::Warning);
    EXPECT_NE(engine.log().lines()[0].text.find("Jersey XYZ"), std::string::npos);
}

TEST_F(SceneBuilderFixture, FigureSubmeshesTakeTheirOwnMaterials) {
    build([](Scene& s) {
        addCamera(s, {0, 1, -6}, {0, 1, 0});
        GameObject& figure = s.createObject("Figure");
        figure.addComponent<SkinnedMeshRenderer>(
            Mesh::named("Figure"),
            std::vector<std::shared_ptr<const Material>>{
                Material::make("Jersey", Color::red()),
                Material::make("Skin", {0.6f, 0.4f, 0.3f, 1}),
                Material::make("Shorts", Color::black()), Material::make("Hair", Color::black())});
    });
    const DrawList list = buildDrawList(scene());
    const auto tris = trianglesOf(list, "Figure");
    // Takes the test as a parameter and asks whether at least one triangle of the figure passes
    // it, since shading gives triangles of one material different brightness.
    auto hasColour = [&](auto pred) {
        return std::any_of(tris.begin(), tris.end(), [&](auto* t) { return pred(t->color); });
    };
    // Shading dims a colour but leaves a zero channel at zero, so red without green or blue can
    // only be the jersey. The skin's bounds are half of its material's 0.6, 0.4 and 0.3, which
    // leaves room for shading; black passes neither test.
    EXPECT_TRUE(hasColour([](Color c) { return c.r > 0.3f && c.g == 0 && c.b == 0; }));  // jersey
    EXPECT_TRUE(
        hasColour([](Color c) { return c.r > 0.3f && c.g > 0.2f && c.b > 0.15f; }));  // skin
}

TEST(Camera, ViewportPointsAndWorldPointsRoundTrip) {
    // Needs no fixture: an engine of its own with a scene that holds nothing but a camera.
    EngineOptions options;
    options.echoLog = false;
    Engine engine(std::move(options));
    engine.scenes().registerScene(7, "Test", [](Scene& s) {
        addCamera(s, {0, 8, -15}, {0, 0, 0});
    });
    engine.scenes().loadNow(7);
    const Camera& camera = *findMainCamera(*engine.scene());

    // The z of a viewport point is the depth in front of the camera, so the middle of the view at
    // depth 10 is ten units along the camera's forward direction.
    const Vector3 ahead = camera.viewportToWorldPoint({0.5f, 0.5f, 10});
    const Vector3 expected = camera.transform().position() + camera.transform().forward() * 10;
    EXPECT_NEAR(distance(ahead, expected), 0, 1e-4f);
    // Two opposite corners of the view and a point off the centre, each at another depth. Depth
    // gets a looser tolerance than x and y.
    for (Vector3 vp : {Vector3{0, 0, 5}, Vector3{1, 1, 20}, Vector3{0.25f, 0.8f, 12}}) {
        const Vector3 back = camera.worldToViewportPoint(camera.viewportToWorldPoint(vp));
        EXPECT_NEAR(back.x, vp.x, 1e-4f);
        EXPECT_NEAR(back.y, vp.y, 1e-4f);
        EXPECT_NEAR(back.z, vp.z, 1e-3f);
    }
    // A ray through a viewport point passes the world point at that point's depth.
    const Ray ray = camera.viewportPointToRay({0.3f, 0.6f});
    const Vector3 onRay = camera.viewportToWorldPoint({0.3f, 0.6f, 7});
    const Vector3 towards = (onRay - ray.origin).normalized();
    // Two unit vectors have a dot product of 1 only when they point the same way, so the ray runs
    // from its origin straight through the point.
    EXPECT_NEAR(dot(towards, ray.direction), 1, 1e-5f);
}

// Back faces are dropped, so a mesh wound the wrong way shows its inside.
TEST(Mesh, ProceduralMeshesFaceOutwards) {
    struct Case {
        const char* mesh;
        // A point inside the shape; outwards means away from it. That holds for a rounded or
        // box-like shape around the point but not for a whole body with limbs, so the figure is
        // checked by its head alone.
        Vector3 middle;
        float minY;  // only triangles above this height
    };
    const std::vector<Case> cases = {
        {"Box", {0, 0, 0}, -1},
        {"Capsule", {0, 0, 0}, -2},
        {"Figure", {0, 1.67f, 0.01f}, 1.58f},  // the head (a ring-built sphere), above the neck
    };
    for (const Case& c : cases) {
        const auto mesh = Mesh::named(c.mesh);
        ASSERT_NE(mesh, nullptr) << c.mesh;
        for (const Mesh::Triangle& t : mesh->triangles) {
            const Vector3 a = mesh->vertices[t.a], b = mesh->vertices[t.b], d = mesh->vertices[t.c];
            const Vector3 centre = (a + b + d) / 3;
            // A triangle is judged by the height of its middle, so one that straddles the limit
            // counts by where most of it lies on average.
            if (centre.y < c.minY) continue;
            // The order of the corners gives the normal by the cross product, and the normal has
            // to point from the middle outwards. Swapping two corners would flip its sign.
            EXPECT_GT(dot(cross(b - a, d - a), centre - c.middle), 0) << c.mesh;
        }
    }
    for (const auto& flat :
         {Mesh::named("Plane"), Mesh::named("Disc"), Mesh::tiles({-1, 0, 1.5f}, {0, 0.5f, 2})})
        for (const Mesh::Triangle& t : flat->triangles) {
            // Flat meshes have no inside, so they must face up. Corners (0,0,0), (0,0,1), (1,0,0)
            // give the normal (0,1,0); the other way round it would be (0,-1,0).
            const auto& v = flat->vertices;
            EXPECT_GT(cross(v[t.b] - v[t.a], v[t.c] - v[t.a]).y, 0) << flat->name;
        }
    // An unknown name gives null, not an exception, so callers can test for it.
    EXPECT_EQ(Mesh::named("Teapot"), nullptr);
}

// A pose turns limbs about their joints and the body about the feet: how
// far the posed figure reaches along one axis.
TEST(Mesh, APosedFigureReachesWhereItsLimbsAndBodyPoint) {
    struct Case {
        const char* what;
        FigurePose pose;
        // A pointer to member, so each case can name the coordinate to read: `bound.*c.axis` is
        // the x, y or z of the bound.
        float Vector3::*axis;
        bool furthest;  // the largest coordinate along the axis, else the smallest
        float reach;    // metres
    };
    // Angles are in degrees. The figure faces +z with its right side at +x, so a positive pitch
    // tips it forwards and a positive roll to its right. At a pitch of 90 the crown, 1.795 up when
    // standing, comes to lie 1.795 ahead of the feet.
    FigurePose armAhead, armOut, legOut, dive, back, sideways;
    armAhead.rightArm.forward = 90;
    armOut.rightArm.out = 90;
    legOut.leftLeg.out = 60;
    dive.pitch = 90;
    back.pitch = -90;
    sideways.roll = 90;
    const std::vector<Case> cases = {
        {"standing: the toes", {}, &Vector3::z, true, 0.17f},
        {"standing: the crown", {}, &Vector3::y, true, 1.795f},
        {"right arm ahead: shoulder to fingertips", armAhead, &Vector3::z, true, 0.64f},
        {"right arm out", armOut, &Vector3::x, true, 0.97f},
        {"left leg out", legOut, &Vector3::x, false, -0.96f},
        {"a dive forward: the crown", dive, &Vector3::z, true, 1.795f},
        {"a dive forward: the back of the shirt", dive, &Vector3::y, true, 0.14f},
        {"a fall back", back, &Vector3::z, false, -1.795f},
        {"a fall to the right", sideways, &Vector3::x, true, 1.795f},
    };
    for (const Case& c : cases) {
        const auto mesh = Mesh::figure(c.pose);
        // The largest coordinates are in boundsMax and the smallest in boundsMin; the left leg and
        // the fall back reach towards negative values and need the latter.
        const Vector3& bound = c.furthest ? mesh->boundsMax : mesh->boundsMin;
        EXPECT_NEAR(bound.*c.axis, c.reach, 0.05f) << c.what;
    }
    // The default pose must give the standing figure exactly, vertex for vertex, with no rounding
    // from turning limbs by zero.
    EXPECT_EQ(Mesh::figure({})->vertices, Mesh::named("Figure")->vertices);
    // Textures read the surface unposed: a raised arm keeps its sleeve's bands.
    const auto standing = Mesh::named("Figure");
    EXPECT_EQ(Mesh::figure(armOut)->surface, standing->surface);
    // The loop below indexes both vectors together, so equal sizes come first.
    ASSERT_EQ(standing->surface.size(), standing->vertices.size());
    for (std::size_t i = 0; i < standing->vertices.size(); ++i)
        EXPECT_NEAR(distance(standing->surface[i], standing->vertices[i]), 0, 1e-5f) << i;
    EXPECT_TRUE(Mesh::named("Box")->surface.empty()) << "an unplaced mesh is its own surface";
}

// A tiled floor covers its cuts piece by piece, two triangles each.
TEST(Mesh, TilesCoverTheFloorBetweenTheirCuts) {
    const auto floor = Mesh::tiles({-1, 0, 1.5f}, {0, 0.5f, 2});
    // Three cuts along x and three along z leave 2 x 2 tiles, and two triangles each make eight.
    EXPECT_EQ(floor->triangles.size(), 8u);
    EXPECT_EQ(floor->boundsMin, (Vector3{-1, 0, 0}));
    EXPECT_EQ(floor->boundsMax, (Vector3{1.5f, 0, 2}));
    float area = 0;
    for (const Mesh::Triangle& t : floor->triangles) {
        const auto& v = floor->vertices;
        // Half the length of the cross product is a triangle's area. The sum must be 2.5 x 2 = 5:
        // a hole would leave it short and an overlap would push it over.
        area += cross(v[t.b] - v[t.a], v[t.c] - v[t.a]).length() / 2;
    }
    EXPECT_FLOAT_EQ(area, 2.5f * 2);
    // A single cut along x bounds no tile, so the mesh comes back empty but is not null.
    EXPECT_TRUE(Mesh::tiles({0}, {0, 1})->triangles.empty());
}

}  // namespace
}  // namespace kr::test
