/*
 * Gives tests a complete menu scene and the means to play it. load() registers build() as the
 * scene's builder, loads the scene and steps one frame; build() creates the objects, wires them
 * together and leaves raw pointers to them in the fixture's members. Tests then act through tap(),
 * addPlayer() and the like, and read results from those pointers or from the settings store.
 * Loading the scene again runs build() again and points the members at the new objects, so a
 * pointer copied out earlier belongs to the former scene.
 */
#pragma once

// A small menu built by hand: the two team pickers, a pager, a team label,
// the roster with its add and remove controls, the squad slots and their
// counter, the toss screen and the hand-over to the match. The scene's
// wiring (which control calls what) is what the real menu does.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "content/RuleNumbers.h"
#include "match/SceneIndex.h"
#include "platform/Engine.h"
#include "platform/ScriptedInput.h"
#include "platform/animation/Animator.h"
#include "platform/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "setup/AllPlayerDatabase.h"
#include "setup/FinalSquad.h"
#include "setup/GetTeamLabel.h"
#include "setup/ObjectNextPrevious.h"
#include "setup/PlayerProfile.h"
#include "setup/SavePlayerPefData.h"
#include "setup/SelectTeam.h"
#include "setup/TeamManageDone.h"
#include "setup/Toss.h"
#include "tests/platform/EngineFixture.h"

namespace kr::test {

// One picker's controls.
struct PickerParts {
    // These pointers own nothing: the objects are created in the scene, and picker() fills in all
    // six.
    SelectTeam* picker = nullptr;
    Image* holder = nullptr;
    Button* next = nullptr;
    Button* previous = nullptr;
    GameObject* nHighlight = nullptr;
    GameObject* pHighlight = nullptr;
};

// A test changes the counts below if it needs to, then calls load(); until then the pointers are
// null and the lists empty.
class MenuFixture : public ::testing::Test {
protected:
    // More than the seven slots of a squad, so a full squad still leaves three players over for
    // refills and refused adds. Valid player indices are 0 to 9.
    static constexpr int kRoster = 10;  // players on each team's roster

    // Declared before the scripted input, which is constructed from it: members are built in
    // declaration order and destroyed in reverse.
    Engine engine{quietOptions()};
    ScriptedInput player{engine};
    // Scene data a test may change before load().
    int thumbnailCount = 8;
    // Read by buildPager() while the scene is built, so a later change has no effect until the
    // next load.
    int pageCount = 5;

    PickerParts teamA, teamB;
    ObjectNextPrevious* pager = nullptr;
    Button *pagerNext = nullptr, *pagerPrevious = nullptr;
    GameObject *pagerNHighlight = nullptr, *pagerPHighlight = nullptr;
    std::vector<GameObject*> pages;
    GameObject* labelObject = nullptr;
    GetTeamLabel* label = nullptr;
    GameObject* rosterObject = nullptr;
    AllPlayerDatabase* roster = nullptr;
    std::vector<PlayerProfile*> entries;
    std::vector<GameObject*> addControls, removeControls;
    FinalSquad* squad = nullptr;
    std::vector<Image*> slots;
    TeamManageDone* counter = nullptr;
    GameObject *done = nullptr, *undone = nullptr;
    GameObject* tossScreen = nullptr;
    Toss* toss = nullptr;
    GameObject *tossing = nullptr, *goButton = nullptr, *playButton = nullptr;
    std::vector<GameObject*> animations, results, letsToss, resultPanel;
    SavePlayerPefData* saver = nullptr;

    // Test pictures differ in nothing but their name, so comparing names is enough to tell which
    // picture is shown.
    static Sprite named(std::string name) {
        Sprite picture;
        picture.name = std::move(name);
        return picture;
    }
    // Team and player are both part of the name: team 2, player 5 gives "Small 2-5", and the large
    // picture is "Profile 2-5". A picture from the wrong team therefore never matches.
    static Sprite smallPicture(int team, int playerIndex) {
        return named("Small " + std::to_string(team) + "-" + std::to_string(playerIndex));
    }
    static Sprite largePicture(int team, int playerIndex) {
        return named("Profile " + std::to_string(team) + "-" + std::to_string(playerIndex));
    }
    // Has no team or player number, so it cannot equal the name of any player's small picture.
    static Sprite emptySlot() { return named("Small Profile"); }

