/*
 * Builds the squad page: a grid of roster entries, the bar of slots, and the components that tie
 * them together. A tap on an entry's control asks its PlayerProfile for the change;
 * FinalSquad::INDEX, shared by the whole page, tells whether the change was taken, and only then
 * do the entry's two controls swap. FinalSquad, TeamManageDone and the roster database are made
 * before the entries, because each entry adds itself to their lists, where its position is its
 * index. KeptSquad puts players in by the same path as a tap.
 */
#include "scenes/menu/SquadPage.h"

#include <string>

#include "content/Pictures.h"
#include "content/RuleNumbers.h"
#include "content/Teams.h"
#include "platform/scene/ActivationRelay.h"
#include "platform/scene/Require.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "scenes/menu/KeptSquad.h"
#include "scenes/menu/MenuScene.h"
#include "scenes/menu/SquadCount.h"
#include "setup/AllPlayerDatabase.h"
#include "setup/FinalSquad.h"
#include "setup/GetTeamLabel.h"
#include "setup/PlayerProfile.h"
#include "setup/SelectTeam.h"
#include "setup/TeamManageDone.h"

namespace kr {

namespace {

using ui::Anchor;

constexpr int kColumns = 3;
constexpr Vector2 kEntry{396, 80};
constexpr float kEntryGap = 16;  // across; 10 down
constexpr float kFirstRowY = -175;
constexpr float kControl = 68;  // an entry's add and remove controls
constexpr Vector2 kSlot{120, 126};
constexpr float kSlotGap = 10;

// The team the squad is built from: its logo and name, top right.
void teamLabel(Scene& scene, GameObject& page, SelectTeam& teamA) {
    GameObject& o = scene.createObject("Squad Team Label", &page);
    auto& label = o.addComponent<GetTeamLabel>();
    Image& logo = ui::object(scene, "Squad Team Logo", &page, Anchor::TopRight, {-20, 12}, {80, 80})
                      .addComponent<Image>();
    logo.shape = Image::Shape::Ellipse;
    Image& name =
        ui::object(scene, "Squad Team Name", &page, Anchor::TopRight, {-112, 26}, {290, 52})
            .addComponent<Image>();
    name.setColor(Color::clear());
    label.logo = logo;
    label.nameA = name;
    label.selectTeam = teamA;
    for (const Team& team : teams())
        label.team.push_back({pictures::logo(team), pictures::teamName(team)});
}

// Holds the profiles of every team, not just the picked one, each set marked with its team's
// index, so another pick in teamA needs no new page.
AllPlayerDatabase& roster(Scene& scene, GameObject& page, SelectTeam& teamA) {
    auto& database = scene.createObject("Roster", &page).addComponent<AllPlayerDatabase>();
    database.teamA = teamA;
    for (int t = 0; t < teamCount(); ++t) {
        const Team& team = teamAt(t);
        AllPlayerDatabase::PlayerProfiles entry;
        entry.teamIndex = t;
        for (int p = 0; p < static_cast<int>(team.roster.size()); ++p)
            entry.profiles.push_back(
                {pictures::rosterProfile(team, p), pictures::squadProfile(team, p)});
        database.playerProfiles.push_back(entry);
    }
    return database;
}

// A player of the roster into the squad, his + giving way to his -.
void putIn(PlayerProfile& player, GameObject& add, GameObject& remove) {
    // INDEX is compared before and after the call: unchanged means he was not put in, and then the
    // + must stay.
    const int before = FinalSquad::INDEX;
    player.AddPlayer();
    if (FinalSquad::INDEX == before) return;
    add.setActive(false);
    remove.setActive(true);
}

// Roster entry `i`: the player's card, his add control and, in its place
// once he is in the squad, his remove control.
void rosterEntry(Scene& scene, GameObject& page, int i, AllPlayerDatabase& database,
                 FinalSquad& squad, TeamManageDone& count) {
    const std::string id = std::to_string(i);
    // Filled across, then down. The columns lie 396 + 16 = 412 apart, at -412, 0 and 412, and the
    // rows 90 apart: entry 4 is column 1, row 1, so it sits at x = 0, y = -175 + 90 = -85.
    const int column = i % kColumns, row = i / kColumns;
    const float x = static_cast<float>(column - 1) * (kEntry.x + kEntryGap);
    const float y = kFirstRowY + static_cast<float>(row) * (kEntry.y + 10);
    GameObject& entry = ui::object(scene, "Entry " + id, &page, Anchor::Center, {x, y}, kEntry);
    // 316 wide: the entry's 396 less the 68 control and a gap of 12.
    GameObject& card = ui::object(scene, "Entry Card " + id, &entry, Anchor::Left, {0, 0},
                                  {kEntry.x - kControl - 12, kEntry.y});
    Image& picture = card.addComponent<Image>();
    picture.shape = Image::Shape::Rounded;
    picture.cornerRadius = 14;
    picture.raycastTarget = false;
    auto& player = card.addComponent<PlayerProfile>();
    // The index must match the entry's place in database.players and in the squad's two button
    // lists, since addEntry below looks all three up by the same number.
    player.myIndex = i;
    database.players.push_back(picture);

    Button& add = menu::roundButton(scene, menu::kAddPrefix + id, &entry, Anchor::Right, {0, 0},
                                    kControl, "+");
    Button& remove = menu::roundButton(scene, menu::kRemovePrefix + id, &entry, Anchor::Right,
                                       {0, 0}, kControl, "\u2212");
    // Taking a player out looks unlike putting one in, whatever the team's colour.
    Image& face = *remove.gameObject().getComponent<Image>();
    face.setColor({0.96f, 0.96f, 0.98f, 1});
    face.bottomColor = Color{0.8f, 0.82f, 0.88f, 1};
    // Read after setColor, so that the sign's colour is chosen against the new face and not the
    // button's first one.
    remove.gameObject().getComponent<Text>()->color =
        readableOn(face.color(), ui::darker(menu::kRed, 0.8f));
    // Both controls lie on the same spot, so one of them has to be off; he starts outside the
    // squad.
    remove.gameObject().setActive(false);
    // A click swaps the entry's two controls, once the squad took the change.
    Ref<PlayerProfile> who = player;
    // Held by value in the click handlers, which run after this function has returned.
    Ref<GameObject> addObject = add.gameObject(), removeObject = remove.gameObject();
    add.onClick.add([who, addObject, removeObject] { putIn(*who, *addObject, *removeObject); });
    remove.onClick.add([who, addObject, removeObject] {
        // The same test as in putIn: if INDEX has not moved he is still in, and his remove control
        // stays.
        const int before = FinalSquad::INDEX;
        who->RemovePlayer();
        if (FinalSquad::INDEX == before) return;
        removeObject->setActive(false);
        addObject->setActive(true);
    });
    squad.addButton.push_back(add.gameObject());
    squad.removeButton.push_back(remove.gameObject());
    count.playerAdd.push_back(add);
}

// The bar of the seven slots, with the count and the done control.
GameObject& squadBar(Scene& scene, GameObject& page, FinalSquad& squad, TeamManageDone& count) {
    GameObject& bar = ui::object(scene, "Squad Bar", &page, Anchor::Bottom, {0, -18}, {1232, 200});
    ui::panel(bar, ui::kBoard, ui::kBoardBottom, 20);
    ui::label(ui::object(scene, "Squad Bar Title", &bar, Anchor::TopLeft, {26, 12}, {170, 32}),
              "YOUR SEVEN", 22, ui::kGold, Text::Align::Left);
    auto& shown = ui::object(scene, "Squad Count", &bar, Anchor::TopLeft, {196, 12}, {120, 32})
                      .addComponent<SquadCount>();
    shown.count = count;
    // Only the first text; SquadCount writes it anew on each update.
    shown.text = ui::label(shown.gameObject(), "0 / " + std::to_string(rules::kSquad), 22,
                           ui::kSoft, Text::Align::Left);
    for (int i = 0; i < rules::kSquad; ++i) {
        const std::string id = std::to_string(i);
        // Slots start 130 apart, so seven of them end at 24 + 6 * 130 + 120 = 924. The done
        // control starts at 1232 - 24 - 240 = 968, 44 clear of the last.
        const float x = 24 + static_cast<float>(i) * (kSlot.x + kSlotGap);
        GameObject& socket =
            ui::object(scene, "Socket " + id, &bar, Anchor::TopLeft, {x, 54}, kSlot);
        ui::panel(socket, {1, 1, 1, 0.05f}, Color{1, 1, 1, 0.02f}, 16).raycastTarget = false;
        ui::label(socket, std::to_string(i + 1), 40, {1, 1, 1, 0.12f});
        GameObject& slot = scene.createObject(menu::kSlotPrefix + id, &socket);
        slot.addComponent<UiRect>().stretch(3);
        Image& picture = slot.addComponent<Image>(pictures::emptySlot());
        picture.shape = Image::Shape::Rounded;
        picture.cornerRadius = 14;
        picture.raycastTarget = false;
        // Pushed from left to right, so placeHolder[0] is the socket numbered 1.
        squad.placeHolder.push_back(picture);
    }
    return bar;
}

}  // namespace

SquadPage buildSquadPage(Scene& scene, SelectTeam& teamA) {
    menu::Page page = menu::page(scene, menu::kSquadPage, "Build your squad",
                                 "Tap + on seven players to build your squad", false);
    Button& back = menu::backButton(scene, page.root, menu::kSquadBack, "\u25C0  Teams");
    teamLabel(scene, page.root, teamA);

    // Both must exist before the entries, which push their controls into them, and before the bar,
    // which adds the slots.
    auto& count = page.root.addComponent<TeamManageDone>();
    auto& squad = page.root.addComponent<FinalSquad>();
    squad.emptyProfile = pictures::emptySlot();
    squad.selectTeam = teamA;
    squad.teamManageDone = count;
    AllPlayerDatabase& database = roster(scene, page.root, teamA);
    for (int i = 0; i < menu::kRosterEntries; ++i)
        rosterEntry(scene, page.root, i, database, squad, count);
    // After the roster, so the entries have the team's players when it fills.
    auto& kept = scene.createObject("Kept Squad", &page.root).addComponent<KeptSquad>();
    kept.team = teamA;
    kept.entries = menu::kRosterEntries;
    Ref<FinalSquad> slots = squad;
    Ref<AllPlayerDatabase> entries = database;
    // Goes through putIn, so a kept player's controls swap just as after a tap. at() throws for an
    // index past the entries built, which is why kept.entries has the same count as the loop
    // above.
    kept.addEntry = [slots, entries](int i) {
        const auto at = static_cast<std::size_t>(i);
        putIn(requireComponent<PlayerProfile>(entries->players.at(at)->gameObject()),
              *slots->addButton.at(at), *slots->removeButton.at(at));
    };

    GameObject& bar = squadBar(scene, page.root, squad, count);
    // Lies in the very place of the done control, which is off at first. It takes no taps and only
    // says how many to pick; TeamManageDone is given both.
    Button& undone = ui::button(scene, menu::kSquadUndone, &bar, Anchor::Right, {-24, 10},
                                {240, 92}, "Pick " + std::to_string(rules::kSquad));
    undone.setInteractable(false);
    Button& done = ui::button(scene, menu::kSquadDone, &bar, Anchor::Right, {-24, 10}, {240, 92},
                              "Done  \u2713");
    done.gameObject().setActive(false);
    count.done = done.gameObject();
    count.undone = undone.gameObject();

    // The line follows the squad: full, it says where to go on.
    auto& relay = done.gameObject().addComponent<ActivationRelay>();
    Ref<Text> line = page.line;
    Ref<GameObject> doneObject = done.gameObject();
    // Asks the done object itself whether it is on. When it is not, the line gets its opening
    // words back, as when a player is taken out of a full squad.
    relay.changed.add([line, doneObject] {
        line->setText(doneObject->activeSelf() ? "Your seven are ready: tap Done"
                                               : "Tap + on seven players to build your squad");
    });
    return {page, squad, back, done};
}

}  // namespace kr
