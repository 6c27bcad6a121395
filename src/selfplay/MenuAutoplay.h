#pragma once

#include <optional>
#include <set>
#include <string>

#include "platform/scene/Behaviour.h"

namespace kr {

class Button;
class SelectTeam;

// A scripted player for the menu. It skips the start video, steps the
// pickers to its two teams (those it is given, or two different ones drawn
// from the game's chance), goes to the squad, adds seven players of the
// roster at random (taking out first any the menu kept from an earlier
// match, so a seed plays the same match whatever the settings remember),
// calls heads or tails, tosses and presses play. Like a
// person it looks a moment at each screen before each tap, and it acts
// only through the controls.
class MenuAutoplay : public Behaviour {
public:
    MenuAutoplay(GameObject& owner, std::optional<int> teamA, std::optional<int> teamB);

    void onBegin() override;
    void onUpdate() override;

    // The teams it goes for; known once it has started.
    int teamA() const { return teamA_; }
    int teamB() const { return teamB_; }

private:
    void skipStartVideo();
    void pickTeams();
    void stepTowards(SelectTeam& picker, int team, const char* nextName, const char* previousName);
    void buildSquad();
    void toss();
    Button* control(const std::string& name) const;  // shown and usable, else nullptr
    bool shows(const char* name) const;
    void press(Button& button);

    std::optional<int> askedA_, askedB_;
    int teamA_ = 0;
    int teamB_ = 1;
    double readyAt_ = 0;  // game time of its next tap
    bool called_ = false;
    std::set<int> added_;  // the roster entries it put in the squad itself
};

}  // namespace kr
