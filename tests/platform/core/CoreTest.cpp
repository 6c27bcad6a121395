// The engine's small core types: event hooks, the random source and scene
// references, including what a missing reference does to a frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <climits>
#include <memory>
#include <ostream>
#include <string>
#include <utility>
#include <vector>

#include "platform/EngineFixture.h"
#include "platform/core/Hook.h"
#include "platform/core/Random.h"
#include "platform/core/Ref.h"

namespace kr::test {
namespace {

// ---------------------------------------------------------------------------
// Hook

TEST(Hook, CallsListenersInTheOrderTheyWereAdded) {
    Hook<int> scored;
    std::vector<std::string> calls;
    scored.add([&](int points) { calls.push_back("board " + std::to_string(points)); });
    scored.add([&](int points) { calls.push_back("tally " + std::to_string(points)); });
    scored.raise(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"board 2", "tally 2"}));
}

TEST(Hook, ListenerAddedDuringARaiseIsFirstCalledOnTheNext) {
    Hook<> over;
    int late = 0;
    // Each raise adds one more inner listener. The first raise leaves two listeners and calls no
    // inner one; the second calls the one added before it and adds another that is not called yet,
    // so late is 1 and not 2.
    over.add([&] { over.add([&] { ++late; }); });
    over.raise();
    EXPECT_EQ(late, 0);
    EXPECT_EQ(over.size(), 2u);
    over.raise();
    EXPECT_EQ(late, 1);
}

TEST(Hook, ListenerThatDestroysTheHookLetsTheRaiseFinish) {
    auto hook = std::make_unique<Hook<>>();
    std::vector<std::string> calls;
    hook->add([&] {
        calls.push_back("first");
        // This frees the hook while its own raise is still on the stack. The raise must therefore
        // work from something that outlives the hook, for the second listener is still to be
        // called.
        hook.reset();
    });
    hook->add([&] { calls.push_back("second"); });
    hook->raise();
    EXPECT_EQ(calls, (std::vector<std::string>{"first", "second"}));
}

// ---------------------------------------------------------------------------
// Random

TEST(Random, SameSeedGivesTheSameDraws) {
    Random a(2024);
    Random b(7);
    // Reseeding must wipe out all trace of the first seed, so b has to match a generator built
    // with 2024 directly.
    b.setSeed(2024);
    for (int i = 0; i < 200; ++i) {
        ASSERT_EQ(a.range(0, 1000), b.range(0, 1000)) << "draw " << i;
        // Whole and real draws alternate, so a kind that used a different amount of the sequence
        // in one generator would put the later draws out of step.
        ASSERT_EQ(a.range(-1.0f, 1.0f), b.range(-1.0f, 1.0f)) << "draw " << i;
    }
    Random c(2025);
    int same = 0;
    // A match adds 1. By chance about 200 / 1000 = 0.2 matches are expected, so 10 leaves ample
    // room.
    for (int i = 0; i < 200; ++i) same += a.range(0, 1000) == c.range(0, 1000);
    EXPECT_LT(same, 10) << "another seed, other draws";
}

// The generator is our own, so a seed's draws are the same on every
// compiler and library; these pin them.
TEST(Random, SeedOneDrawsArePinned) {
    Random random(1);
    std::array<int, 6> ints{};
    for (int& v : ints) v = random.range(0, 100);
    EXPECT_EQ(ints, (std::array<int, 6>{57, 22, 0, 83, 71, 62}));
    // This is the seventh draw from the seed. The number depends on the six before it, so draws
    // must not be added or reordered here without pinning new values.
    EXPECT_FLOAT_EQ(random.value(), 0.0710451677f);
}

struct IntRangeCase {
    int min;
    int max;
};

// GoogleTest finds this by overload and uses it to show the parameter in messages; [0, 7) stands
// for 0 to 6.
void PrintTo(const IntRangeCase& c, std::ostream* os) {
    *os << "[" << c.min << ", " << c.max << ")";
}

class RandomIntRange : public ::testing::TestWithParam<IntRangeCase> {};

