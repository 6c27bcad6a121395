#pragma once

// The kabaddi court in metres, as the match builds it, its zones and
// routes read it and the painted clips draw it: 10 m across (x), 13 m end
// to end (z), the centre line at z = 0 and team A's half at z < 0. Each
// half has its point (baulk) line and, deeper, its bonus line, the same
// distance from the centre line on both sides.
namespace kr::court {

inline constexpr float kHalfWidth = 5.0f;   // the middle to each side line
inline constexpr float kHalfLength = 6.5f;  // the centre line to each end line
inline constexpr float kPointLine = 3.75f;  // the centre line to each point line
inline constexpr float kBonusLine = 4.75f;  // the centre line to each bonus line
inline constexpr float kLineWidth = 0.09f;  // a painted line's width

// The lines' bodies carry these tags, as a raider meets them, and each
// line's object is named as its body is tagged: the centre line, then the
// point and bonus lines of team B's half (z > 0, where team A raids) and of
// team A's.
inline constexpr const char* kCentreTag = "Center";
struct HalfLines {
    const char* point;
    const char* bonus;
};
inline constexpr HalfLines kHalfB{"Point", "Bonus"};
inline constexpr HalfLines kHalfA{"PointB", "BonusB"};

}  // namespace kr::court
