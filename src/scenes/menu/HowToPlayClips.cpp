/*
 * Turns the rule pages into looping clips that are painted frame by frame, and holds the drawing
 * helpers their stages share. Each clip's painter calls paintPage, which draws the stage for the
 * current time, veils it near the loop's ends and writes the words on top. Nothing is kept between
 * frames: positions, poses and fades are computed from the time alone, so a frame can be painted
 * at any moment and in any order.
 */
#include "scenes/menu/HowToPlayClips.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "scenes/menu/HowToPlayStage.h"

namespace kr {

namespace howto {

namespace {

constexpr float kRow = 1.0f / 300;
// Shown as the total in "RULE 1 OF 7", so it must equal the number of pages listed in
// howToPlayClips.
constexpr int kPages = 7;

// Every page: the rule's number and name over the court, the rule in words
// under it; the play fades in and out where the loop starts again.
void paintPage(const Page& page, int number, float t, VideoFrame& frame) {
    Sketch s(frame, kAspect, kRow);
    s.rect(0, 0, kAspect, 1, kBackground);
    page.stage(s, t);
    // The smaller of the two ramps wins: 0 at both ends of the loop and 1 between. A 5.6 second
    // page starts to fade at 5.3. The veil goes over the stage but under the words, so the rule
    // stays readable throughout.
    const float shown = std::min(phase(t, 0, 0.3f), 1 - phase(t, page.length - 0.3f, page.length));
    s.rect(0, 0.27f, kAspect, 0.6f, withAlpha(kBackground, 1 - shown));
    s.text("RULE " + std::to_string(number) + " OF " + std::to_string(kPages),
           {kAspect / 2, 0.075f}, 0.04f, kGold);
    s.text(page.name, {kAspect / 2, 0.165f}, 0.085f, Color::white());
    s.text(page.line, {kAspect / 2, 0.885f}, 0.05f, Color::white());
    s.text(page.secondLine, {kAspect / 2, 0.95f}, 0.042f, kSoft);
}

VideoClipRef clipOf(const Page& page, int number) {
    auto clip = std::make_shared<VideoClip>();
    clip->name = page.name;
    clip->length = page.length;
    // The page is captured by value because the array it comes from is gone once howToPlayClips
    // returns, while the painter lives on with the clip.
    clip->painter = [page, number](double t, VideoFrame& frame) {
        paintPage(page, number, static_cast<float>(t), frame);
    };
    return clip;
}

}  // namespace

Walk walk(float t, float start, float end, float from, float to, bool run) {
    const float p = phase(t, start, end);
    if (p <= 0 || p >= 1) return {p <= 0 ? from : to, poses::cant()};
    // The stride count follows the distance, so the legs keep pace with the ground: 4.2 metres
    // walked is about 3.8 strides, and a run covers more ground with each.
    const float strides = std::abs(to - from) / (run ? 1.6f : 1.1f);
    return {lerp(from, to, easeInOut(p)), mix(poses::walk(p * strides, run), poses::cant(), 0.3f)};
}

void popUp(Sketch& sketch, const std::string& words, Vector2 at, float t, float from, float to,
           Color color, float size) {
    const float p = phase(t, from, to);
    if (p <= 0 || p >= 1) return;
    const float grow = easeOutBack(phase(t, from, from + 0.3f));
    const float fade = 1 - phase(t, to - 0.3f, to);
    const Vector2 centre = at - Vector2{0, 0.03f * easeOut(p)};
    // The band is estimated from the character count, not measured: "+1" at size 0.07 gives (1.24
    // + 1.2) * 0.07, about 0.17. It grows along with the words.
    const float width = (static_cast<float>(words.size()) * 0.62f + 1.2f) * size * grow;
    sketch.rect(centre.x - width / 2, centre.y - 0.75f * size * grow, width, 1.5f * size * grow,
                withAlpha(kBackground, 0.7f * fade));
    sketch.text(words, centre, size * grow, withAlpha(color, fade), std::max(width, 0.9f));
}

void player(Sketch& sketch, float metres, float depth, float facing, const Pose& pose,
            const Look& look, float lift) {
    figure(sketch, kCourt.spot(metres, depth), kFigure * CourtStrip::scale(depth), facing, pose,
           look, lift);
}

Look out(const Look& look) {
    auto sink = [](Color c) { return mix(c, kBackground, 0.62f); };
    return {sink(look.shirt), sink(look.shorts), sink(look.skin), sink(look.skinFar),
            sink(look.hair)};
}

Vector2 overHead(float metres, float depth) {
    return kCourt.spot(metres, depth) - Vector2{0, kFigure * CourtStrip::scale(depth) * 1.45f};
}

void marker(Sketch& sketch, float metres, float depth, Color color) {
    const Vector2 tip =
        kCourt.spot(metres, depth) - Vector2{0, kFigure * CourtStrip::scale(depth) * 1.08f};
    sketch.fill(Silhouette().polygon(
                    {{tip.x - 0.022f, tip.y - 0.032f}, {tip.x + 0.022f, tip.y - 0.032f}, tip}),
                color);
}

void spark(Sketch& sketch, Vector2 at, float t, float from) {
    const float burst = phase(t, from, from + 0.45f);
    if (burst <= 0 || burst >= 1) return;
    Silhouette rays;
    for (int i = 0; i < 10; ++i) {
        // 0.6283 is a tenth of a full turn in radians, which spaces the ten rays evenly.
        const float a = static_cast<float>(i) * 0.6283f;
        const Vector2 d{std::cos(a), std::sin(a)};
        rays.capsule(at + d * (0.015f + 0.035f * easeOut(burst)),
                     at + d * (0.025f + 0.07f * easeOut(burst)), 0.004f);
    }
    sketch.fill(rays, withAlpha(Color::white(), 1 - burst));
}

}  // namespace howto

std::vector<VideoClipRef> howToPlayClips() {
    using namespace howto;
    const Page pages[] = {raidPage(),  touchPage(),  bonusPage(), doOrDiePage(),
                          holdsPage(), allOutPage(), leaguePage()};
    std::vector<VideoClipRef> clips;
    int number = 0;
    // Counts from 1, so the order of the array sets both the paging order and the printed rule
    // number.
    for (const Page& page : pages) clips.push_back(clipOf(page, ++number));
    return clips;
}

}  // namespace kr
