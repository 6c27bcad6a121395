#pragma once

// What the how-to-play pages share: the court they play on, the players'
// size, and small steps every page's raid is made of.

#include <string>

#include "content/CourtGeometry.h"
#include "content/Sketch.h"
#include "content/SketchCourt.h"
#include "content/SketchFigure.h"
#include "scenes/menu/HowToPlayClips.h"

namespace kr::howto {

using namespace sketch;

inline constexpr float kAspect = kHowToPlayAspect;
inline constexpr CourtStrip kCourt{kAspect / 2, 0.15f, 0.5f, 0.78f, court::kHalfLength};
inline constexpr float kFigure = 0.26f;

inline constexpr Color kBackground{0.06f, 0.08f, 0.15f, 1};
inline constexpr Color kGold{0.98f, 0.77f, 0.22f, 1};
inline constexpr Color kGreen{0.35f, 0.85f, 0.45f, 1};
inline constexpr Color kRed{0.95f, 0.3f, 0.27f, 1};
inline constexpr Color kSoft{0.8f, 0.83f, 0.9f, 1};

// One page: its rule's name, its stage, what it says, how long it loops.
struct Page {
    const char* name;
    const char* line;
    const char* secondLine;
    float length;
    void (*stage)(Sketch& sketch, float t);
};

Page raidPage();
Page touchPage();
Page bonusPage();
Page doOrDiePage();
Page holdsPage();
Page allOutPage();
Page leaguePage();

// A walk from `from` to `to` metres between two moments, crouched as a
// raider walks; before it he stands at `from`, after it at `to`.
struct Walk {
    float metres;
    Pose pose;
};
Walk walk(float t, float start, float end, float from, float to, bool run = false);

// A player at `metres` from the centre line, `depth` across the mat.
void player(Sketch& sketch, float metres, float depth, float facing, const Pose& pose,
            const Look& look, float lift = 0);
// A player gone out: his colours sunk into the page.
Look out(const Look& look);
// The head of a player standing at `metres`, `depth`: where words over him go.
Vector2 overHead(float metres, float depth = CourtStrip::kMiddle);

// Words that pop up over a spot on the court and fade, on a dark band
// that keeps them clear of the players behind.
void popUp(Sketch& sketch, const std::string& words, Vector2 at, float t, float from, float to,
           Color color, float size = 0.07f);
// The marker over a defender's head (green: he can hold; red: touched).
void marker(Sketch& sketch, float metres, float depth, Color color);
// Rays out of a touch.
void spark(Sketch& sketch, Vector2 at, float t, float from);

}  // namespace kr::howto