    // Builds the menu as scene 1 and runs its first frame.
    void load() {
        // The builder captures the fixture and runs on each load of this scene, not just the
        // first, which is why build() has to reset what it fills.
        engine.scenes().registerScene(kMenuScene, "Menu", [this](Scene& s) { build(s); });
        engine.scenes().loadNow(kMenuScene);
        frames(1);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) engine.frame(kStep);
    }
    void seconds(double s) { engine.runFixed(kStep, s); }
    int stored(const std::string& key) { return engine.settings().getInt(key); }

    // A pointer tap on the middle of a control, as a player makes it.
    void tap(const Button& control) {
        // The rectangle is worked out from the current screen at each tap. The control needs a
        // UiRect, which in this menu only the objects made by control() have.
        const Rect rect = control.gameObject().getComponent<UiRect>()->rectIn(
            CanvasSpace::forScreen(engine.screen()));
        player.tap(rect.center()).idle(1).runAll();
    }
    // Both parts must be enabled; an animator running over a disabled image, or the reverse,
    // counts as off.
    static bool highlightOn(const GameObject& highlight) {
        return highlight.getComponent<Animator>()->enabled() &&
               highlight.getComponent<Image>()->enabled();
    }

    // The squad screen as a player enters it: the roster shows, the slots
    // are made ready for the picked team.
    void enterSquadScreen() {
        // Showing the roster comes first, since that is when its entries take on the pictures of
        // the team picked at that moment.
        rosterObject->setActive(true);
        squad->ResetSmallProfiles();
    }
    // The roster entry's add (or remove) control, clicked.
    bool addPlayer(int playerIndex) { return clickOn(*addControls.at(playerIndex)); }
    // Goes straight to the button without a pointer, and returns what click() returns. An index
    // outside the roster throws from at().
    bool removePlayer(int playerIndex) { return clickOn(*removeControls.at(playerIndex)); }
    // Players go in one by one, so their order here is the slot order. The first refused add ends
    // the loop and fails the test; the ASSERT macro needs this function to return void.
    void addPlayers(const std::vector<int>& players) {
        for (int p : players) ASSERT_TRUE(addPlayer(p)) << "player " << p;
    }
    // Reads what the slots display, not the player indices the squad holds; tests compare the two
    // separately.
    std::vector<std::string> slotNames() const {
        std::vector<std::string> names;
        for (const Image* slot : slots) names.push_back(slot->sprite().name);
        return names;
    }
    // Looks at the interactable flag alone, so an add control hidden by its own click is still
    // counted. With no controls built it returns true, so it means something only after load().
    bool everyAddControlIs(bool interactable) const {
        for (const GameObject* add : addControls)
            if (add->getComponent<Button>()->interactable() != interactable) return false;
        return true;
    }

private:
    void build(Scene& s) {
        // Starts the layout over, so that a reloaded menu has its controls in the same places.
        spot_ = 0;
        teamA = picker(s, "Team A", "TeamALabel");
        teamB = picker(s, "Team B", "TeamBLabel");
        // The pickers refer to each other because each leaves the other's choice out of its own
        // list. Both must exist before either link can be set, and the label, squad and roster
        // built below need team A's picker.
        teamA.picker->selectTeam = *teamB.picker;
        teamB.picker->selectTeam = *teamA.picker;
        buildPager(s);
        buildLabel(s);
        buildSquad(s);
        buildToss(s);
        // Comes last because it refers to both pickers, the squad and the toss.
        saver = &s.createObject("Save Set-up").addComponent<SavePlayerPefData>();
        saver->teamA = *teamA.picker;
        saver->teamB = *teamB.picker;
        saver->finalTeam = *squad;
        saver->toss = *toss;
    }

    // A control with its own place on the canvas, so taps find it.
    Button& control(Scene& s, const std::string& name) {
        GameObject& o = s.createObject(name);
        // Places run in rows of ten, 120 apart across and 80 down. Place 12 has column 2 and row
        // 1, so x is 20 + 2 * 120 = 260 and y is 20 + 80 = 100. At 100 by 60 the controls leave
        // gaps of 20 and never overlap, so a tap on a centre reaches one control.
        const float x = 20.0f + static_cast<float>(spot_ % 10) * 120.0f;
        const float y = 20.0f + static_cast<float>(spot_ / 10) * 80.0f;
        ++spot_;
        o.addComponent<UiRect>(UiRect::Anchor::TopLeft, Vector2{x, y}, Vector2{100, 60});
        o.addComponent<Image>();
        return o.addComponent<Button>();
    }
    // An animated image over a control.
    static GameObject& highlight(Scene& s, const std::string& name, Button& over) {
        GameObject& h = s.createObject(name, &over.gameObject());
        h.addComponent<Animator>();
        // The image lies over the button; as a raycast target it could take the tap meant for the
        // button beneath.
        h.addComponent<Image>().raycastTarget = false;
        return h;
    }
    static Image& picture(Scene& s, const std::string& name, GameObject* parent = nullptr) {
        Image& image = s.createObject(name, parent).addComponent<Image>();
        image.raycastTarget = false;
        return image;
    }

