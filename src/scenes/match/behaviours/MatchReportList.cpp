/*
 * Shows a window of the raid log through a fixed set of text rows. Keys, wheel and drag all end in
 * ScrollTo, which clamps the first visible index and redraws the rows and the place line. A drag
 * belongs to one pointer from press to release, and is measured from where it began rather than
 * from the last event.
 */
#include "scenes/match/behaviours/MatchReportList.h"

#include <algorithm>
#include <cmath>

#include "content/Teams.h"
#include "match/TieBreak.h"
#include "platform/input/Input.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Services.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiRect.h"

namespace kr {

namespace {

std::size_t at(TeamSide side) {
    return static_cast<std::size_t>(side);
}

std::string points(int n) {
    return std::to_string(n) + (n == 1 ? " point" : " points");
}

}  // namespace

// Each opening starts at the first raid and forgets a drag left unfinished.
void MatchReportList::onEnabled() {
    first_ = 0;
    dragging_.reset();
    show();
}

// The largest first index that still fills the rows: 20 raids in 8 rows give 12. A log shorter
// than the rows gives 0, so the list cannot scroll.
int MatchReportList::lastFirst() const {
    const int count = log ? static_cast<int>(log->rows().size()) : 0;
    return std::max(0, count - static_cast<int>(rows.size()));
}

void MatchReportList::ScrollTo(int first) {
    first_ = std::clamp(first, 0, lastFirst());
    show();
}

// A press on the list takes it along as the pointer moves, until it goes
// up; the list moves a row for each row's height dragged, and a row for
// each notch the wheel turns over it.
void MatchReportList::onUpdate() {
    if (input().keyDown(Key::Down)) ScrollTo(first_ + 1);
    if (input().keyDown(Key::Up)) ScrollTo(first_ - 1);
    // Pointers come in the default canvas's units; the list is laid out in
    // its scene's.
    const CanvasSpace given = CanvasSpace::forScreen(services().screen());
    // Positions go through pixels from one canvas to the other; without that, hits and drag
    // distances would be off wherever the two scales differ.
    const CanvasSpace canvas =
        CanvasSpace::forScreen(services().screen(), gameObject().scene().layoutWidth);
    for (const WheelTurn& turn : input().wheelTurns())
        if (area &&
            layoutRectOf(*area, canvas).contains(canvas.toCanvas(given.toPixels(turn.position))))
            ScrollTo(first_ - turn.notches);
    for (PointerEvent e : input().pointerEvents()) {
        e.position = canvas.toCanvas(given.toPixels(e.position));
        // A second pointer pressed during a drag is ignored, so it cannot take the list over.
        if (e.kind == PointerEvent::Kind::Press && !dragging_ && area &&
            layoutRectOf(*area, canvas).contains(e.position)) {
            dragging_ = e.pointer;
            dragFrom_ = e.position.y;
            firstAtPress_ = first_;
            continue;
        }
        // The release is followed too, before the drag ends, so the list settles where the pointer
        // went up.
        if (!dragging_ || e.pointer != *dragging_) continue;
        follow(e.position);
        if (e.kind == PointerEvent::Kind::Release) dragging_.reset();
    }
}

void MatchReportList::follow(Vector2 at) {
    // Dragging up shows later raids: 90 units up with rows 40 high is 2.25, rounded to 2 rows on
    // from the press. The floor of 1 keeps a zero row height from dividing by zero.
    const float rowsDragged = (dragFrom_ - at.y) / std::max(1.0f, rowHeight);
    ScrollTo(firstAtPress_ + static_cast<int>(std::lround(rowsDragged)));
}

void MatchReportList::show() {
    const std::vector<RaidLog::Row> none;
    const std::vector<RaidLog::Row>& all = log ? log->rows() : none;
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::size_t index = static_cast<std::size_t>(first_) + i;
        RowTexts& texts = rows[i];
        if (texts.row) texts.row->setActive(index < all.size());
        // Rows past the end of the log keep their old texts; where a row object is set, it has
        // just been hidden.
        if (index >= all.size()) continue;
        const RaidLog::Row& row = all[index];
        texts.raid->setText(std::to_string(index + 1));
        texts.raider->setText(raiderOf(row));
        texts.outcome->setText(outcomeOf(row));
        texts.score->setText(std::to_string(row.score[0]) + " - " + std::to_string(row.score[1]));
    }
    if (!place) return;
    const int count = static_cast<int>(all.size());
    // With 20 raids, first_ at 12 and 8 rows, this is 8 and the line reads "Raids 13-20 of 20".
    const int shown = std::min(count - first_, static_cast<int>(rows.size()));
    place->setText(count == 0
                       ? "No raids were played"
                       : "Raids " + std::to_string(first_ + 1) + "-" +
                             std::to_string(first_ + shown) + " of " + std::to_string(count));
}

// "MON #7 Arjun Rao": the raider's team, shirt number and name.
std::string MatchReportList::raiderOf(const RaidLog::Row& row) const {
    // The slot picks one of the side's squad entries, and that entry is an index into the team's
    // roster. If either is out of range the team's short name stands alone; with no team the text
    // is empty.
    const Team* team = teams[at(row.raiding)];
    if (!team) return "";
    if (row.raiderSlot < 0 || row.raiderSlot > 6) return team->shortName;
    const int index = squads[at(row.raiding)][static_cast<std::size_t>(row.raiderSlot)];
    if (index < 0 || index >= static_cast<int>(team->roster.size())) return team->shortName;
    const RosterPlayer& player = team->roster[static_cast<std::size_t>(index)];
    return team->shortName + " #" + std::to_string(player.number) + " " + player.name;
}

std::string MatchReportList::outcomeOf(const RaidLog::Row& row) {
    // A raid cut off is reported as such whatever its end, points or half say.
    if (row.cutOff) return "Half over";
    std::string said;
    switch (row.end) {
        case RaidEnd::Scored:
            said = points(row.points);
            break;
        case RaidEnd::Empty:
            said = "Empty raid";
            break;
        case RaidEnd::Held:
            said = row.superTackle ? "Super tackle" : "Tackled";
            break;
        case RaidEnd::DoOrDieOut:
            said = "Out: do or die";
            break;
        case RaidEnd::TimeOut:
            said = "Out of time";
            break;
    }
    // Added after the switch, so it can follow any ending: "2 points, all out", or in the
    // tie-break "Tie-break: 2 points, all out".
    if (row.allOut) said += ", all out";
    return row.half == kTieBreakHalf ? "Tie-break: " + said : said;
}

}  // namespace kr
