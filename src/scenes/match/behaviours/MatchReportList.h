#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "content/RuleNumbers.h"
#include "platform/core/Ref.h"
#include "platform/core/Vector2.h"
#include "platform/scene/Behaviour.h"
#include "scenes/match/behaviours/RaidLog.h"

namespace kr {

class GameObject;
class Text;
struct Team;

// The end screen's Match report: one row a raid (its number, the raider,
// how it ended, the score after it), as many rows at a time as the list
// shows, scrolled a row at a time by a finger or the mouse dragged up and
// down the list, the mouse's wheel over it, or the arrow keys. It starts at the first raid each
// time it opens.
class MatchReportList : public Behaviour {
public:
    using Behaviour::Behaviour;

    struct RowTexts {
        Ref<GameObject> row;
        Ref<Text> raid;
        Ref<Text> raider;
        Ref<Text> outcome;
        Ref<Text> score;
    };
    Ref<RaidLog> log;
    Ref<GameObject> area;  // where a drag scrolls the list
    std::vector<RowTexts> rows;
    Ref<Text> place;       // "Raids 1-8 of 23"
    float rowHeight = 36;  // canvas units a drag moves the list by a row
    // Each side's team, and the roster index of each squad slot.
    std::array<const Team*, 2> teams{};
    std::array<std::array<int, rules::kSquad>, 2> squads{};

    void onEnabled() override;
    void onUpdate() override;

    int firstShown() const { return first_; }
    // Shows the list from raid `first` (0-based), kept in range.
    void ScrollTo(int first);

    // What a row says of a raid.
    std::string raiderOf(const RaidLog::Row& row) const;
    static std::string outcomeOf(const RaidLog::Row& row);

private:
    void show();
    int lastFirst() const;
    void follow(Vector2 at);

    int first_ = 0;
    std::optional<int> dragging_;  // the pointer that drags the list
    float dragFrom_ = 0;           // where it came down, canvas units down the screen
    int firstAtPress_ = 0;
};

}  // namespace kr
