#include "content/Pictures.h"

#include <string>

namespace kr::pictures {

namespace {
// Points into the team's roster, so it holds only while that roster is unchanged; null for an
// index outside it.
const RosterPlayer* playerAt(const Team& team, int index) {
    if (index < 0 || index >= static_cast<int>(team.roster.size())) return nullptr;
    return &team.roster[static_cast<std::size_t>(index)];
}
// A team's card: its colour a little darker, and darker still where type
// would not read on it down to the card's foot (which the painter shades).
Color cardColour(const Team& team) {
    // A channel of 0.5 becomes 0.41 before the check for readable type.
    const Color c = team.primary;
    return readableFace({c.r * 0.82f, c.g * 0.82f, c.b * 0.82f, 1}, kCardFootShade);
}

// Without a space, find gives npos and substr returns the whole name.
std::string firstName(const std::string& name) {
    return name.substr(0, name.find(' '));
}
}  // namespace

Sprite teamName(const Team& team) {
    return {team.nameSprite(), "", team.name};
}

// The caption is one line, "#7  name  role"; rosterProfile() puts the role on a second line.
Sprite profile(const Team& team, int playerIndex) {
    const RosterPlayer* p = playerAt(team, playerIndex);
    std::string caption = "Unknown player";
    if (p) {
        caption = "#";
        caption.append(std::to_string(p->number)).append("  ").append(p->name);
        caption.append("  ").append(roleName(p->role));
    }
    return {team.profileSprite(playerIndex), "", caption};
}

Sprite smallProfile(const Team& team, int playerIndex) {
    const RosterPlayer* p = playerAt(team, playerIndex);
    return {team.smallProfileSprite(playerIndex), "", p ? std::to_string(p->number) : "?"};
}

Sprite inPlayIcon() {
    return {"In Play", "", ""};
}
Sprite outIcon() {
    return {"Out", "", "X"};
}
Sprite won() {
    return {"Won", "", "YOU WON"};
}
Sprite lost() {
    return {"Lost", "", "YOU LOST"};
}
Sprite draw() {
    return {"Draw", "", "DRAW"};
}

// Named by the bare index, so team 3's sprite is "3".
Sprite thumbnail(int teamIndex) {
    const Team& team = teamAt(teamIndex);
    return {std::to_string(teamIndex), "", team.shortName + "\n" + team.name, cardColour(team)};
}

Sprite logo(const Team& team) {
    return {team.logoSprite(), "", team.shortName, team.primary};
}

Sprite rosterProfile(const Team& team, int playerIndex) {
    const RosterPlayer* p = playerAt(team, playerIndex);
    std::string caption = "Unknown player";
    if (p) caption = "#" + std::to_string(p->number) + "  " + p->name + "\n" + roleName(p->role);
    return {team.profileSprite(playerIndex), "", caption, cardColour(team)};
}

Sprite squadProfile(const Team& team, int playerIndex) {
    const RosterPlayer* p = playerAt(team, playerIndex);
    const std::string caption =
        p ? "#" + std::to_string(p->number) + "\n" + firstName(p->name) : "?";
    return {team.smallProfileSprite(playerIndex), "", caption, cardColour(team)};
}

// White at 7% opacity, so the slot shows only faintly.
Sprite emptySlot() {
    return {"Small Profile", "", "", Color{1, 1, 1, 0.07f}};
}

}  // namespace kr::pictures
