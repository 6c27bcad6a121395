// The steps a behaviour receives, and when: loading, activation, component
// enabling, removal and unloading.

#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "platform/EngineFixture.h"

namespace kr::test {
namespace {

using LifecycleTest = EngineTest;

// The life of two objects, step by step; the journal doubles as a timeline.
TEST_F(LifecycleTest, TwoObjectsFromLoadToUnload) {
    // Makes each frame leave a "physics" entry in the journal, so the lists below show where a
    // step falls within its frame.
    markFrames();
    Probe* raider = nullptr;
    Probe* umpire = nullptr;
    load([&](Scene& s) {
        raider = &probeOn(s, "Raider");
        umpire = &probeOn(s, "Umpire");
        // The builder switches the Umpire off before loading hands out any steps, which is why it
        // has no entry until it is woken.
        umpire->gameObject().setActive(false);
    });
    // Loading creates and enables the active object; the inactive one waits.
    EXPECT_EQ(journal_, (Journal{"Raider created", "Raider enabled"}));

    // Frame 1: start comes before the first update. The Raider wakes the
    // Umpire, which is created and enabled at once but first updates next frame.
    journal_.clear();
    // The handler replaces itself with an empty one, so it acts in a single frame and the later
    // frames of the test see plain updates.
    raider->on(Step::Update, [&] {
        umpire->gameObject().setActive(true);
        raider->on(Step::Update, {});
    });
    frames(1);
    // The Umpire's two entries sit between the Raider's update and late update because setActive
    // delivers them from inside the handler. It gets no late update this frame either, as its
    // start has not come yet.
    EXPECT_EQ(journal_, (Journal{"Raider start", "physics", "Raider update", "Umpire created",
                                 "Umpire enabled", "Raider late update"}));

    // Frame 2: the Umpire's start, then both update in creation order.
    journal_.clear();
    frames(1);
    EXPECT_EQ(journal_, (Journal{"Umpire start", "physics", "Raider update", "Umpire update",
                                 "Raider late update", "Umpire late update"}));

    // Switched off and on between frames: disabled, then enabled again; it
    // is neither created nor started a second time.
    journal_.clear();
    // Switching happens outside a frame here, so "Raider disabled" and "Raider enabled" each land
    // before the "physics" entry of the frame that follows.
    raider->gameObject().setActive(false);
    frames(1);
    raider->gameObject().setActive(true);
    frames(1);
    EXPECT_EQ(journal_, (Journal{"Raider disabled", "physics", "Umpire update",
                                 "Umpire late update", "Raider enabled", "physics", "Raider update",
                                 "Umpire update", "Raider late update", "Umpire late update"}));

    // Destroyed during an update: the Umpire still plays out the frame and
    // is disabled and destroyed at its end.
    journal_.clear();
    // The Raider updates before the Umpire, so the Umpire's update and late update in the expected
    // list both come after the call to destroy. The second frame shows that nothing of it remains.
    raider->on(Step::Update, [&] {
        scene().destroy(umpire->gameObject());
        raider->on(Step::Update, {});
    });
    frames(2);
    EXPECT_EQ(journal_, (Journal{"physics", "Raider update", "Umpire update", "Raider late update",
                                 "Umpire late update", "Umpire disabled", "Umpire destroyed",
                                 "physics", "Raider update", "Raider late update"}));

    // Unloading the scene disables and destroys what is left.
    journal_.clear();
    // Only the Raider is left to report, and no frame is needed: unload delivers both steps before
    // it returns. The umpire pointer must not be used any more, since its object went in the
    // previous step.
    engine_.scenes().unload();
    EXPECT_EQ(journal_, (Journal{"Raider disabled", "Raider destroyed"}));
}

// Created and enabled come as a pair for each object, in creation order, rather than all created
// steps first. Starts, updates and late updates then each run through all the active objects
// before the next kind begins.
TEST_F(LifecycleTest, LoadCreatesAndEnablesEveryActiveObjectBeforeAnyStart) {
    load([&](Scene& s) {
        Probe& court = probeOn(s, "Court");
        probeOn(s, "Line", &court.gameObject());
        probeOn(s, "Bench").gameObject().setActive(false);
        // Board is made last and gets its own created step last, yet Court's created step must
        // already find it. That holds only if steps wait until the builder has returned.
        probeOn(s, "Board");
        // Everything the builder made is there when the first step runs.
        court.on(Step::Created,
                 [&court, &s] { court.note(s.find("Board") ? "sees Board" : "misses Board"); });
    });
    // The journal is not cleared after loading, so the expected list covers the load and the first
    // frame together.
    frames(1);
    EXPECT_EQ(journal_,
              (Journal{"Court created", "Court sees Board", "Court enabled", "Line created",
                       "Line enabled", "Board created", "Board enabled", "Court start",
                       "Line start", "Board start", "Court update", "Line update", "Board update",
                       "Court late update", "Line late update", "Board late update"}));
}

// Three ways for an object to begin inactive; each is created on first activation.
enum class InactiveBy { OwnFlagInSceneData, ParentInSceneData, OwnFlagDuringPlay };
// GoogleTest finds this overload through the enum's namespace and uses it to name the parameter in
// its output. The last text is the fallback, so a new enum value needs its own branch.
void PrintTo(InactiveBy by, std::ostream* os) {
    *os << (by == InactiveBy::OwnFlagInSceneData  ? "own flag in scene data"
            : by == InactiveBy::ParentInSceneData ? "parent in scene data"
                                                  : "own flag during play");
}

class CreatedOnFirstActivation : public EngineTest,
                                 public ::testing::WithParamInterface<InactiveBy> {};

TEST_P(CreatedOnFirstActivation, NotBefore) {
    // The object whose switch wakes "Late": the object itself in two cases, its parent in the
    // third.
    GameObject* toSwitch = nullptr;
    load([&](Scene& s) {
        if (GetParam() == InactiveBy::OwnFlagInSceneData) {
            toSwitch = &probeOn(s, "Late").gameObject();
            toSwitch->setActive(false);
        } else if (GetParam() == InactiveBy::ParentInSceneData) {
            // The probe's own flag stays on in this case; only the parent holds it back.
            toSwitch = &s.createObject("Parent");
            probeOn(s, "Late", toSwitch);
            toSwitch->setActive(false);
        }
    });
    if (GetParam() == InactiveBy::OwnFlagDuringPlay) {
        // Running a frame first makes sure the object is added to a scene that is already playing.
        frames(1);
        toSwitch = &scene().createObject("Late");
        // The object goes inactive before the probe is added, so the probe never sits on an active
        // object before the switch below.
        toSwitch->setActive(false);
        toSwitch->addComponent<Probe>(journal_);
    }
    frames(3);
    EXPECT_TRUE(journal_.empty());

    toSwitch->setActive(true);
    // Checked without running a frame, because setActive itself delivers created and enabled; only
    // start waits for the next frame.
    EXPECT_EQ(journal_, (Journal{"Late created", "Late enabled"}));
    frames(1);
    EXPECT_EQ(journal_, (Journal{"Late created", "Late enabled", "Late start", "Late update",
                                 "Late late update"}));
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, CreatedOnFirstActivation,
                         ::testing::Values(InactiveBy::OwnFlagInSceneData,
                                           InactiveBy::ParentInSceneData,
                                           InactiveBy::OwnFlagDuringPlay));

TEST_F(LifecycleTest, ParentSwitchedOffDisablesChildrenAndStopsTheirRoutines) {
    Probe* team = nullptr;
    Probe* player = nullptr;
    load([&](Scene& s) {
        team = &probeOn(s, "Team");
        player = &probeOn(s, "Player", &team->gameObject());
    });
    // The probe is passed as a parameter instead of being captured. The lambda object dies at the
    // end of this statement while the coroutine lives on, so a capture would dangle; the reference
    // parameter is kept in the coroutine's own frame.
    player->startRoutine("Tick", [](Probe& p) -> Routine {
        for (;;) {
            // Waiting on every pass hands control back to the engine; without it the endless loop
            // would never return.
            co_await nextFrame();
            p.note("tick");
        }
    }(*player));
    frames(1);
    journal_.clear();

    team->gameObject().setActive(false);
    EXPECT_EQ(journal_, (Journal{"Team disabled", "Player disabled"}));
    // The child's own flag is untouched by its parent's switch, which is how it comes back by
    // itself when the parent does.
    EXPECT_TRUE(player->gameObject().activeSelf());
    EXPECT_FALSE(player->gameObject().activeInHierarchy());
    EXPECT_FALSE(player->isRoutineRunning("Tick"));
    frames(2);
    // The two entries are the disabled steps from above, so two more frames have added neither an
    // update nor a tick.
    EXPECT_EQ(journal_.size(), 2u) << "nothing runs below an inactive parent";

    journal_.clear();
    team->gameObject().setActive(true);
    frames(1);
    EXPECT_EQ(journal_, (Journal{"Team enabled", "Player enabled", "Team update", "Player update",
                                 "Team late update", "Player late update"}))
        << "no second created or start, and the stopped routine stays stopped";
}

TEST_F(LifecycleTest, MovingUnderAnInactiveParentDisablesAndMovingOutEnables) {
    Probe* player = nullptr;
    GameObject* bench = nullptr;
    load([&](Scene& s) {
        player = &probeOn(s, "Player");
        bench = &s.createObject("Bench");
        bench->setActive(false);
    });
    journal_.clear();
    // Reparenting takes effect at once, with no frame in between. The player's own flag stays on
    // throughout, so a null parent, which makes it a root again, is enough to enable it.
    player->transform().setParent(&bench->transform());
    EXPECT_EQ(journal_, (Journal{"Player disabled"}));
    player->transform().setParent(nullptr);
    EXPECT_EQ(journal_, (Journal{"Player disabled", "Player enabled"}));
}

// Unlike switching off the object, disabling only the component leaves its routines running.
TEST_F(LifecycleTest, DisabledComponentStopsUpdatingButKeepsItsRoutines) {
    Probe* clock = nullptr;
    load([&](Scene& s) { clock = &probeOn(s, "Clock"); });
    clock->startRoutine([](Probe& p) -> Routine {
        for (;;) {
            co_await nextFrame();
            p.note("tick");
        }
    }(*clock));
    frames(1);
    journal_.clear();

    clock->setEnabled(false);
    EXPECT_FALSE(clock->isActiveAndEnabled());
    frames(2);
    clock->setEnabled(true);
    frames(1);
    // The two ticks between disabled and enabled come from the two frames run while the component
    // was off. The last frame also shows the order: a routine waiting for the next frame resumes
    // after the updates and before the late updates.
    EXPECT_EQ(journal_, (Journal{"Clock disabled", "Clock tick", "Clock tick", "Clock enabled",
                                 "Clock update", "Clock tick", "Clock late update"}));
}

TEST_F(LifecycleTest, ComponentDisabledInSceneDataIsCreatedButStartsOnlyOnceEnabled) {
    Probe* clock = nullptr;
    load([&](Scene& s) {
        clock = &probeOn(s, "Clock");
        clock->setEnabled(false);
    });
    frames(2);
    // Created depends on the object being active, while enabled and start also need the component
    // itself to be on. Two frames pass here without either.
    EXPECT_EQ(journal_, (Journal{"Clock created"}));

    clock->setEnabled(true);
    frames(1);
    EXPECT_EQ(journal_, (Journal{"Clock created", "Clock enabled", "Clock start", "Clock update",
                                 "Clock late update"}));
}

// A step that switches its own object off stops the delivery to the
// object's later behaviours; they get their steps when it is back on.
TEST_F(LifecycleTest, CreatedStepSwitchingItsObjectOffHoldsBackLaterBehaviours) {
    GameObject* object = nullptr;
    load([&](Scene& s) {
        object = &s.createObject("Gate");
        // Both probes share one object, so each gets a name of its own to tell their entries
        // apart.
        Probe& first = object->addComponent<Probe>(journal_, "first");
        object->addComponent<Probe>(journal_, "second");
        // The switch comes between created and enabled of the first probe, so that probe is never
        // enabled and has no disabled entry either.
        first.on(Step::Created, [object] { object->setActive(false); });
    });
    frames(1);
    EXPECT_EQ(journal_, (Journal{"first created"}));

    object->setActive(true);
    // The first probe resumes with enabled alone, since it was already created; the second gets
    // both of its steps. The handler does not switch the object off again because created comes
    // only once.
    EXPECT_EQ(journal_,
              (Journal{"first created", "first enabled", "second created", "second enabled"}));
}

// ---------------------------------------------------------------------------
// Removal

TEST_F(LifecycleTest, DestroyedObjectIsFoundAndUsedUntilTheEndOfTheFrame) {
    Probe* keeper = nullptr;
    Probe* doomed = nullptr;
    load([&](Scene& s) {
        keeper = &probeOn(s, "Keeper");
        doomed = &probeOn(s, "Doomed");
        // The tag is on the child, so the search by tag below also tests that a child of a
        // destroyed object stays findable.
        probeOn(s, "DoomedChild", &doomed->gameObject()).gameObject().setTag("Temp");
    });
    frames(1);
    // These handles can still be asked whether their target exists after it is gone. The raw
    // pointer doomed cannot, and must not be used after the frame that removes it.
    const Ref<GameObject> doomedObject = doomed->gameObject();
    const Ref<Probe> doomedProbe = *doomed;
    const Ref<GameObject> child = scene().find("DoomedChild");
    journal_.clear();

    // Keeper was created first, so both doomed objects still have their update and late update
    // ahead of them when destroy is called.
    keeper->on(Step::Update, [this, doomed] { scene().destroy(doomed->gameObject()); });
    keeper->on(Step::LateUpdate, [this, keeper] {
        if (scene().find("Doomed")) keeper->note("finds Doomed");
        if (!scene().findAllWithTag("Temp").empty()) keeper->note("finds Temp");
    });
    frames(1);
    // Both handlers are cleared before another frame runs; the update handler would otherwise
    // reach through doomed to an object that no longer exists.
    keeper->on(Step::Update, {});
    keeper->on(Step::LateUpdate, {});

    const int lastLateUpdate = indexOf(journal_, "DoomedChild late update");
    // Entries 0 to 2 are the updates of Keeper, Doomed and DoomedChild, and entry 3 is Keeper's
    // late update, so its two finds take places 4 and 5.
    EXPECT_EQ(indexOf(journal_, "Keeper finds Doomed"), 4);
    EXPECT_EQ(indexOf(journal_, "Keeper finds Temp"), 5);
    EXPECT_GT(lastLateUpdate, indexOf(journal_, "Doomed update"));
    // Each object must be disabled after the last late update and destroyed after that. The order
    // between parent and child is left open.
    for (const std::string name : {"Doomed", "DoomedChild"}) {
        const int disabled = indexOf(journal_, name + " disabled");
        EXPECT_GT(disabled, lastLateUpdate) << name;
        EXPECT_GT(indexOf(journal_, name + " destroyed"), disabled) << name;
    }
    EXPECT_EQ(scene().find("Doomed"), nullptr);
    EXPECT_EQ(scene().find("DoomedChild"), nullptr);
    EXPECT_TRUE(scene().findAllWithTag("Temp").empty());
    EXPECT_FALSE(doomedObject.valid());
    EXPECT_FALSE(doomedProbe.valid());
    EXPECT_FALSE(child.valid());

    journal_.clear();
    frames(1);
    EXPECT_EQ(journal_, (Journal{"Keeper update", "Keeper late update"}));
}

TEST_F(LifecycleTest, NeverActivatedObjectIsRemovedWithoutSteps) {
    Probe* spare = nullptr;
    load([&](Scene& s) {
        spare = &probeOn(s, "Spare");
        spare->gameObject().setActive(false);
    });
    scene().destroy(spare->gameObject());
    frames(1);
    // The journal has not been cleared since before the load, so this covers loading as well as
    // removal: an object that was never created gets no disabled or destroyed step.
    EXPECT_TRUE(journal_.empty());
    EXPECT_EQ(scene().find("Spare"), nullptr);
}

// ---------------------------------------------------------------------------
// Steps that make things while objects go

// Disabled and destroyed steps that make objects and add components while
// objects are being removed or the whole scene unloads: the lists walked
// there must not move under the walk.
enum class Going { Removed, SceneUnloaded };
void PrintTo(Going going, std::ostream* os) {
    *os << (going == Going::Removed ? "removed" : "scene unloaded");
}

class MakingWhileGoing : public EngineTest, public ::testing::WithParamInterface<Going> {};

TEST_P(MakingWhileGoing, EachGoingObjectGetsItsStepsOnce) {
    constexpr int kFigures = 6;
    load([&](Scene& s) {
        for (int i = 0; i < kFigures; ++i) {
            Probe& p = probeOn(s, "Figure" + std::to_string(i));
            // Adds an object to the scene while its objects are being taken down.
            p.on(Step::Disabled, [this, &s] { probeOn(s, "Spark"); });
            // Adds a component to the very object whose components are being destroyed.
            p.on(Step::Destroyed,
                 [this, &p] { p.gameObject().addComponent<Probe>(journal_, "Extra"); });
            // Badge comes after the figure's main probe, so it is still waiting for its destroyed
            // step when that probe's step adds "Extra".
            p.gameObject().addComponent<Probe>(journal_, "Badge");
        }
    });
    frames(1);
    journal_.clear();

    if (GetParam() == Going::Removed) {
        for (int i = 0; i < kFigures; ++i)
            scene().destroy(*scene().find("Figure" + std::to_string(i)));
        // destroy only marks the figures for the end of the frame, so one frame must run before
        // their steps can be counted. Unloading in the other branch needs none.
        frames(1);
    } else {
        engine_.scenes().unload();
    }
    for (int i = 0; i < kFigures; ++i) {
        const std::string name = "Figure" + std::to_string(i);
        EXPECT_EQ(countOf(journal_, name + " disabled"), 1) << name;
        EXPECT_EQ(countOf(journal_, name + " destroyed"), 1) << name;
    }
    // All the badges share one name, so they are counted together: one for each of the six
    // figures.
    EXPECT_EQ(countOf(journal_, "Badge destroyed"), kFigures);
    EXPECT_EQ(countOf(journal_, "Extra created"), 0)
        << "a component added to a going object gets no steps";
    // Objects made during a removal join the scene; made while it unloads, they go with it.
    EXPECT_EQ(countOf(journal_, "Spark created"), GetParam() == Going::Removed ? kFigures : 0);
}

INSTANTIATE_TEST_SUITE_P(Lifecycle, MakingWhileGoing,
                         ::testing::Values(Going::Removed, Going::SceneUnloaded));

}  // namespace
}  // namespace kr::test
