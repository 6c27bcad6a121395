#include "scenes/menu/TossPage.h"

#include <string>

#include "content/Pictures.h"
#include "content/Teams.h"
#include "platform/scene/ActivationRelay.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/menu/CoinFlip.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/PopIn.h"
#include "setup/GetTeamLabel.h"
#include "setup/SelectTeam.h"
#include "setup/Toss.h"

namespace kr {

namespace {

using ui::Anchor;

constexpr float kCoinY = 30;  // from the middle of the screen
constexpr float kCoin = 150;
// Feeds both the coin's spinFor and the banners' delay, so the banner waits out the flight; giving
// either a figure of its own would part the two.
constexpr float kSpin = 2.0f;  // seconds the coin is in the air
// Has to be the name Toss runs its routine under, since the guards in wireCalls ask for it by this
// text.
constexpr const char* kTossRoutine = "TossIenum";
constexpr const char* kCallLine = "Call heads or tails, then toss the coin";

// One team of the match-up: its logo over its name, shown afresh each
// time the page shows.
void teamLabel(Scene& scene, GameObject& page, const std::string& side, float x,
               SelectTeam& picker) {
    const std::string name = "Toss Team " + side;
    auto& label = scene.createObject(name + " Label", &page).addComponent<GetTeamLabel>();
    Image& logo = ui::object(scene, name + " Logo", &page, Anchor::Center, {x, -165}, {100, 100})
                      .addComponent<Image>();
    logo.shape = Image::Shape::Ellipse;
    Image& title = ui::object(scene, name + " Name", &page, Anchor::Center, {x, -90}, {360, 44})
                       .addComponent<Image>();
    title.setColor(Color::clear());
    label.logo = logo;
    label.nameA = title;
    label.selectTeam = picker;
    // One logo and name pair per team in teams() order, so a team's number is also its index here.
    for (const Team& team : teams())
        label.team.push_back({pictures::logo(team), pictures::teamName(team)});
}

// Both coins share this place and size, so one can stand in for the other without a jump. The face
// text goes on the coin's own object.
GameObject& coin(Scene& scene, GameObject& page, const std::string& name, const char* face) {
    GameObject& o = ui::object(scene, name, &page, Anchor::Center, {0, kCoinY}, {kCoin, kCoin});
    ui::panel(o, {1.0f, 0.86f, 0.4f, 1}, ui::darker(ui::kGold, 0.7f), kCoin / 2).shape =
        Image::Shape::Ellipse;
    ui::label(o, face, 30, ui::kInk);
    return o;
}

// The won or lost moment: a banner that pops up as the coin lands.
GameObject& moment(Scene& scene, GameObject& page, const std::string& name, const std::string& says,
                   Color colour) {
    GameObject& o = ui::object(scene, name, &page, Anchor::Center, {0, 165}, {560, 72});
    GameObject& banner = scene.createObject(name + " Banner", &o);
    auto& rect = banner.addComponent<UiRect>(Anchor::Center, Vector2{0, 0}, Vector2{560, 72});
    const Color face = readableFace(colour, 0.75f);
    ui::panel(banner, face, ui::darker(face, 0.75f), 36);
    ui::label(banner, says, 30, readableOn(mix(face, ui::darker(face, 0.75f), 0.5f)));
    auto& pop = o.addComponent<PopIn>();
    pop.content = banner;
    pop.rect = rect;
    pop.size = {560, 72};
    pop.delay = kSpin;
    o.setActive(false);
    return o;
}

GameObject& result(Scene& scene, GameObject& page, const std::string& name,
                   const std::string& says) {
    GameObject& o = ui::object(scene, name, &page, Anchor::Center, {0, 228}, {700, 40});
    ui::label(o, says, 26, ui::kGold);
    o.setActive(false);
    return o;
}

// Heads (0) or tails (1): the chosen one gold, the other dark. The call
// is made before the coin goes up: while it is in the air the toss holds
// the outcome where the call was, and a call would change the result shown.
void wireCalls(Toss& toss, Button& heads, Button& tails) {
    // Both buttons are repainted at each accepted call, since neither knows of the other: a call
    // of tails sends 1, turns heads dark and tails gold. The Refs are there because the handlers
    // outlive this function.
    Ref<Toss> t = toss;
    Ref<Button> h = heads, s = tails;
    heads.onClick.add([t, h, s] {
        if (t->isRoutineRunning(kTossRoutine)) return;
        t->TossSelection(0);
        menu::showChosen(*h, true);
        menu::showChosen(*s, false);
    });
    tails.onClick.add([t, h, s] {
        if (t->isRoutineRunning(kTossRoutine)) return;
        t->TossSelection(1);
        menu::showChosen(*h, false);
        menu::showChosen(*s, true);
    });
}

}  // namespace

TossPage buildTossPage(Scene& scene, SelectTeam& teamA, SelectTeam& teamB) {
    menu::Page page = menu::page(scene, menu::kTossPage, "The toss", kCallLine, false);
    Button& back = menu::backButton(scene, page.root, menu::kTossBack, "\u25C0  Squad");
    teamLabel(scene, page.root, "A", -260, teamA);
    teamLabel(scene, page.root, "B", 260, teamB);
    ui::label(ui::object(scene, "Toss Versus", &page.root, Anchor::Center, {0, -165}, {120, 60}),
              "VS", 34, ui::kGold);

    auto& toss = page.root.addComponent<Toss>();
    GameObject& waiting = coin(scene, page.root, "Coin Waiting", "?");
    GameObject& spinning = coin(scene, page.root, "Coin", "");
    auto& flip = spinning.addComponent<CoinFlip>();
    flip.toss = toss;
    flip.coin = *spinning.getComponent<UiRect>();
    flip.face = *spinning.getComponent<Text>();
    flip.size = kCoin;
    flip.spinFor = kSpin;
    spinning.setActive(false);
    toss.tossObject = spinning;
    // The result, its line and Play come as the coin lands, with the banner.
    toss.animationTime = kSpin;

    Button& heads = ui::button(scene, menu::kCallHeads, &page.root, Anchor::Center, {-250, kCoinY},
                               {200, 80}, "Heads");
    Button& tails = ui::button(scene, menu::kCallTails, &page.root, Anchor::Center, {250, kCoinY},
                               {200, 80}, "Tails");
    menu::showChosen(tails, false);  // the call is heads until the player makes one
    wireCalls(toss, heads, tails);
    toss.letsToss = {page.line.gameObject(), heads.gameObject(), tails.gameObject()};

    toss.animations = {moment(scene, page.root, "Toss Won", "You won the toss!", menu::kGreen),
                       moment(scene, page.root, "Toss Lost", "You lost the toss", menu::kRed)};
    toss.resultObjects = {result(scene, page.root, "Toss Won Result", "You raid first"),
                          result(scene, page.root, "Toss Lost Result", "The computer raids first")};
    GameObject& playLine =
        ui::object(scene, "Toss Play Line", &page.root, Anchor::Top, {0, 82}, {900, 32});
    ui::label(playLine, "Tap Play to start the match", 22, ui::kSoft);
    playLine.setActive(false);
    toss.toss = {playLine};

    Button& go = ui::button(scene, menu::kTossGo, &page.root, Anchor::Center, {0, 205}, {340, 84},
                            "Toss the coin");
    toss.goButton = go.gameObject();
    Button& play = ui::button(scene, menu::kPlay, &page.root, Anchor::Bottom, {0, -24}, {340, 84},
                              "Play  \u25B6");
    play.gameObject().setActive(false);
    toss.playButton = play.gameObject();

    // The tossed coin takes the waiting one's place. The page shown again
    // offers the call as the toss holds it: after a toss, its outcome.
    Ref<Toss> t = toss;
    Ref<Button> h = heads, s = tails;
    Ref<Text> line = page.line;
    Ref<GameObject> idle = waiting;
    go.onClick.add([t, line, idle] {
        idle->setActive(false);
        t->DoToss();
        line->setText("The coin is in the air...");
    });
    page.root.addComponent<ActivationRelay>().changed.add([t, h, s, line, idle] {
        idle->setActive(true);
        menu::showChosen(*h, t->tossResult == 0);
        menu::showChosen(*s, t->tossResult == 1);
        line->setText(kCallLine);
    });
    return {page, toss, back, play};
}

}  // namespace kr