    PickerParts picker(Scene& s, const std::string& name, const std::string& labelKey) {
        PickerParts parts;
        parts.holder = &picture(s, name + " Thumbnail");
        parts.holder->setSprite(named("0"));  // the choice before any step
        parts.next = &control(s, name + " Next");
        parts.previous = &control(s, name + " Previous");
        parts.nHighlight = &highlight(s, name + " Next Highlight", *parts.next);
        parts.pHighlight = &highlight(s, name + " Previous Highlight", *parts.previous);
        SelectTeam& p = s.createObject(name + " Picker").addComponent<SelectTeam>();
        p.teamLabel = labelKey;
        p.next = *parts.next;
        p.previous = *parts.previous;
        p.nHighlight = *parts.nHighlight;
        p.pHighlight = *parts.pHighlight;
        p.teamImageHolder = *parts.holder;
        // Each thumbnail is named after its own team index, so the holder's picture name tells
        // which team is shown.
        for (int i = 0; i < thumbnailCount; ++i) p.thumbnails.push_back(named(std::to_string(i)));
        // Capturing the reference p binds the component in the scene, not a local of this
        // function, so the handler stays usable after picker() returns.
        parts.next->onClick.add([&p] { p.Next(); });
        parts.previous->onClick.add([&p] { p.Previous(); });
        parts.picker = &p;
        return parts;
    }

    void buildPager(Scene& s) {
        pagerNext = &control(s, "Page Next");
        pagerPrevious = &control(s, "Page Previous");
        pagerNHighlight = &highlight(s, "Page Next Highlight", *pagerNext);
        pagerPHighlight = &highlight(s, "Page Previous Highlight", *pagerPrevious);
        pager = &s.createObject("Pager").addComponent<ObjectNextPrevious>();
        pager->next = *pagerNext;
        pager->previous = *pagerPrevious;
        pager->nHighlight = *pagerNHighlight;
        pager->pHighlight = *pagerPHighlight;
        // A second load would otherwise append to pointers from the former scene. The slots,
        // entries and control lists are cleared for the same reason.
        pages.clear();
        for (int i = 0; i < pageCount; ++i) {
            GameObject& page = s.createObject("Page " + std::to_string(i));
            // Only the first page starts visible.
            page.setActive(i == 0);
            pages.push_back(&page);
            pager->scrollElement.push_back(page);
        }
        // Captures the fixture, so the pager is looked up at the time of the click.
        pagerNext->onClick.add([this] { pager->Next(); });
        pagerPrevious->onClick.add([this] { pager->Previous(); });
    }

    void buildLabel(Scene& s) {
        labelObject = &s.createObject("Team A Label");
        // Stays hidden until a test shows it, by which time the fields below are filled.
        labelObject->setActive(false);
        label = &labelObject->addComponent<GetTeamLabel>();
        label->nameA = picture(s, "Label Name", labelObject);
        label->logo = picture(s, "Label Logo", labelObject);
        label->selectTeam = *teamA.picker;
        // One logo and name pair for each thumbnail, in the same order, so a team index means the
        // same team in both lists.
        for (int t = 0; t < thumbnailCount; ++t)
            label->team.push_back(
                {named("Logo " + std::to_string(t)), named("Name " + std::to_string(t))});
    }