TEST_P(RandomIntRange, StaysInTheHalfOpenRangeAndReachesBothEnds) {
    const auto [min, max] = GetParam();
    Random random(3);
    int lowest = INT_MAX;
    int highest = INT_MIN;
    for (int i = 0; i < 5000; ++i) {
        const int v = random.range(min, max);
        ASSERT_GE(v, min);
        ASSERT_LT(v, max);
        lowest = std::min(lowest, v);
        highest = std::max(highest, v);
    }
    // The subtraction is done in long long because the span from INT_MIN to INT_MAX does not fit
    // an int. Only narrow ranges are checked for their ends: in 5000 draws over at most 10 values
    // both turn up, while in the full int range they hardly would.
    if (static_cast<long long>(max) - min <= 10) {
        EXPECT_EQ(lowest, min);
        EXPECT_EQ(highest, max - 1);
    }
}

// The ranges cover a single value, a span across zero, the widest span two ints can give, and one
// at the top of the type, where the largest result allowed is INT_MAX - 1.
INSTANTIATE_TEST_SUITE_P(Random, RandomIntRange,
                         ::testing::Values(IntRangeCase{0, 1}, IntRangeCase{0, 2},
                                           IntRangeCase{0, 7}, IntRangeCase{-3, 2},
                                           IntRangeCase{INT_MIN, INT_MAX},
                                           IntRangeCase{INT_MAX - 3, INT_MAX}));

TEST(Random, EmptyIntRangeGivesItsLowerEnd) {
    Random random(3);
    EXPECT_EQ(random.range(5, 5), 5);
    // An upper end below the lower one counts as empty as well and is not swapped: 5 comes back,
    // not 4.
    EXPECT_EQ(random.range(5, 4), 5);
    EXPECT_EQ(random.range(-2, -9), -2);
}

TEST(Random, RealsStayInTheClosedRange) {
    Random random(5);
    // Unlike the whole-number range, the upper end may be drawn. Equal ends must give that one
    // value, and the last pair has ends of very different size, where rounding could carry a
    // result past one of them.
    for (const auto& [min, max] : {std::pair{0.0f, 1.0f}, std::pair{-2.5f, 2.5f},
                                   std::pair{3.0f, 3.0f}, std::pair{-1.0f, 1e-7f}}) {
        for (int i = 0; i < 5000; ++i) {
            const float v = random.range(min, max);
            ASSERT_GE(v, min);
            ASSERT_LE(v, max);
        }
    }
}

// Many draws bucketed, each chi-square under its 1-in-1000 level. The seed
// is fixed, so the counts are the same on every run: this cannot flake.
TEST(Random, DrawsSpreadEvenly) {
    Random random(11);
    constexpr int kDraws = 60000;
    std::array<int, 6> dice{};
    for (int i = 0; i < kDraws; ++i) ++dice[random.range(0, 6)];
    std::array<int, 10> reals{};
    for (int i = 0; i < kDraws; ++i) {
        const float v = random.range(-2.0f, 3.0f);
        // Stretches the 5 units from -2 to 3 over ten buckets: 0.5 lands in bucket 5. A draw of
        // exactly 3 would give 10, one past the array, so it is put in the last bucket.
        ++reals[std::min(9, static_cast<int>((v + 2.0f) * 2.0f))];
    }
    auto chiSquare = [](const auto& counts) {
        const double expected = static_cast<double>(kDraws) / counts.size();
        double sum = 0;
        // With six faces, 10000 of each are expected; if each were off by 100, each would add 1
        // and the sum would be 6.
        for (int n : counts) sum += (n - expected) * (n - expected) / expected;
        return sum;
    };
    EXPECT_LT(chiSquare(dice), 20.5);   // 5 degrees of freedom, p = 0.001
    EXPECT_LT(chiSquare(reals), 27.9);  // 9 degrees of freedom, p = 0.001
}

TEST(Random, QueuedValuesComeFirstThenDrawsGoOn) {
    Random plain(9);
    // Same seed as plain, which serves as the record of what would have been drawn with nothing
    // queued.
    Random queued(9);
    queued.queueInt(6);
    queued.queueInt(42);  // even outside the range asked for
    queued.queueFloat(0.25f);
    EXPECT_EQ(queued.range(0, 7), 6);
    EXPECT_EQ(queued.range(0, 7), 42);
    EXPECT_EQ(queued.value(), 0.25f);
    // Queued values take no draws: the sequence continues where it was.
    EXPECT_EQ(queued.range(0, 1000), plain.range(0, 1000));
    EXPECT_EQ(queued.value(), plain.value());
}

// ---------------------------------------------------------------------------
// Ref and missing references

using RefTest = EngineTest;

