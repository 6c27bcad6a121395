#pragma once

// A monkey at the screen: at random moments it taps, holds, drags (now and
// then with two fingers at once) and presses keys, handing them to the
// engine's input between frames as the window does. Many of its touches go
// for what shows: a control on top at its place, a joystick, a figure on
// court; the rest land anywhere, a drag sometimes ending off the screen.
// It presses the back key too (which pauses the match, or asks in the
// menu), but never answers yes to leaving the match or the game.

#include <array>
#include <cstdint>
#include <vector>

#include "platform/Engine.h"
#include "platform/core/Random.h"
#include "platform/input/Key.h"
#include "platform/input/TapBounds.h"
#include "platform/render/Camera.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Joystick.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTree.h"

namespace kr::test {

class Monkey {
public:
    Monkey(Engine& engine, std::uint64_t seed) : engine_(engine), random_(seed) {}

    // This frame's presses, moves and releases; call before each frame.
    void beforeFrame() {
        for (Finger& f : fingers_) moveOn(f);
        for (Held& k : keys_) holdOn(k);
        if (--wait_ > 0) return;
        wait_ = random_.range(4, 80);
        startSomething();
    }

    // Lets go of every finger and key (before the run leaves the game).
    void letGo() {
        for (Finger& f : fingers_)
            if (f.framesLeft > 0) engine_.input().releasePointer(f.pointer, f.to);
        for (Held& k : keys_)
            if (k.framesLeft > 0) engine_.input().releaseKey(k.key);
        fingers_.clear();
        keys_.clear();
    }

private:
    struct Finger {
        int pointer = 0;
        Vector2 at, to;
        int framesLeft = 0;  // frames until it lifts; moving on each towards `to`
        bool moves = false;
    };
    struct Held {
        Key key = Key::Enter;
        int framesLeft = 0;
    };

    void startSomething() {
        const int roll = random_.range(0, 100);
        if (roll < 20) {
            pressKey();
        } else if (roll < 28) {
            touch(true);
            touch(true);  // two thumbs at once
        } else {
            touch(roll < 50);
        }
    }

    void pressKey() {
        const auto key = static_cast<Key>(random_.range(0, static_cast<int>(Key::Count)));
        const int frames = random_.range(0, 3) == 0 ? random_.range(2, 90) : 1;
        std::erase_if(keys_, [](const Held& k) { return k.framesLeft <= 0; });
        engine_.input().pressKey(key);
        keys_.push_back({key, frames});
    }

    void holdOn(Held& k) {
        if (k.framesLeft <= 0 || --k.framesLeft > 0) return;
        engine_.input().releaseKey(k.key);
    }

    // A tap (down and up in one frame), a long press, or a drag.
    void touch(bool drag) {
        Finger f;
        f.pointer = freePointer();
        if (f.pointer < 0) return;
        f.at = somewhere();
        if (leaves(f.at)) return;
        const int kind = random_.range(0, 4);
        if (drag) {
            f.to = kind == 0 ? anywhere(60) : f.at + Vector2{offset(), offset()};
            f.moves = true;
            f.framesLeft = random_.range(2, 60);
        } else {
            f.to = f.at;
            f.framesLeft = kind == 0 ? random_.range(2, 50) : 0;
        }
        engine_.input().pressPointer(f.pointer, f.at);
        if (f.framesLeft == 0) {
            engine_.input().releasePointer(f.pointer, f.at);
            return;
        }
        fingers_.push_back(f);
    }

    void moveOn(Finger& f) {
        if (f.framesLeft <= 0) return;
        if (f.moves) {
            f.at = f.at + (f.to - f.at) * (1.0f / static_cast<float>(f.framesLeft));
            engine_.input().movePointer(f.pointer, f.at);
        }
        if (--f.framesLeft == 0) engine_.input().releasePointer(f.pointer, f.at);
    }

