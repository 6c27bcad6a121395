/*
 * Builds the page where both teams are chosen: two pickers with the VS disc between them, the
 * difficulty and rules rows, and the buttons to the squad and the help. Each picker is a
 * SelectTeam with its card, arrows and glows; a click on an arrow calls its Next or Previous. The
 * two pickers are then given each other. They go back to the caller with the two buttons, whose
 * clicks are not joined up here.
 */
#include "scenes/menu/TeamsPage.h"

#include <string>

#include "content/Pictures.h"
#include "content/SettingsKeys.h"
#include "content/Teams.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/menu/ChoiceRow.h"
#include "scenes/menu/DifficultyChoice.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/RulesChoice.h"
#include "setup/SelectTeam.h"

namespace kr {

namespace {

using ui::Anchor;

constexpr float kColumn = 330;  // each picker's centre, left and right of the middle
constexpr float kCardY = -10;   // the cards' centre, from the middle of the screen
constexpr Vector2 kCard{340, 250};
constexpr float kArrow = 76;
// 170 + 14 + 38 = 222 from the card's centre to an arrow's. The inner arrow then ends 330 - 222 -
// 38 = 70 from the middle of the page, clear of the VS disc, which reaches 46.
constexpr float kArrowFromCard = kCard.x / 2 + 14 + kArrow / 2;

// One picker: a heading, the team's card, and previous and next beside it
// with their glows. Before any step it shows team 0, its choice.
SelectTeam& picker(Scene& scene, GameObject& page, const std::string& side, float x,
                   const std::string& heading, Color headingColour) {
    const std::string name = "Team " + side;
    ui::label(ui::object(scene, name + " Heading", &page, Anchor::Center, {x, kCardY - 165},
                         {kCard.x, 34}),
              heading, 24, headingColour);
    GameObject& card = ui::object(scene, name + " Card", &page, Anchor::Center, {x, kCardY}, kCard);
    Image& holder = card.addComponent<Image>(pictures::thumbnail(0));
    holder.shape = Image::Shape::Rounded;
    holder.cornerRadius = 22;
    holder.raycastTarget = false;
    Image& gloss = ui::object(scene, name + " Card Gloss", &card, Anchor::Top, {0, 8},
                              {kCard.x - 16, kCard.y * 0.42f})
                       .addComponent<Image>();
    gloss.setColor({1, 1, 1, 0.05f});
    gloss.shape = Image::Shape::Rounded;
    gloss.cornerRadius = 16;
    gloss.raycastTarget = false;

    const Vector2 previousAt{x - kArrowFromCard, kCardY}, nextAt{x + kArrowFromCard, kCardY};
    // Centred on its arrow and 108 across against the arrow's 76, so a rim of 16 is left all
    // round.
    GameObject& pGlow =
        menu::glowBehind(scene, name + " Previous Glow", &page, Anchor::Center, previousAt, 108);
    GameObject& nGlow =
        menu::glowBehind(scene, name + " Next Glow", &page, Anchor::Center, nextAt, 108);
    Button& previous = menu::roundButton(scene, name + " Previous", &page, Anchor::Center,
                                         previousAt, kArrow, "\u25C0");
    Button& next =
        menu::roundButton(scene, name + " Next", &page, Anchor::Center, nextAt, kArrow, "\u25B6");

    auto& choice = scene.createObject(name + " Picker", &page).addComponent<SelectTeam>();
    // Made from the side, so A and B each have a key of their own.
    choice.teamLabel = teamLabelKey(side);
    choice.next = next;
    choice.previous = previous;
    choice.nHighlight = nGlow;
    choice.pHighlight = pGlow;
    choice.teamImageHolder = holder;
    // Pushed in team order, so a thumbnail's place is its team's number, and the first is the
    // picture the card already shows.
    for (int t = 0; t < teamCount(); ++t) choice.thumbnails.push_back(pictures::thumbnail(t));
    // Copied into the two click handlers, which run after this function has returned.
    Ref<SelectTeam> stepped = choice;
    next.onClick.add([stepped] { stepped->Next(); });
    previous.onClick.add([stepped] { stepped->Previous(); });
    return choice;
}

}  // namespace

TeamsPage buildTeamsPage(Scene& scene) {
    menu::Page page = menu::page(scene, menu::kTeamsPage, "Choose the teams",
                                 "Pick two different teams, then build your squad", false);
    SelectTeam& a = picker(scene, page.root, "A", -kColumn, "YOUR TEAM", ui::kGold);
    SelectTeam& b = picker(scene, page.root, "B", kColumn, "THE COMPUTER", ui::kSoft);
    // Has to wait until both pickers are built, since each one holds the other.
    a.selectTeam = b;
    b.selectTeam = a;

    GameObject& versus =
        ui::object(scene, "Teams Versus", &page.root, Anchor::Center, {0, kCardY}, {92, 92});
    ui::panel(versus, ui::kBoard, ui::kBoardBottom, 46).shape = Image::Shape::Ellipse;
    ui::label(versus, "VS", 30, ui::kGold);

    // The difficulty and the rules side by side under the cards.
    constexpr float kRowY = 190, kRowGap = 40;
    // The two rows and the gap are centred as one block. Were they 400 and 300 wide, the block
    // would be 740: the difficulty would start at -370 and the rules at -370 + 400 + 40 = 70.
    const float rowsWidth = menu::choiceRowWidth(DifficultyChoice::kLevels.size()) + kRowGap +
                            menu::choiceRowWidth(RulesChoice::kRules.size());
    buildDifficultyChoice(scene, page.root, -rowsWidth / 2, kRowY);
    buildRulesChoice(
        scene, page.root,
        -rowsWidth / 2 + menu::choiceRowWidth(DifficultyChoice::kLevels.size()) + kRowGap, kRowY);
    Button& toSquad = ui::button(scene, menu::kToSquad, &page.root, Anchor::Bottom, {0, -36},
                                 {400, 80}, "Build your squad  \u25B6");
    Button& help = menu::quietButton(scene, menu::kHowToPlay, &page.root, Anchor::TopRight,
                                     {-24, 20}, {200, 60}, "How to play");
    return {page, a, b, toSquad, help};
}

}  // namespace kr