TEST_F(RefTest, UnsetRefReadsEmptyAndThrowsWhenUsed) {
    const Ref<GameObject> unset;
    EXPECT_FALSE(unset);
    EXPECT_EQ(unset.get(), nullptr);
    try {
        unset->setActive(false);
        // Reached only when no exception came. An exception of another type passes the handler
        // below and fails the test as well.
        FAIL() << "using an unset reference must throw";
    } catch (const MissingReference& e) {
        EXPECT_NE(std::string(e.what()).find("GameObject"), std::string::npos) << e.what();
    }
}

TEST_F(RefTest, RefToARemovedObjectOrComponentReadsEmpty) {
    Probe* probe = nullptr;
    load([&](Scene& s) { probe = &probeOn(s, "Temp"); });
    const Ref<GameObject> object = probe->gameObject();
    const Ref<Probe> component = *probe;
    // Made from the derived reference, to show that one converted to the base type goes empty
    // together with it.
    const Ref<Behaviour> asBehaviour = component;
    EXPECT_EQ(asBehaviour.get(), probe);
    EXPECT_TRUE(component == Ref<Probe>(probe));

    scene().destroy(probe->gameObject());
    EXPECT_TRUE(object.valid()) << "usable until the end of the frame";
    // Removal takes effect as this frame ends, which is why the same references are checked on
    // both sides of it.
    frames(1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(component);
    EXPECT_FALSE(asBehaviour);
    EXPECT_EQ(component.get(), nullptr);
    // A reference whose target is gone compares equal to one that was not set, so code need not
    // tell the two apart.
    EXPECT_TRUE(component == Ref<Probe>());
    EXPECT_THROW(component->note("x"), MissingReference);
}

// A step using a reference that scene data left empty: the error names the
// object and the step, the object's other steps and other objects go on.
class MissingReferenceInStep : public EngineTest, public ::testing::WithParamInterface<Step> {};

TEST_P(MissingReferenceInStep, IsLoggedAndTheFrameGoesOn) {
    const Step broken = GetParam();
    load([&](Scene& s) {
        probeOn(s, "Broken").on(broken, [] {
            // Left unset, so the arrow on the next line throws inside the step that is being
            // tested.
            const Ref<GameObject> target;
            target->setActive(true);
        });
        probeOn(s, "Healthy");
    });
    frames(3);

    // These two steps run once a frame and fail in each of the three frames; the other three run
    // once for the object and fail once.
    const bool everyFrame = broken == Step::Update || broken == Step::LateUpdate;
    EXPECT_EQ(engine_.log().errorCount(), everyFrame ? 3 : 1);
    EXPECT_TRUE(engine_.log().contains("'Broken' (" + std::string(stepName(broken)) + ")"))
        << engine_.log().lines().front().text;
    EXPECT_TRUE(engine_.log().contains("missing reference"));
    // "Broken" itself is checked too: it keeps its place in the frame whichever step failed, and
    // is not switched off after an error.
    for (const char* name : {"Broken", "Healthy"}) {
        EXPECT_EQ(countOf(journal_, std::string(name) + " update"), 3) << name;
        EXPECT_EQ(countOf(journal_, std::string(name) + " late update"), 3) << name;
    }
}

INSTANTIATE_TEST_SUITE_P(Ref, MissingReferenceInStep,
                         ::testing::Values(Step::Created, Step::Enabled, Step::Start, Step::Update,
                                           Step::LateUpdate),
                         [](const auto& info) {
                             std::string name = stepName(info.param);
                             // GoogleTest does not accept spaces in a parameter's name, so they
                             // are taken out of the step's name.
                             std::erase(name, ' ');
                             return name;
                         });

TEST_F(RefTest, BehaviourStillPointingAtARemovedObjectGetsAnErrorNotACrash) {
    Probe* watcher = nullptr;
    GameObject* ball = nullptr;
    load([&](Scene& s) {
        watcher = &probeOn(s, "Watcher");
        ball = &s.createObject("Ball");
    });
    watcher->on(Step::Update,
                [watcher, target = Ref<GameObject>(ball)] { watcher->note(target->name()); });
    frames(1);
    scene().destroy(*ball);
    // The ball lasts through the first of these frames and gives the second note. In the next
    // frame the reference is empty and its use becomes the one logged error.
    frames(2);
    EXPECT_EQ(countOf(journal_, "Watcher Ball"), 2) << "the ball is there until the frame ends";
    EXPECT_EQ(engine_.log().errorCount(), 1);
    EXPECT_TRUE(engine_.log().contains("'Watcher' (update)"));
}

}  // namespace
}  // namespace kr::test