    int freePointer() {
        std::erase_if(fingers_, [](const Finger& f) { return f.framesLeft <= 0; });
        const int pointer = random_.range(0, kPointers);
        for (int i = 0; i < kPointers; ++i) {
            const int p = (pointer + i) % kPointers;
            bool busy = false;
            for (const Finger& f : fingers_) busy = busy || f.pointer == p;
            if (!busy) return p;
        }
        return -1;
    }

    float offset() { return random_.range(-300.0f, 300.0f); }

    CanvasSpace canvas() const { return CanvasSpace::forScreen(engine_.screen()); }

    // Anywhere on the screen, or up to `beyond` units off its edges.
    Vector2 anywhere(float beyond = 0) {
        const CanvasSpace c = canvas();
        return {random_.range(-beyond, c.width + beyond),
                random_.range(-beyond, c.height + beyond)};
    }

    Vector2 somewhere() {
        const int roll = random_.range(0, 100);
        std::vector<Vector2> targets;
        if (roll < 45)
            targets = controlsOnTop();
        else if (roll < 60)
            targets = joysticks();
        else if (roll < 75)
            targets = figures();
        if (targets.empty()) return anywhere();
        return targets[static_cast<std::size_t>(
            random_.range(0, static_cast<int>(targets.size())))];
    }

    // A point inside each control a finger there would press.
    std::vector<Vector2> controlsOnTop() {
        std::vector<Vector2> points;
        Scene* scene = engine_.scene();
        if (!scene) return points;
        const CanvasSpace c = canvas();
        for (Button* b : scene->findComponents<Button>()) {
            if (!b->clickable()) continue;
            const Rect r = layoutRectOf(b->gameObject(), c);
            const Vector2 p{r.x + r.width * random_.range(0.1f, 0.9f),
                            r.y + r.height * random_.range(0.1f, 0.9f)};
            if (pressesOn(*scene, c, p, b->gameObject())) points.push_back(p);
        }
        return points;
    }

    // Whether a press at `p` would say yes to leaving the match or the game.
    bool leaves(Vector2 p) const {
        const Scene* scene = engine_.scene();
        if (!scene) return false;
        for (const char* yes : {"Leave Match Yes", "Quit Game Yes"})
            if (const GameObject* control = scene->find(yes))
                if (control->activeInHierarchy() && pressesOn(*scene, canvas(), p, *control))
                    return true;
        return false;
    }

    static bool pressesOn(const Scene& scene, const CanvasSpace& c, Vector2 p,
                          const GameObject& control) {
        for (const GameObject* hit = uiHitTest(scene, c, p); hit;) {
            if (hit == &control) return true;
            const Transform* parent = hit->transform().parent();
            hit = parent ? &parent->gameObject() : nullptr;
        }
        return false;
    }

    std::vector<Vector2> joysticks() {
        std::vector<Vector2> points;
        if (Scene* scene = engine_.scene())
            for (Joystick* j : scene->findComponents<Joystick>())
                if (j->isActiveAndEnabled())
                    points.push_back(layoutRectOf(j->gameObject(), canvas()).center());
        return points;
    }

    // The screen points of the figures a tap on the world can reach.
    std::vector<Vector2> figures() {
        std::vector<Vector2> points;
        Scene* scene = engine_.scene();
        const Camera* camera = scene ? findMainCamera(*scene) : nullptr;
        if (!camera) return points;
        const CanvasSpace c = canvas();
        for (TapBounds* t : scene->findComponents<TapBounds>()) {
            if (!t->isActiveAndEnabled()) continue;
            const Vector3 world = t->gameObject().transform().position() + Vector3{0, 1, 0};
            const Vector3 v = camera->worldToViewportPoint(world);
            if (v.z > 0) points.push_back(c.fromViewport({v.x, v.y}));
        }
        return points;
    }

    static constexpr int kPointers = 4;  // the mouse and three fingers
    Engine& engine_;
    Random random_;
    std::vector<Finger> fingers_;
    std::vector<Held> keys_;
    int wait_ = 30;
};

}  // namespace kr::test