    void buildSquad(Scene& s) {
        // Built ahead of the squad, which refers to it, and of the roster entries, which add their
        // buttons to it. Done hidden and undone shown is the state for an empty squad.
        counter = &s.createObject("Squad Count").addComponent<TeamManageDone>();
        done = &s.createObject("Done");
        done->setActive(false);
        undone = &s.createObject("Undone");
        counter->done = *done;
        counter->undone = *undone;

        squad = &s.createObject("Squad").addComponent<FinalSquad>();
        squad->emptyProfile = emptySlot();
        squad->selectTeam = *teamA.picker;
        squad->teamManageDone = *counter;
        slots.clear();
        for (int i = 0; i < rules::kSquad; ++i) {
            Image& slot = picture(s, "Slot " + std::to_string(i));
            slot.setSprite(emptySlot());
            slots.push_back(&slot);
            // Filled in step with slots, so slot i in a test is placeHolder i in the squad.
            squad->placeHolder.push_back(slot);
        }

        rosterObject = &s.createObject("Roster");
        // Hidden while it is being filled; the entries get their pictures when the roster is
        // shown.
        rosterObject->setActive(false);
        roster = &rosterObject->addComponent<AllPlayerDatabase>();
        roster->teamA = *teamA.picker;
        // Each team gets its own ten players, large picture first and small second. With the
        // default eight thumbnails that makes 80 pairs.
        for (int t = 0; t < thumbnailCount; ++t) {
            AllPlayerDatabase::PlayerProfiles team;
            team.teamIndex = t;
            for (int p = 0; p < kRoster; ++p)
                team.profiles.push_back({largePicture(t, p), smallPicture(t, p)});
            roster->playerProfiles.push_back(team);
        }
        entries.clear();
        addControls.clear();
        removeControls.clear();
        // Runs after the squad, counter and roster exist, because each entry registers itself with
        // all three. Ascending order keeps player p at index p in every list.
        for (int p = 0; p < kRoster; ++p) rosterEntry(s, p);
    }

    void rosterEntry(Scene& s, int playerIndex) {
        const std::string id = std::to_string(playerIndex);
        Image& image = picture(s, "Entry " + id, rosterObject);
        PlayerProfile& entry = image.gameObject().addComponent<PlayerProfile>();
        entry.myIndex = playerIndex;
        roster->players.push_back(image);
        entries.push_back(&entry);
        Button& add = control(s, "Add " + id);
        Button& remove = control(s, "Remove " + id);
        remove.gameObject().setActive(false);
        // Each click swaps the entry's two controls.
        add.onClick.add([&entry, &add, &remove] {
            entry.AddPlayer();
            add.gameObject().setActive(false);
            remove.gameObject().setActive(true);
        });
        remove.onClick.add([&entry, &add, &remove] {
            entry.RemovePlayer();
            remove.gameObject().setActive(false);
            add.gameObject().setActive(true);
        });
        addControls.push_back(&add.gameObject());
        removeControls.push_back(&remove.gameObject());
        // The squad gets the objects, which it shows or hides on a reset; the counter gets the add
        // buttons, whose interactable flag it switches when the squad fills up or opens again.
        squad->addButton.push_back(add.gameObject());
        squad->removeButton.push_back(remove.gameObject());
        counter->playerAdd.push_back(add);
    }

    GameObject& tossPart(Scene& s, const std::string& name, bool shown) {
        // Parented to the toss screen, so tossScreen has to be set before the first part is made.
        GameObject& o = s.createObject(name, tossScreen);
        o.setActive(shown);
        return o;
    }

    void buildToss(Scene& s) {
        tossScreen = &s.createObject("Toss Screen");
        toss = &tossScreen->addComponent<Toss>();
        tossing = &tossPart(s, "Tossing", false);
        toss->tossObject = *tossing;
        // Won comes first and lost second, here and in the results, so the same index picks a
        // matching pair.
        animations = {&tossPart(s, "Won Animation", false), &tossPart(s, "Lost Animation", false)};
        results = {&tossPart(s, "Won Result", false), &tossPart(s, "Lost Result", false)};
        letsToss = {&tossPart(s, "Call Heads", true), &tossPart(s, "Call Tails", true)};
        resultPanel = {&tossPart(s, "Result Panel", false)};
        for (GameObject* o : animations) toss->animations.push_back(*o);
        for (GameObject* o : results) toss->resultObjects.push_back(*o);
        for (GameObject* o : letsToss) toss->letsToss.push_back(*o);
        for (GameObject* o : resultPanel) toss->toss.push_back(*o);
        goButton = &tossPart(s, "Go", true);
        playButton = &tossPart(s, "Play", false);
        toss->goButton = *goButton;
        toss->playButton = *playButton;
    }

    static bool clickOn(GameObject& controlObject) {
        return controlObject.getComponent<Button>()->click();
    }

    // Next free place for control(); each control takes one, so the order of creation decides the
    // layout.
    int spot_ = 0;
};

}  // namespace kr::test
