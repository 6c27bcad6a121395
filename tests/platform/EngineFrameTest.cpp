// The frame loop: the order of its phases, what waits for the next frame,
// scene loads, quitting, fixed-step runs, input, game time and determinism.

#include "platform/Engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <functional>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/EngineFixture.h"

namespace kr::test {
namespace {

using EngineFrameTest = EngineTest;

// Scene 1, "Next": one probe, to see when a load happens.
void registerNext(Engine& engine, Journal& journal) {
    // This stores the setup function under index 1 and name "Next". It runs when the scene is
    // loaded, so "Next created" in the journal marks the moment of the load. The journal is
    // captured by reference and must outlive that call.
    engine.scenes().registerScene(
        1, "Next", [&journal](Scene& s) { s.createObject("Next").addComponent<Probe>(journal); });
}

// A destroys B and asks for scene 1 in the middle of its own update. B still gets its update and
// late update in that frame, because both requests wait until the frame's phases are over.
TEST_F(EngineFrameTest, PhasesRunInOrderWithRemovalsAndTheLoadLast) {
    // Adds the "physics" line to the journal, which shows where the physics step falls between
    // start and update.
    markFrames();
    registerNext(engine_, journal_);
    Probe* a = nullptr;
    Probe* b = nullptr;
    load([&](Scene& s) {
        a = &probeOn(s, "A");
        b = &probeOn(s, "B");
    });
    // The key is pressed before the frame begins, so seeing it here shows that input is taken in
    // before the start steps run.
    a->on(Step::Start, [a] {
        if (a->input().keyDown(Key::H)) a->note("sees H");
    });
    a->on(Step::Update, [this, a, b] {
        scene().destroy(b->gameObject());
        a->scenes().load(1);
    });
    // The probe is passed as a parameter, not captured. A coroutine keeps its parameters in its
    // own frame, while captures live in the lambda object, which is a temporary and is gone before
    // the routine resumes.
    a->startRoutine([](Probe& p) -> Routine {
        co_await nextFrame();
        p.note("routine");
    }(*a));
    // Drops the lines written while the scene loaded, so the comparison below covers exactly one
    // frame.
    journal_.clear();

    engine_.input().pressKey(Key::H);
    frames(1);
    EXPECT_EQ(journal_, (Journal{"A start", "A sees H", "B start", "physics", "A update",
                                 "B update", "A routine", "A late update", "B late update",
                                 // end of the frame: removals, then the scene load
                                 "B disabled", "B destroyed", "A disabled", "A destroyed",
                                 "Next created", "Next enabled"}));
}

// Removal, scene load and quit are requested in the same step to show which wins. The removal is
// carried out first, so B gets no quit step; then A gets its quit step and the scene is torn down
// without loading the next one.
TEST_F(EngineFrameTest, QuitRunsEveryActiveBehavioursQuitStepAfterRemovalsThenStops) {
    markFrames();
    registerNext(engine_, journal_);
    Probe* a = nullptr;
    Probe* b = nullptr;
    load([&](Scene& s) {
        a = &probeOn(s, "A");
        b = &probeOn(s, "B");
        // Neither the inactive object nor the disabled probe may get the quit step. "Off" leaves
        // no line in the journal at all, and "Idle" leaves only "destroyed", since it was already
        // disabled.
        probeOn(s, "Off").gameObject().setActive(false);
        probeOn(s, "Idle").setEnabled(false);
    });
    // One frame gets the start steps out of the way, so the journal of the next frame holds
    // nothing but the quitting.
    frames(1);
    journal_.clear();
    a->on(Step::Update, [this, a, b] {
        scene().destroy(b->gameObject());
        a->scenes().load(1);
        a->services().quit();
    });
    frames(1);
    EXPECT_EQ(journal_, (Journal{"physics", "A update", "B update", "A late update",
                                 "B late update", "B disabled", "B destroyed", "A application quit",
                                 "A disabled", "A destroyed", "Idle destroyed"}))
        << "the pending load is dropped";
    EXPECT_TRUE(engine_.hasQuit());
    EXPECT_EQ(engine_.scene(), nullptr);

    // After quitting, the engine accepts further frame calls but does nothing with them: the
    // counter stands still and a fixed run reports zero frames.
    const auto framesSoFar = engine_.time().frameCount();
    frames(3);
    EXPECT_EQ(engine_.time().frameCount(), framesSoFar);
    EXPECT_EQ(engine_.runFixed(kStep, 1.0), 0u);
}

// ---------------------------------------------------------------------------
// Scene loads

struct LoadCase {
    const char* name;
    float scale;  // game-time scale when the load is asked for
    bool byName;
};

void PrintTo(const LoadCase& c, std::ostream* os) {
    *os << c.name;
}

class SceneLoadAtFrameEnd : public EngineTest, public ::testing::WithParamInterface<LoadCase> {};

// The game-time scale must not delay a load, not even at 0, and the new scene must not inherit it.
// At scale 0 the probe's update still runs, which is what lets a paused game ask for a scene.
TEST_P(SceneLoadAtFrameEnd, HappensAfterTheFrameAndStartsAtScaleOne) {
    const LoadCase c = GetParam();
    registerNext(engine_, journal_);
    Probe* a = nullptr;
    load([&](Scene& s) { a = &probeOn(s, "A"); });
    Scene* first = engine_.scene();
    frames(1);
    journal_.clear();
    engine_.time().setTimeScale(c.scale);
    a->on(Step::Update, [a, c] {
        if (c.byName)
            a->scenes().load(std::string("Next"));
        else
            a->scenes().load(1);
    });
    // The late update comes after the request in the same frame, so this line proves the old scene
    // is still current then. The pointer is compared by address and not followed, as its scene is
    // gone after the load.
    a->on(Step::LateUpdate, [this, a, first] {
        if (engine_.scene() == first) a->note("still in the first scene");
    });
    frames(1);

    EXPECT_EQ(engine_.scene()->name(), "Next");
    EXPECT_EQ(engine_.time().timeScale(), 1.0f);
    EXPECT_EQ(journal_, (Journal{"A update", "A late update", "A still in the first scene",
                                 "A disabled", "A destroyed", "Next created", "Next enabled"}));
    // The new scene got no steps in the frame that loaded it. It needs this further frame to reach
    // its late update.
    frames(1);
    EXPECT_EQ(journal_.back(), "Next late update");
}

// The case names become part of the test names, so they must be unique and hold only letters,
// digits and underscores. Loading by index is paired with the low scales and loading by name with
// the others.
INSTANTIATE_TEST_SUITE_P(Engine, SceneLoadAtFrameEnd,
                         ::testing::Values(LoadCase{"Paused", 0.0f, false},
                                           LoadCase{"Slowed", 0.25f, false},
                                           LoadCase{"Normal", 1.0f, true},
                                           LoadCase{"Fast", 3.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

// A bad index and a bad name are each logged as one error, hence the count of 2, and the text must
// hold what was asked for. The current scene stays in place, the very same object.
TEST_F(EngineFrameTest, UnknownSceneIsLoggedAndIgnored) {
    load([this](Scene& s) { probeOn(s, "A"); });
    Scene* first = engine_.scene();
    engine_.scenes().load(9);
    engine_.scenes().load(std::string("Nowhere"));
    frames(1);
    EXPECT_EQ(engine_.scene(), first);
    EXPECT_EQ(engine_.log().errorCount(), 2);
    EXPECT_TRUE(engine_.log().contains("9"));
    EXPECT_TRUE(engine_.log().contains("Nowhere"));
}

// ---------------------------------------------------------------------------
// Objects made during a pass

enum class Phase { Start, Update, Routine, LateUpdate };
// GoogleTest finds this overload through the argument's namespace and prints the phase by name
// when a case fails.
void PrintTo(Phase phase, std::ostream* os) {
    // Indexed by the enum's value, so the order must follow the declaration of Phase: Routine is 2
    // and gives "routine". A new phase needs its name at the same position.
    constexpr const char* names[] = {"start", "update", "routine", "late update"};
    *os << names[static_cast<int>(phase)];
}

class MadeDuringAPass : public EngineTest, public ::testing::WithParamInterface<Phase> {};

// Creation and enabling happen inside the call that makes the object, but its start, update and
// late update wait for the next frame. This holds even for an object made during the start phase,
// before the frame's updates have begun.
TEST_P(MadeDuringAPass, IsCreatedAtOnceAndFirstRunsNextFrame) {
    markFrames();
    Probe* maker = nullptr;
    load([&](Scene& s) { maker = &probeOn(s, "Maker"); });
    auto make = [this] { probeOn(scene(), "New"); };
    switch (GetParam()) {
        case Phase::Start:
            maker->on(Step::Start, make);
            break;
        case Phase::Update:
            maker->on(Step::Update, make);
            break;
        case Phase::LateUpdate:
            maker->on(Step::LateUpdate, make);
            break;
        case Phase::Routine:
            // The function is taken by value so that a copy lives in the coroutine's frame across
            // the wait. A captured one would go away with the temporary lambda.
            maker->startRoutine([](std::function<void()> make) -> Routine {
                co_await nextFrame();
                make();
            }(make));
            break;
    }
    frames(1);
    // Empty handlers replace the one that makes objects. Otherwise the second frame would make
    // another "New" and spoil the comparison below.
    maker->on(Step::Start, {}).on(Step::Update, {}).on(Step::LateUpdate, {});
    // Created and enabled right after the step that made it.
    const char* makerStep = GetParam() == Phase::Start        ? "Maker start"
                            : GetParam() == Phase::LateUpdate ? "Maker late update"
                                                              : "Maker update";
    // A routine writes no line of its own when it makes the object. It resumes after the updates,
    // so the line before "New created" is "Maker update" in that case too.
    const int made = indexOf(journal_, makerStep) + 1;
    EXPECT_EQ(indexOf(journal_, "New created"), made);
    EXPECT_EQ(indexOf(journal_, "New enabled"), made + 1);
    for (const char* step : {"New start", "New update", "New late update"})
        EXPECT_EQ(countOf(journal_, step), 0) << step;

    // In its first full frame the new object starts before physics, then follows the maker in
    // update and late update, in order of creation.
    journal_.clear();
    frames(1);
    EXPECT_EQ(journal_, (Journal{"New start", "physics", "Maker update", "New update",
                                 "Maker late update", "New late update"}));
}

INSTANTIATE_TEST_SUITE_P(Engine, MadeDuringAPass,
                         ::testing::Values(Phase::Start, Phase::Update, Phase::Routine,
                                           Phase::LateUpdate));

// ---------------------------------------------------------------------------
// Fixed-step runs and game time

struct FixedRunCase {
    float step;
    double seconds;
    // Frames expected from the run, both as its return value and on the engine's frame counter.
    std::uint64_t frames;
};

void PrintTo(const FixedRunCase& c, std::ostream* os) {
    *os << c.seconds << " s in steps of " << c.step;
}

class FixedRun : public EngineTest, public ::testing::WithParamInterface<FixedRunCase> {};

// Steps that floats cannot hold exactly (0.02, 0.7) must not add a frame.
TEST_P(FixedRun, RunsTheFramesThatFitTheTime) {
    const FixedRunCase c = GetParam();
    EXPECT_EQ(engine_.runFixed(c.step, c.seconds), c.frames);
    EXPECT_EQ(engine_.time().frameCount(), c.frames);
}

// Rounding has to work both ways. 0.7f lies just below 0.7, so two steps fall short of 1.4 s by
// about 0.00000002 s, and that rest must not become a third frame. 0.1f lies just above 0.1, so
// rounding down would give 9 frames instead of 10. A real remainder does count: 0.01 s is shorter
// than one step and still gives 1 frame. A time or step of zero gives none.
INSTANTIATE_TEST_SUITE_P(
    Engine, FixedRun,
    ::testing::Values(FixedRunCase{kStep, 1.0, 60}, FixedRunCase{0.02f, 1.0, 50},
                      FixedRunCase{0.1f, 1.0, 10}, FixedRunCase{0.7f, 1.4, 2},
                      FixedRunCase{0.02f, 3600.0, 180000}, FixedRunCase{kStep, 0.01, 1},
                      FixedRunCase{kStep, 0.0, 0}, FixedRunCase{0.0f, 1.0, 0}));

// The counter already reads 3 during the third frame's update, and the quitting frame is included
// in the result. Without the quit, 10 s would take 600 frames.
TEST_F(EngineFrameTest, FixedRunStopsOnTheFrameTheGameQuits) {
    Probe* a = nullptr;
    load([&](Scene& s) { a = &probeOn(s, "A"); });
    a->on(Step::Update, [a] {
        if (a->time().frameCount() == 3) a->services().quit();
    });
    EXPECT_EQ(engine_.runFixed(kStep, 10.0), 3u);
    EXPECT_TRUE(engine_.hasQuit());
}

// Two frames of 0.02 s, the first at scale 1 and the second at 0.5, make 0.02 + 0.01 = 0.03 s of
// game time. Frame time stays unscaled.
TEST_F(EngineFrameTest, GameTimeIsFrameTimeTimesTheScale) {
    Time& time = engine_.time();
    engine_.frame(0.02f);
    EXPECT_EQ(time.frameCount(), 1u);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.02f);
    time.setTimeScale(0.5f);
    engine_.frame(0.02f);
    EXPECT_FLOAT_EQ(time.frameTime(), 0.02f);
    EXPECT_FLOAT_EQ(time.deltaTime(), 0.01f);
    EXPECT_NEAR(time.gameTime(), 0.03, 1e-7);
    // A negative scale is raised to 0, so the next frame is a paused one and game time never runs
    // backwards.
    time.setTimeScale(-1);
    EXPECT_EQ(time.timeScale(), 0.0f);
    engine_.frame(0.02f);
    time.setTimeScale(1);
    engine_.frame(-0.5f);
    EXPECT_NEAR(time.gameTime(), 0.03, 1e-7) << "paused and negative frames add no game time";
}

// ---------------------------------------------------------------------------
// Input

struct KeyScript {
    const char* name;
    // This list drives the test's loop, and the other two are indexed with the same frame number,
    // so all three must have the same length. An empty entry means nothing happens before that
    // frame.
    std::vector<std::vector<const char*>> beforeFrame;  // "press" / "release", per frame
    std::vector<bool> down;                             // keyDown in each frame
    std::vector<bool> held;                             // key in each frame
};

void PrintTo(const KeyScript& script, std::ostream* os) {
    *os << script.name;
}

class KeyBetweenFrames : public EngineTest, public ::testing::WithParamInterface<KeyScript> {};

TEST_P(KeyBetweenFrames, IsDownForExactlyOneFrame) {
    const KeyScript& script = GetParam();
    Input& input = engine_.input();
    for (std::size_t frame = 0; frame < script.beforeFrame.size(); ++frame) {
        // Making a std::string of the literal lets the comparisons below compare text. Comparing
        // the raw pointers would compare addresses.
        for (const std::string action : script.beforeFrame[frame]) {
            if (action == "press") input.pressKey(Key::Space);
            if (action == "release") input.releaseKey(Key::Space);
        }
        // The state is read after the frame has run, so it still describes that frame until the
        // next one begins.
        frames(1);
        EXPECT_EQ(input.keyDown(Key::Space), script.down[frame]) << "frame " << frame;
        EXPECT_EQ(input.key(Key::Space), script.held[frame]) << "frame " << frame;
        EXPECT_FALSE(input.keyDown(Key::Enter));
    }
}

// A tap that begins and ends between two frames still reads as down and held for one frame, so
// quick taps are not lost. A second press without a release gives no new down. A release and press
// between frames does give one, although the key reads as held throughout.
INSTANTIATE_TEST_SUITE_P(Input, KeyBetweenFrames,
                         ::testing::Values(KeyScript{"HeldThenReleased",
                                                     {{"press"}, {}, {}, {"release"}, {}},
                                                     {true, false, false, false, false},
                                                     {true, true, true, false, false}},
                                           KeyScript{"TappedBetweenFrames",
                                                     {{"press", "release"}, {}},
                                                     {true, false},
                                                     {true, false}},
                                           KeyScript{"PressedAgainWhileHeld",
                                                     {{"press"}, {"press"}, {}},
                                                     {true, false, false},
                                                     {true, true, true}},
                                           KeyScript{"ReleasedAndPressedBetweenFrames",
                                                     {{"press"}, {"release", "press"}, {}},
                                                     {true, true, false},
                                                     {true, true, true}}),
                         [](const auto& info) { return std::string(info.param.name); });

// Enter comes first to show that another key does not count as back. Escape is not released, so
// the last check shows that back is reported on the press and not while the key is held.
TEST_F(EngineFrameTest, BackKeyIsEscape) {
    Input& input = engine_.input();
    input.pressKey(Key::Enter);
    frames(1);
    EXPECT_FALSE(input.backKeyDown());
    input.pressKey(Key::Escape);
    frames(1);
    EXPECT_TRUE(input.backKeyDown());
    frames(1);
    EXPECT_FALSE(input.backKeyDown());
}

// Letters match in either case, and "back" is a second name for Escape. A name that matches no
// key, such as "hh" or the empty one, gives no value instead of a nearest guess.
TEST(KeyNames, NameTheKeysTheGameReads) {
    EXPECT_EQ(keyFromName("h"), Key::H);
    EXPECT_EQ(keyFromName("H"), Key::H);
    EXPECT_EQ(keyFromName("Escape"), Key::Escape);
    EXPECT_EQ(keyFromName("back"), Key::Escape);
    EXPECT_EQ(keyFromName("Return"), Key::Enter);
    EXPECT_EQ(keyFromName("space"), Key::Space);
    EXPECT_EQ(keyFromName("hh"), std::nullopt);
    EXPECT_EQ(keyFromName(""), std::nullopt);
}

// ---------------------------------------------------------------------------
// Determinism

// Runners wander by chance, rest for a random while in routines and now and
// then hand over to a fresh runner: every ordering rule of the frame shows
// in what they write down.
class Runner : public Behaviour {
public:
    Runner(GameObject& owner, Journal& journal) : Behaviour(owner), journal_(journal) {}

    void onUpdate() override {
        // Braces evaluate their elements from left to right, so x is drawn before z on every
        // compiler. Function arguments have no such fixed order, and a swap would change the whole
        // run.
        const Vector3 drift{random().range(-1.0f, 1.0f), 0, random().range(-1.0f, 1.0f)};
        transform().setLocalPosition(transform().localPosition() + drift * time().deltaTime());
        // The draw stands to the left of the check, so it is made on each update even while the
        // runner rests. Swapping the two would skip draws and shift the numbers that later runners
        // get.
        if (random().range(0, 40) == 0 && !isRoutineRunning("Rest"))
            startRoutine("Rest", rest(random().range(0.1f, 0.5f)));
        if (random().range(0, 300) == 0) handOver();
    }

private:
    // The length is passed by value and so stays valid in the coroutine's frame during the wait.
    Routine rest(float seconds) {
        note("rests");
        co_await wait(seconds);
        note("runs on");
    }
    // Removal waits for the end of the frame, so the object can still be asked for its name after
    // destroy. The successor of "R1" is "R1+", then "R1++", and it first updates in the next
    // frame.
    void handOver() {
        note("hands over");
        Scene& scene = gameObject().scene();
        scene.destroy(gameObject());
        scene.createObject(gameObject().name() + "+").addComponent<Runner>(journal_);
    }
    // A line reads like "12 R1 rests". With the frame number in it, an event that moves by one
    // frame changes the hash, even if the order stays the same.
    void note(const std::string& what) {
        journal_.push_back(std::to_string(time().frameCount()) + " " + gameObject().name() + " " +
                           what);
    }
    Journal& journal_;
};

struct DrillResult {
    std::uint64_t journalHash = 0;
    std::uint64_t stateHash = 0;  // the journal and where the runners ended
    Journal journal;
};

// Mixes in all eight bytes, lowest first, by shifting, so the result does not depend on the
// machine's byte order. For 0x0201 the rounds take 0x01, then 0x02, then six zeros that only
// multiply. The multiplication is meant to wrap at 64 bits.
std::uint64_t fnv1a(std::uint64_t hash, std::uint64_t value) {
    for (int i = 0; i < 8; ++i) hash = (hash ^ ((value >> (8 * i)) & 0xff)) * 0x100000001b3ULL;
    return hash;
}

DrillResult runDrill(std::uint64_t seed) {
    // Declared before the engine, so it is destroyed after it. The runners hold a reference to it
    // for as long as they live.
    Journal journal;
    Engine engine(quietOptions(seed));
    engine.scenes().registerScene(0, "Drill", [&journal](Scene& s) {
        for (const char* name : {"R1", "R2", "R3", "R4", "R5"})
            s.createObject(name).addComponent<Runner>(journal);
    });
    // Loads at once instead of at a frame's end, so the runners are there for the first of the
    // 1200 frames.
    engine.scenes().loadNow(0);
    engine.runFixed(kStep, 20.0);

    DrillResult result{0xcbf29ce484222325ULL, 0, journal};
    // The cast to unsigned char matters because plain char is signed on some platforms, and a
    // negative one would widen to a different 64-bit value.
    for (const std::string& line : journal)
        for (char ch : line)
            result.journalHash = fnv1a(result.journalHash, static_cast<unsigned char>(ch));
    result.stateHash = result.journalHash;
    for (Runner* r : engine.scene()->findComponents<Runner>()) {
        const Vector3 p = r->transform().position();
        // Hashes the exact bits of the floats, so the smallest drift in a position counts. The
        // order of the runners found counts as well.
        for (float f : {p.x, p.y, p.z})
            result.stateHash = fnv1a(result.stateHash, std::bit_cast<std::uint32_t>(f));
    }
    return result;
}

TEST(Determinism, SameSeedSameRunAndThePinnedJournal) {
    const DrillResult first = runDrill(1);
    const DrillResult again = runDrill(1);
    const DrillResult other = runDrill(2);
    auto count = [&](const std::string& what) {
        return std::count_if(
            first.journal.begin(), first.journal.end(),
            [&](const std::string& line) { return line.find(what) != std::string::npos; });
    };
    // These lower bounds keep the comparisons meaningful: two runs in which hardly anything
    // happened would also have equal hashes.
    EXPECT_GT(count("rests"), 20);
    EXPECT_GT(count("runs on"), 20);
    EXPECT_GT(count("hands over"), 3);
    // Positions are compared only between runs of the same program. The number pinned below covers
    // the journal alone.
    EXPECT_EQ(first.stateHash, again.stateHash);
    EXPECT_NE(first.journalHash, other.journalHash);
    // Changes to the frame's order or to the random source show up here.
    EXPECT_EQ(first.journalHash, 0xafacc35cbf046b36ULL);
}

}  // namespace
}  // namespace kr::test
