#include "content/Pictures.h"

#include <string>

namespace kr::pictures {

namespace {
const RosterPlayer* playerAt(const Team& team, int index) {
    if (index < 0 || index >= static_cast<int>(team.roster.size())) return nullptr;
    return &team.roster[static_cast<std::size_t>(index)];
}
}  // namespace

Sprite teamName(const Team& team) {
    return {team.nameSprite(), "", team.name};
}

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

}  // namespace kr::pictures
