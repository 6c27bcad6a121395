/*
 * Lays out, draws and hit-tests the buttons shown over a replay, and writes the line with its
 * time. Drawing and hit-testing both ask layout() for the buttons of the given state, so a press
 * finds what was drawn as long as both get the same state. Nothing is kept between calls but
 * whether there is a Share button.
 */
#include "app/ReplayControls.h"

#include <cmath>

#include "scenes/UiParts.h"

namespace kr {

namespace {

// Two rows at the top left, clear of the scoreboard (from 360 units across).
constexpr float kMargin = 16;   // units from the picture's edges
constexpr float kHeight = 52;   // a button's height
constexpr float kGap = 8;       // between buttons
constexpr float kSmall = 56;    // a button of one sign
constexpr float kWide = 150;    // a button of a word or two
constexpr float kBack = 112;    // the second row's button
constexpr float kCaption = 22;  // text size
constexpr float kLine = 18;

// The corner radius is half of kHeight, so a button of that height gets fully round ends. A lit
// one is gold, which is why draw() then writes its caption in ink instead of gold.
UiShape button(Rect rect, bool lit) {
    UiShape s;
    s.rect = rect;
    s.color = lit ? ui::kGold : ui::kBoard;
    s.bottomColor = lit ? ui::darker(ui::kGold, 0.8f) : ui::kBoardBottom;
    s.shape = Image::Shape::Rounded;
    s.cornerRadius = kHeight / 2;
    s.object = "Replay Controls";
    return s;
}

UiText caption(Rect rect, const std::string& text, float size, Color color) {
    UiText t;
    t.rect = rect;
    t.text = text;
    t.size = size;
    t.color = color;
    t.object = "Replay Controls";
    return t;
}

}  // namespace

// Rounds to the nearest second before splitting, so 59.6 becomes 60 and shows as "1:00", not
// "0:60". A negative time shows as "0:00".
std::string minutesAndSeconds(double seconds) {
    const long whole = std::lround(std::max(0.0, seconds));
    const long s = whole % 60;
    return std::to_string(whole / 60) + (s < 10 ? ":0" : ":") + std::to_string(s);
}

std::vector<ReplayControls::Control> ReplayControls::layout(const ReplayState& state) const {
    std::vector<Control> controls;
    float x = kMargin;
    float y = kMargin;
    // Puts a button at x and moves x past it: while playing, the first row starts them at 16, 16 +
    // 56 + 8 = 80 and 144, and ends at 294.
    auto add = [&](ReplayAction action, std::string text, float width) {
        controls.push_back({action, std::move(text), {x, y, width, kHeight}});
        x += width + kGap;
    };
    if (state.ended) {
        add(ReplayAction::Again, "\u25B6 Again", kWide);
    } else {
        add(ReplayAction::PlayOrPause, state.paused ? "\u25B6" : "II", kSmall);
        // The caption names the speed a press switches to, not the current one.
        add(ReplayAction::Faster, state.fast ? "1\u00D7" : "2\u00D7", kSmall);
        add(ReplayAction::NextRaid, "Next raid", kWide);
    }
    // The second row starts back at the margin, at y = 16 + 52 + 8 = 76.
    x = kMargin;
    y += kHeight + kGap;
    add(ReplayAction::Leave, "\u25C0 Back", kBack);
    if (sharing_) add(ReplayAction::Share, "Share", kBack);
    return controls;
}

void ReplayControls::draw(DrawList& picture, const ReplayState& state) const {
    for (const Control& c : layout(state)) {
        const bool lit = (c.action == ReplayAction::Faster && state.fast) ||
                         (c.action == ReplayAction::NextRaid && state.skipping);
        picture.ui.emplace_back(button(c.rect, lit));
        picture.ui.emplace_back(caption(c.rect, c.caption, kCaption, lit ? ui::kInk : ui::kGold));
    }
    std::string line =
        "Replay " + minutesAndSeconds(state.played) + " / " + minutesAndSeconds(state.length);
    if (state.ended) line = "The end, " + minutesAndSeconds(state.length);
    // A third row, under the buttons: clear of the scoreboard however many.
    const float lineY = kMargin + 2 * (kHeight + kGap);
    UiText where = caption({kMargin + 4, lineY, 300, kLine + 8}, line, kLine, ui::kSoft);
    where.align = Text::Align::Left;
    picture.ui.emplace_back(where);
}

std::optional<ReplayAction> ReplayControls::at(Vector2 point, const ReplayState& state) const {
    for (const Control& c : layout(state))
        if (c.rect.contains(point)) return c.action;
    return std::nullopt;
}

}  // namespace kr
