/*
 * Builds the court as flat pieces and boxes under one "Court" object, with the camera beside it,
 * and leaves the two stage objects in parts. The flat layers are kept apart twice over, by a small
 * step in height and by a rising render queue. The lines' names tie two steps together: the bodies
 * are hung on lines found by name, so the lines have to be made first.
 */
#include "scenes/match/MatchCourt.h"

#include <memory>

#include "content/CourtGeometry.h"
#include "content/CourtTextures.h"
#include "platform/physics/Collider.h"
#include "platform/render/Camera.h"
#include "platform/render/Material.h"
#include "platform/render/MeshFilter.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Scene.h"
#include "scenes/match/MatchParts.h"

namespace kr {

namespace {

using court::kBonusLine;
using court::kHalfLength;
using court::kHalfWidth;
using court::kLineWidth;
using court::kPointLine;

constexpr Color kArenaFloor{0.07f, 0.08f, 0.11f, 1};
constexpr Color kSurround{0.11f, 0.25f, 0.52f, 1};
constexpr Color kMat{0.88f, 0.64f, 0.33f, 1};
constexpr Color kLine{0.98f, 0.98f, 0.96f, 1};
constexpr Color kBoard{0.09f, 0.13f, 0.30f, 1};
constexpr Color kBoardTrim{0.98f, 0.77f, 0.22f, 1};

void buildCamera(Scene& scene) {
    GameObject& object = scene.createObject("Main Camera");
    object.setTag("MainCamera");
    // The eye is 15.2 m back on team A's side and 8.6 m up. Looking at z = 0.6 it drops 8.6 m over
    // 15.8 m, about 29 degrees below level.
    const Vector3 eye{0, 8.6f, -15.2f};
    const Vector3 lookAt{0, 0, 0.6f};
    object.transform().setPosition(eye);
    object.transform().setRotation(Quaternion::lookRotation(lookAt - eye));
    Camera& camera = object.addComponent<Camera>();
    camera.fieldOfView = 46;
    camera.minAspect = 16.0f / 9.0f;  // a tall window shows the whole court, with room above
}

// A flat rectangle on the floor: centre (x, z), size along x and z.
GameObject& floorPiece(Scene& scene, GameObject& parent, const std::string& name, float x, float z,
                       float sizeX, float sizeZ, const std::shared_ptr<const Material>& material,
                       float y) {
    GameObject& piece = scene.createObject(name, &parent);
    piece.transform().setLocalPosition({x, y, z});
    // The plane is scaled straight to its size in metres, and the height scale stays 1. A child
    // inherits this scale, which the line bodies count on.
    piece.transform().setLocalScale({sizeX, 1, sizeZ});
    piece.addComponent<MeshFilter>("Plane");
    piece.addComponent<Renderer>(material);
    return piece;
}

// The mat in its tiles, each painted by the mat's texture on the mat's colour.
void buildMat(Scene& scene, GameObject& court) {
    GameObject& mat = scene.createObject("Mat", &court);
    mat.addComponent<MeshFilter>(
        Mesh::tiles(court::seamsAcross(kHalfWidth), court::seamsAlong(kHalfLength)));
    mat.addComponent<Renderer>(
        Material::make("Mat", kMat, RenderQueue::Background + 20, std::string(court::kMatTexture)));
}

void buildLines(Scene& scene, GameObject& court) {
    const auto line =
        Material::make("Court Line", kLine, RenderQueue::Decal, std::string(court::kLineTexture));
    // The lines lie 4 mm above the mat object's height, so the two surfaces do not fight for the
    // same depth.
    const float y = 0.004f;
    // Each line is one line width longer than the court is wide, so it runs half a width past the
    // middle of both side lines and fills the corners.
    auto across = [&](const char* name, float z) {
        floorPiece(scene, court, name, 0, z, 2 * kHalfWidth + kLineWidth, kLineWidth, line, y);
    };
    // buildLineBodies looks up this name and the four point and bonus names, so a new name here
    // must be changed there too. The end and side lines get no body.
    across("Centre Line", 0);
    across(court::kHalfB.point, kPointLine);
    across(court::kHalfB.bonus, kBonusLine);
    across(court::kHalfA.point, -kPointLine);
    across(court::kHalfA.bonus, -kBonusLine);
    across("End Line B", kHalfLength);
    across("End Line A", -kHalfLength);
    for (float side : {-1.0f, 1.0f})
        floorPiece(scene, court, side < 0 ? "Side Line Left" : "Side Line Right", side * kHalfWidth,
                   0, kLineWidth, 2 * kHalfLength, line, y);
}

GameObject& block(Scene& scene, GameObject& parent, const std::string& name, Vector3 centre,
                  Vector3 size, const std::shared_ptr<const Material>& material) {
    GameObject& piece = scene.createObject(name, &parent);
    piece.transform().setLocalPosition(centre);
    piece.transform().setLocalScale(size);
    piece.addComponent<MeshFilter>("Box");
    piece.addComponent<Renderer>(material);
    return piece;
}

// Advertising boards around the surround, so the court sits in an arena;
// the stands rise behind them.
void buildArena(Scene& scene, GameObject& court) {
    const auto board = Material::make("Board", kBoard);
    const auto trim = Material::make("Board Trim", kBoardTrim);
    constexpr float kFar = kBoardsFar, kSide = kBoardsSide, kNear = kBoardsNear;
    // A board 0.9 m high centred at 0.45 stands on the floor. Its trim, 0.06 m high and centred at
    // 0.93, runs from 0.90 to 0.96 and so rests on the top edge, 1 cm proud on both faces.
    block(scene, court, "Board Far", {0, 0.45f, kFar}, {2 * kSide, 0.9f, 0.2f}, board);
    block(scene, court, "Board Far Trim", {0, 0.93f, kFar}, {2 * kSide, 0.06f, 0.22f}, trim);
    for (float side : {-1.0f, 1.0f}) {
        const std::string s = side < 0 ? " Left" : " Right";
        // The side boards run from kNear to kFar: with -9.0 and 9.2 they are 18.2 m long and
        // centred at z = 0.1. The near end has no board, as the camera looks in from there.
        block(scene, court, "Board" + s, {side * kSide, 0.45f, (kFar + kNear) / 2},
              {0.2f, 0.9f, kFar - kNear}, board);
        block(scene, court, "Board Trim" + s, {side * kSide, 0.93f, (kFar + kNear) / 2},
              {0.22f, 0.06f, kFar - kNear}, trim);
    }
}

// The painted lines are flat; their bodies stand up so a walking figure
// cannot step over one unnoticed. Tagged as the raiders read them.
void buildLineBodies(Scene& scene) {
    using court::kHalfA, court::kHalfB;
    // The object's name comes first, then the tag for its body. Only the centre line has a tag of
    // its own; the other four use their name as the tag.
    const std::pair<const char*, const char*> lines[] = {{"Centre Line", court::kCentreTag},
                                                         {kHalfB.point, kHalfB.point},
                                                         {kHalfB.bonus, kHalfB.bonus},
                                                         {kHalfA.point, kHalfA.point},
                                                         {kHalfA.bonus, kHalfA.bonus}};
    for (const auto& [name, tag] : lines) {
        GameObject* line = scene.find(name);
        if (!line) continue;
        // As a child of the line the body takes on its scale, so a box of 1 by 2 by 1 covers the
        // line's whole length and width and stands 2 m high. The centre at 1 puts its foot on the
        // line.
        GameObject& body = scene.createObject(std::string(name) + " Body", line);
        body.setTag(tag);
        auto& box = body.addComponent<BoxCollider>();
        box.size = {1, 2, 1};
        box.center = {0, 1, 0};
        box.pushes = false;
    }
}

}  // namespace

void buildCourt(Scene& scene, MatchParts& parts) {
    buildCamera(scene);
    GameObject& court = scene.createObject("Court");
    // From the bottom up: arena floor at -0.02, surround at -0.01, then the mat and the lines.
    // Their queues rise in the same order, so a new layer needs a place in both.
    floorPiece(scene, court, "Arena Floor", 0, 4, 80, 70,
               Material::make("Arena Floor", kArenaFloor, RenderQueue::Background), -0.02f);
    // The surround shows 2 m beyond each side line and 1.5 m beyond each end line.
    floorPiece(scene, court, "Surround", 0, 0, 2 * kHalfWidth + 4, 2 * kHalfLength + 3,
               Material::make("Surround", kSurround, RenderQueue::Background + 10), -0.01f);
    buildMat(scene, court);
    buildLines(scene, court);
    buildArena(scene, court);
    buildLineBodies(scene);

    // The players on court show while a turn is played; the sequencer's
    // object holds the screens between turns.
    GameObject& gamePlayers = scene.createObject("Game Players");
    // Off from the start, so whatever is put under this root stays hidden until a turn switches it
    // on.
    gamePlayers.setActive(false);
    parts.stage.gamePlayers = gamePlayers;
    parts.stage.turnsObject = scene.createObject("Turns");
}

}  // namespace kr
