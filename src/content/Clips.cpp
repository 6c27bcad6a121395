/*
 * Makes short clips that code paints: a function sets a clip's name, length and painter, and the
 * painter draws the whole frame from the time in seconds alone. Frame positions are fractions of
 * its width and height, so (0, 0, 1, 1) covers it. Painters hold copies of what they draw and keep
 * no state between frames, so frames may be asked for in any order. The celebrations share one
 * painter and differ in words, length and stripe speed.
 */
#include "content/Clips.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "content/Sketch.h"

namespace kr::clips {

namespace {

using sketch::easeOut;

// Stripes sweep across in the team's second colour above and below the
// words (never under them, where they would blur the letters), the name
// slides in, then the slogan; the last half second fades out.
VideoClipRef celebration(const Team& team, const std::string& slogan, double length, int variant) {
    auto clip = std::make_shared<VideoClip>();
    clip->name = "Celebration " + team.shortName + ": " + slogan;
    clip->length = length;
    const Color primary = team.primary;
    // The stripes in the second colour; the words in what reads on the first.
    const Color secondary = team.secondary;
    const Color title = readableOn(primary);
    const Color line = readableOn(primary, secondary);
    const std::string name = team.name;
    // Variants 0, 1 and 2 sweep at 0.35, 0.43 and 0.51 frame widths a second.
    const float speed = 0.35f + 0.08f * static_cast<float>(variant);  // of the stripes
    // Captures by copy, the slogan's string included, because the clip outlives this call and the
    // callers' temporary strings.
    clip->painter = [=](double t, VideoFrame& f) {
        const auto time = static_cast<float>(t);
        // For a 2.6 s clip this stays 1 until 2.1 s, is 0.5 at 2.35 s and 0 at the end.
        const float fade = std::clamp(static_cast<float>(length - t) / 0.5f, 0.0f, 1.0f);
        f.rect(0, 0, 1, 1, withAlpha(primary, fade));
        for (int i = 0; i < 5; ++i) {
            // Wraps from 1.1 back to -0.2: a stripe is 0.06 wide, so both ends of its run lie
            // outside the frame and the jump isn't seen.
            const float x = std::fmod(time * speed + static_cast<float>(i) * 0.22f, 1.3f) - 0.2f;
            f.rect(x, 0, 0.06f, 0.24f, withAlpha(secondary, 0.35f * fade));
            f.rect(x, 0.76f, 0.06f, 0.24f, withAlpha(secondary, 0.35f * fade));
        }
        const float slide = easeOut(std::min(time / 0.6f, 1.0f));
        f.text(name, 0, 0.30f, 1, 0.2f, withAlpha(title, fade * slide), 0.10f + 0.04f * slide);
        if (time > 0.7f) f.text(slogan, 0, 0.58f, 1, 0.12f, withAlpha(line, fade), 0.09f);
    };
    return clip;
}

}  // namespace

std::vector<VideoClipRef> celebrations(const Team& team) {
    return celebrations(team, Cheer::Raid);
}

std::vector<VideoClipRef> celebrations(const Team& team, Cheer cheer) {
    const std::string roar = team.shortName + " ROAR!";
    switch (cheer) {
        case Cheer::Raid:
            return {celebration(team, "WHAT A RAID!", 2.6, 0),
                    celebration(team, "POINTS ON THE BOARD", 2.4, 1),
                    celebration(team, roar, 2.8, 2)};
        case Cheer::SuperRaid:
            return {celebration(team, "SUPER RAID!", 2.8, 2),
                    celebration(team, "WHAT A RAID!", 2.6, 0)};
        case Cheer::Tackle:
            return {celebration(team, "WHAT A TACKLE!", 2.6, 0), celebration(team, "HELD!", 2.4, 1),
                    celebration(team, roar, 2.8, 2)};
        case Cheer::SuperTackle:
            return {celebration(team, "SUPER TACKLE!", 2.8, 2)};
        case Cheer::RaiderOut:
            return {celebration(team, "RAIDER OUT!", 2.4, 1),
                    celebration(team, "A POINT FOR " + team.shortName, 2.6, 0)};
    }
    // Reached only by a value outside the enum, as each named cheer returns above.
    return {};
}

VideoClipRef popUp(PopUp kind) {
    struct Look {
        const char* text;
        Color color;
    };
    // In the order of PopUp, whose value is the index: a new kind needs its row at the same place.
    static const Look looks[] = {{"SUPER RAID", {0.98f, 0.77f, 0.2f, 1}},
                                 {"SUPER TACKLE", {0.3f, 0.8f, 1.0f, 1}},
                                 {"DO OR DIE", {0.95f, 0.25f, 0.2f, 1}},
                                 {"ALL OUT", {1.0f, 0.45f, 0.1f, 1}},
                                 {"BONUS", {0.4f, 0.95f, 0.5f, 1}}};
    const Look look = looks[static_cast<int>(kind)];
    auto clip = std::make_shared<VideoClip>();
    clip->name = look.text;
    clip->length = 1.2;
    clip->painter = [look](double t, VideoFrame& f) {
        const float grow = easeOut(std::min(static_cast<float>(t) / 0.3f, 1.0f));
        // Opens from the middle: at grow 0.5 the panel runs from 0.275 to 0.725. From 0.3 s on it
        // stands still.
        f.rect(0.5f - 0.45f * grow, 0.35f, 0.9f * grow, 0.3f, {0.05f, 0.05f, 0.1f, 1});
        f.text(look.text, 0, 0.4f, 1, 0.2f, look.color, 0.16f * grow);
    };
    return clip;
}

}  // namespace kr::clips
