#include "scenes/match/MatchRaidState.h"

#include <string>

#include "content/RuleNumbers.h"
#include "match/RaidTimer.h"
#include "platform/core/Color.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Image.h"
#include "scenes/UiParts.h"
#include "scenes/match/MatchParts.h"
#include "scenes/match/behaviours/DoOrDieBanner.h"
#include "scenes/match/behaviours/EmptyRaidDots.h"
#include "scenes/match/behaviours/RaidClockShown.h"

namespace kr {

namespace {

using ui::Anchor;

constexpr float kBoardHalfWidth = 280;  // the scoreboard's, from the middle of the screen
constexpr float kBoardMiddle = 45;      // its middle, down from the top
constexpr float kUnderTheClock =
    145;  // down from the top: under the raid clock, over the far stands
constexpr float kDot = 14;
constexpr float kDotGap = 8;

// Two dots beside a team's end of the board, the first lit nearest to it.
EmptyRaidDots& dotsBeside(Scene& scene, const std::string& team, float side) {
    GameObject& holder = ui::object(scene, team + " Empty Raids", nullptr, Anchor::Top,
                                    {side * (kBoardHalfWidth + 14 + kDot), kBoardMiddle},
                                    {2 * kDot + kDotGap, kDot});
    auto& dots = holder.addComponent<EmptyRaidDots>();
    for (int i = 0; i < rules::kEmptyRaidsOut - 1; ++i) {
        const float x = side * (static_cast<float>(i) * (kDot + kDotGap) - (kDot + kDotGap) / 2);
        GameObject& dot = ui::object(scene, team + " Empty Raid " + std::to_string(i + 1), &holder,
                                     Anchor::Center, {x, 0}, {kDot, kDot});
        Image& image = dot.addComponent<Image>();
        image.shape = Image::Shape::Ellipse;
        image.raycastTarget = false;
        image.setColor(dots.unlit);
        dots.dots.emplace_back(image);
    }
    return dots;
}

constexpr Color kDoOrDieTop{0.86f, 0.2f, 0.16f, 0.95f};
constexpr Color kDoOrDieBottom{0.62f, 0.1f, 0.08f, 0.95f};

// Before the raid a banner over the court says whose raid is do-or-die and
// what it asks; once the raid runs, a strip under the raid clock keeps
// saying so without covering the court.
DoOrDieBanner& doOrDieBanner(Scene& scene, MatchParts& parts) {
    GameObject& holder = scene.createObject("Do Or Die");
    auto& banner = holder.addComponent<DoOrDieBanner>();
    GameObject& shown =
        ui::object(scene, "Do Or Die Banner", nullptr, Anchor::Top, {0, 236}, {460, 66});
    ui::panel(shown, kDoOrDieTop, kDoOrDieBottom, 14).raycastTarget = false;
    ui::label(ui::object(scene, "Do Or Die Title", &shown, Anchor::Top, {0, 7}, {440, 30}),
              "DO OR DIE RAID", 26);
    banner.line =
        ui::label(ui::object(scene, "Do Or Die Line", &shown, Anchor::Bottom, {0, -7}, {440, 20}),
                  "", 15, ui::kGold);
    shown.setActive(false);
    banner.banner = shown;
    GameObject& strip =
        ui::object(scene, "Do Or Die Strip", nullptr, Anchor::Top, {0, kUnderTheClock}, {240, 28});
    ui::panel(strip, kDoOrDieTop, kDoOrDieBottom, 14).raycastTarget = false;
    ui::label(strip, "DO OR DIE RAID", 17);
    strip.setActive(false);
    banner.strip = strip;
    banner.playerChoice = parts.rosters.raidChoice;
    banner.playerRaid = parts.turns.playerRaid;
    banner.computerWaits = parts.rosters.defenceScreen;
    banner.computerRaid = parts.turns.playerDefend;
    return banner;
}

void showTheRaidClockWhileItRuns(MatchParts& parts) {
    GameObject& clock = parts.hud.raidClock->gameObject();
    auto& shown = clock.addComponent<RaidClockShown>();
    shown.clock = parts.hud.raidClock;
    shown.manager = parts.flow.manager;
    shown.track = clock.getComponent<Image>();
    for (Transform* child : clock.transform().children())
        shown.shown.emplace_back(child->gameObject());
}

}  // namespace

void buildRaidState(Scene& scene, MatchParts& parts) {
    parts.raidState.dotsA = dotsBeside(scene, "Team A", -1);
    parts.raidState.dotsB = dotsBeside(scene, "Team B", 1);
    parts.raidState.banner = doOrDieBanner(scene, parts);
    showTheRaidClockWhileItRuns(parts);
}

}  // namespace kr
