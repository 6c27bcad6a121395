#pragma once

#include <string>

#include "raid/RaidRecord.h"

namespace kr {

// One raid as a line of JSON for whoever checks a match with a tool of
// their own (docs/EVENTS.md), without the line's end:
// {"half":1,"clock":287.5,"side":"A","raider":3,"defenders":7,
//  "touched":[2,5],"heldBy":[],"line":"bonus","emptyBefore":0,
//  "emptyAfter":0,"doOrDie":false,
//  "points":{"A":{"touch":2,"bonus":1,"tackle":0,"allout":0},"B":{…}},
//  "out":{"A":[],"B":[2,5]},"revived":{"A":[],"B":[]},"allOut":null,
//  "score":{"A":10,"B":7}}
// `half` counts from 1; `clock` is the match clock's seconds left as the
// raid began; slots are squad slots of their own side (0 to 6), `raider`
// null for a raider who carried no pick.
std::string raidEventLine(const RaidRecord& raid);

}  // namespace kr
