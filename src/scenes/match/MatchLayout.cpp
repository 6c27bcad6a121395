#include "scenes/match/MatchLayout.h"

#include <algorithm>
#include <array>
#include <vector>

#include "content/CourtGeometry.h"
#include "platform/core/PortableMath.h"
#include "platform/render/Camera.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiRect.h"
#include "raid/PlayerController.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchCourt.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/MatchTuning.h"
#include "scenes/match/behaviours/FirstTimeHint.h"
#include "scenes/match/behaviours/FitToScreen.h"
#include "scenes/match/behaviours/StaysOnCourt.h"

namespace kr {

namespace {

constexpr float kMargin = 20;       // canvas units from the screen's edges
constexpr float kGap = 12;          // between the court and a control
constexpr float kStick = 200;       // a joystick across, where a finger needs no more
constexpr float kHudBottom = 146;   // the scoreboard, its tallies, the half and the raid clock
constexpr float kBoardHalf = 288;   // half the scoreboard across, and a little room
constexpr float kPause = 60;        // the pause button, where a finger needs no more
constexpr float kPauseMiddle = 76;  // level with the board's middle
constexpr float kHintWidth = 800;
constexpr float kHintHeight = 40;   // one line; a tall screen's two
constexpr float kVideoWidth = 900;  // the celebration, where the screen is wide enough
constexpr float kTitleWidth = 560;  // a turn screen's title, where the pause leaves it room

constexpr float kPi = 3.14159265f;
constexpr float kWidePitch = 28.6f;  // degrees down: behind the player's team, low
constexpr float kTallPitch = 66;     // a 9:16 screen looks down steeper, to fill its height
constexpr float kTallerPitch = 60;   // degrees more for each unit of aspect narrower still
constexpr float kWideField = 46;     // vertical field of view, degrees, on a 16:9 screen
constexpr float kTallAcross = 56;    // across, degrees, on a tall one

float radians(float degrees) {
    return degrees * kPi / 180;
}

float degrees(float radians) {
    return radians * 180 / kPi;
}

// What must show during a raid, world metres: the court's sides with a
// player standing along them, and each bench's seats with a player sitting.
const std::vector<Vector3>& footprint() {
    static const std::vector<Vector3> points = [] {
        std::vector<Vector3> p;
        const float w = court::kHalfWidth, l = court::kHalfLength;
        for (float x : {-w, w})
            for (float z : {-l, -l / 2, 0.0f, l / 2, l})
                for (float y : {0.0f, 1.9f}) p.push_back({x, y, z});
        for (float z : {-1.0f, -5.8f})
            for (float y : {0.0f, 1.3f}) p.push_back({-6.8f, y, z});
        for (float z : {1.0f, 5.8f})
            for (float y : {0.0f, 1.3f}) p.push_back({6.8f, y, z});
        return p;
    }();
    return points;
}

// A camera looking along +z, pitched down, as the match's camera does.
struct Eye {
    Vector3 at;
    float pitch;    // degrees down
    float halfTan;  // tan of half the vertical field
    float aspect;   // width / height
    Vector3 forward() const { return {0, -math::sin(radians(pitch)), math::cos(radians(pitch))}; }
    // Where a world point shows, as fractions of the screen from its top left.
    Vector2 onScreen(Vector3 p) const {
        const Vector3 f = forward();
        const Vector3 up{0, f.z, -f.y};
        const Vector3 d = p - at;
        const float z = dot(d, f);
        if (z < 0.5f) return {-10, -10};  // behind the camera, or at it: nowhere on the screen
        const float x = d.x / (z * halfTan * aspect);
        const float y = dot(d, up) / (z * halfTan);
        return {0.5f + 0.5f * x, 0.5f - 0.5f * y};
    }
};

struct Box {
    float left, right, top, bottom;  // fractions of the screen
};

Box boxOf(const Eye& eye) {
    Box b{1e9f, -1e9f, 1e9f, -1e9f};
    for (const Vector3& p : footprint()) {
        const Vector2 s = eye.onScreen(p);
        b = {std::min(b.left, s.x), std::max(b.right, s.x), std::min(b.top, s.y),
             std::max(b.bottom, s.y)};
    }
    return b;
}

// The eye `distance` back from a point of the floor, shifted across by `x`.
Eye eyeAt(const Eye& shape, float distance, float x, float z) {
    Eye e = shape;
    e.at = Vector3{x, 0, z} - e.forward() * distance;
    return e;
}

// The value in [lo, hi] where `below(v)` turns from true to false.
template <class Below>
float bisect(float lo, float hi, Below below) {
    for (int i = 0; i < 40; ++i) {
        const float mid = (lo + hi) / 2;
        (below(mid) ? lo : hi) = mid;
    }
    return (lo + hi) / 2;
}

// For a distance, the floor point and the shift across that put the
// footprint's middle on the area's.
Eye centred(const Eye& shape, float distance, const Box& area) {
    float x = 0, z = 0;
    for (int round = 0; round < 3; ++round) {
        z = bisect(-30, 30, [&](float v) {
            const Box b = boxOf(eyeAt(shape, distance, x, v));
            return (b.top + b.bottom) / 2 < (area.top + area.bottom) / 2;
        });
        x = bisect(-10, 10, [&](float v) {
            const Box b = boxOf(eyeAt(shape, distance, v, z));
            return (b.left + b.right) / 2 > (area.left + area.right) / 2;
        });
    }
    return eyeAt(shape, distance, x, z);
}

bool fits(const Box& b, const Box& area) {
    return b.left >= area.left && b.right <= area.right && b.top >= area.top &&
           b.bottom <= area.bottom;
}

// Whether every point of the footprint keeps out of the circles (canvas
// units: centre and radius), seen on a canvas `w` x `h`.
bool clearOf(const Eye& eye, const std::vector<std::array<float, 3>>& circles, float w, float h) {
    for (const Vector3& p : footprint()) {
        const Vector2 s = eye.onScreen(p);
        for (const auto& [cx, cy, r] : circles) {
            const float dx = s.x * w - cx, dy = s.y * h - cy;
            if (dx * dx + dy * dy < r * r) return false;
        }
    }
    return true;
}

}  // namespace

MatchLayout matchLayout(const Screen& screen, float layoutWidth) {
    MatchLayout l;
    l.canvas = CanvasSpace::forScreen(screen, layoutWidth);
    // The controls keep to the safe area (a phone's notch and home bar
    // aside); only the court may run under them.
    const Rect& safe = l.canvas.safe;
    const float x0 = safe.x, y0 = safe.y, w = safe.width, h = safe.height;
    l.tall = l.canvas.width < l.canvas.height;
    l.finger = l.canvas.unitsFor(ui::kFingerPoints);
    const float stick = std::max(kStick, l.finger);
    l.raidStick = {x0 + kMargin, y0 + h - kMargin - stick, stick, stick};
    l.defenceStick = {x0 + w - kMargin - stick, y0 + h - kMargin - stick, stick, stick};

    // The pause beside the board; under it where the screen is too narrow.
    const float pause = std::max(kPause, l.finger);
    const bool besideTheBoard = w / 2 + kBoardHalf <= w - kMargin - pause;
    const float pauseTop =
        y0 + (besideTheBoard ? std::max(kMargin / 2, kPauseMiddle - pause / 2) : kHudBottom + kGap);
    l.pause = {x0 + w - kMargin - pause, pauseTop, pause, pause};
    const float top = besideTheBoard ? y0 + kHudBottom + kGap : pauseTop + pause + kGap;

    const float side = kMargin + stick + kGap;  // a wide screen's court starts beside its sticks
    const float hintWidth = std::min(kHintWidth, l.tall ? w - 2 * kMargin : w - 2 * side);
    if (l.tall) {
        // The sticks under the court, the hint over them, the court above.
        const float hintHeight = 2 * kHintHeight;
        l.hint = {x0 + (w - hintWidth) / 2, l.raidStick.y - kGap - hintHeight, hintWidth,
                  hintHeight};
        l.court = {x0 + kMargin, top, w - 2 * kMargin, l.hint.y - kGap - top};
    } else {
        // The sticks in the bottom corners, the court between them.
        l.hint = {x0 + (w - hintWidth) / 2, y0 + h - 2 * kHintHeight, hintWidth, kHintHeight};
        l.court = {x0 + side, top, w - 2 * side, y0 + h - kMargin - top};
    }
    l.video = std::min(kVideoWidth, w - 2 * kMargin);
    // A centred title keeps clear of a pause button dropped beside it.
    l.title =
        besideTheBoard ? kTitleWidth : std::min(kTitleWidth, w - 2 * (kMargin + pause + kGap));
    return l;
}

CourtView courtView(const MatchLayout& layout, Vector3 raidMove) {
    const float w = layout.canvas.width, h = layout.canvas.height;
    const float aspect = w / h;
    const float tallPitch =
        std::clamp(kTallPitch + (9.0f / 16.0f - aspect) * kTallerPitch, kTallPitch - 10, 76.0f);
    Eye shape{{}, layout.tall ? tallPitch : kWidePitch, 0, aspect};
    if (layout.tall)
        shape.halfTan = math::tan(radians(kTallAcross / 2)) / aspect;
    else  // a screen narrower than 16:9 keeps the 16:9 view's width
        shape.halfTan = math::tan(radians(kWideField / 2)) * std::max(16.0f / 9.0f / aspect, 1.0f);
    const Rect& c = layout.court;
    const Box area{c.x / w, (c.x + c.width) / w, c.y / h, (c.y + c.height) / h};
    // Beside the sticks the court may reach the screen's sides; it keeps
    // out of the sticks themselves and a gap around them.
    std::vector<std::array<float, 3>> sticks;
    for (const Rect& s : {layout.raidStick, layout.defenceStick})
        sticks.push_back({s.x + s.width / 2, s.y + s.height / 2, s.width / 2 + kGap});
    const Box beside =
        layout.tall ? area : Box{kMargin / w, 1 - kMargin / w, area.top, area.bottom};
    const auto fitsAt = [&](float d) {
        const Eye e = centred(shape, d, beside);
        return fits(boxOf(e), beside) && clearOf(e, sticks, w, h);
    };
    const float distance = bisect(2, 200, [&](float d) { return !fitsAt(d); });
    const Eye eye = centred(shape, distance, beside);
    CourtView view;
    view.rest = eye.at - raidMove;
    view.rotation = Quaternion::lookRotation(eye.forward());
    view.fieldOfView = degrees(2 * math::atan2(shape.halfTan, 1.0f));
    return view;
}

void buildLayout(Scene& scene, MatchParts& parts) {
    auto rectOf = [&scene](const char* name) -> UiRect& {
        return *scene.find(name)->getComponent<UiRect>();
    };
    auto& fit = scene.createObject("Screen Layout").addComponent<FitToScreen>();
    fit.camera = findMainCamera(scene);
    fit.raidMove = parts.tuning.raidCameraMove;
    fit.raidStick = *parts.raid.stick->gameObject().getComponent<UiRect>();
    fit.defenceStick = rectOf("Defence Joystick");
    fit.pause = *parts.hud.pause->gameObject().getComponent<UiRect>();
    for (FirstTimeHint* hint : {parts.cues.raidHint.get(), parts.cues.defenceHint.get()})
        fit.hints.emplace_back(*hint->line->getComponent<UiRect>());
    fit.celebration = rectOf("Celebration Video");
    for (const char* title : {"Raid Choice Title", "Defence Screen Title"})
        fit.titles.emplace_back(rectOf(title));
    fit.popUp = rectOf("Pop Up Video");
    for (UiRect* stick : {fit.raidStick.get(), fit.defenceStick.get()})
        stick->minimumPoints = ui::kFingerPoints;
    // What the court area is fitted to holds: the players the player walks
    // stay inside the lines, less their bodies.
    std::vector<GameObject*> walked{&parts.raid.raider->gameObject()};
    for (const Ref<GameObject>& defender : parts.rosters.playersA) walked.push_back(defender.get());
    for (GameObject* player : walked) {
        auto& kept = player->addComponent<StaysOnCourt>();
        kept.halfWidth = court::kHalfWidth - parts.tuning.bodyRadius;
        kept.halfLength = court::kHalfLength - parts.tuning.bodyRadius;
    }
    fit.Fit();  // the scene is laid out before its first frame
}

}  // namespace kr
