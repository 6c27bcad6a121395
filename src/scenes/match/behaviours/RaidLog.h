#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/scene/Behaviour.h"
#include "raid/RaidRecord.h"
#include "scenes/match/behaviours/RaidOutcome.h"

namespace kr {

class RaidBook;

// The match's raids as the end screen's Match report lists them, from the
// raid book's record of each raid as it is over. The match scene is built
// again for the second half and for a tie-break, so each half's raids are
// kept in the settings as they happen (one integer a raid) and read back
// by the scenes after it.
class RaidLog : public Behaviour {
public:
    using Behaviour::Behaviour;

    // One raid, as much as a row of the report says.
    struct Row {
        int half = 0;  // 0 the first, 1 the second, 2 a tie-break
        TeamSide raiding = TeamSide::TeamA;
        int raiderSlot = -1;
        RaidEnd end = RaidEnd::Empty;
        bool cutOff = false;       // the half ended with the raider still across
        int points = 0;            // the raiding side's touch and bonus points
        bool superTackle = false;  // held as a super tackle
        bool allOut = false;       // the raid left a side all out
        std::array<int, 2> score{};
        bool operator==(const Row&) const = default;
    };

    Ref<RaidBook> book;

    void onBegin() override;
    const std::vector<Row>& rows() const { return rows_; }
    void add(const RaidRecord& raid);

    // A row as one stored integer, and back.
    static std::int32_t packed(const Row& row);
    static Row unpacked(std::int32_t value, int half);
    static Row rowOf(const RaidRecord& raid);

private:
    std::vector<Row> rows_;
    int half_ = 0;    // the scene's half, as its flag says
    int stored_ = 0;  // rows read back from the halves before it
};

}  // namespace kr
