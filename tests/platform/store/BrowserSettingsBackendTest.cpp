// The settings in a page's storage: the same text under one key, and
// damaged text set aside under another key, reported, with a clean start.

#include "platform/store/BrowserSettingsBackend.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/SettingsStore.h"

namespace kr {
namespace {

// Runs a settings store over a browser backend whose page storage is a plain map, then checks both
// the loaded values and the raw text left in the map. Each store comes from the fixture's open(),
// while the map belongs to the fixture and outlives the store, so a second open() stands for the
// player's next visit. A fixed time stamp makes the key of a set-aside copy known beforehand.
const std::string kKey = "some-game/settings";
const std::string kStamp = "20260301T101500Z";
const std::string kKept = kKey + ".corrupt-" + kStamp;

// What a browser's storage does, held in a map; `full` refuses every new
// value as a browser over its quota does.
struct FakeStorage {
    std::map<std::string, std::string> values;
    bool full = false;
};

class MapStorage : public PageStorage {
public:
    explicit MapStorage(FakeStorage& storage) : s_(storage) {}
    std::optional<std::string> get(const std::string& key) override {
        const auto it = s_.values.find(key);
        // A missing key gives nullopt, which differs from a key that holds an empty string.
        if (it == s_.values.end()) return std::nullopt;
        return it->second;
    }
    bool set(const std::string& key, const std::string& value) override {
        if (s_.full) return false;
        s_.values[key] = value;
        return true;
    }
    void remove(const std::string& key) override { s_.values.erase(key); }
    bool copy(const std::string& from, const std::string& to) override {
        const auto it = s_.values.find(from);
        // Goes through set(), so a full storage refuses copies too. A missing source returns false
        // and leaves the target as it was.
        return it != s_.values.end() && set(to, it->second);
    }

private:
    FakeStorage& s_;
};

class BrowserSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { log_.setEcho(false); }

    SettingsStore open() {
        // MapStorage holds only a reference, so page_ must outlive every store opened here.
        auto backend = std::make_unique<BrowserSettingsBackend>(std::make_unique<MapStorage>(page_),
                                                                kKey, [] { return kStamp; });
        return SettingsStore(std::move(backend), log_);
    }

    FakeStorage page_;
    Log log_;
};

TEST_F(BrowserSettingsTest, ValuesComeBackInTheNextVisitUnderTheSameKeys) {
    {
        SettingsStore store = open();
        store.setInt("TeamA", 3);
        store.setInt("GameHalfIndex", 1);
        store.setInt("key with = and %", -7);
    }
    // Counted first, because operator[] on the next line would itself add a missing key.
    ASSERT_EQ(page_.values.count(kKey), 1u);
    EXPECT_EQ(page_.values[kKey].rfind("kabaddi-raid settings 1\n", 0), 0u)
        << "the settings file's own text";
    SettingsStore again = open();
    EXPECT_EQ(again.getInt("TeamA"), 3);
    EXPECT_EQ(again.getInt("GameHalfIndex"), 1);
    EXPECT_EQ(again.getInt("key with = and %"), -7);
    EXPECT_EQ(log_.errorCount(), 0);
}

TEST_F(BrowserSettingsTest, DamagedTextIsSetAsideReportedAndTheGameStartsClean) {
    for (const std::string& damaged : std::initializer_list<std::string>{
             "", "not settings at all", "kabaddi-raid settings 1\nTeamA=three\n",
             std::string("kabaddi-raid settings 1\nTeam\0A=1\n", 33)}) {
        // Replaces the whole map, so the copy kept in the previous round can't occupy kKept and
        // push this one to another key.
        page_.values = {{kKey, damaged}};
        log_.clear();
        SettingsStore store = open();
        EXPECT_TRUE(store.values().empty());
        EXPECT_EQ(page_.values[kKept], damaged) << "the damaged bytes are kept whole";
        EXPECT_EQ(page_.values.count(kKey), 0u);
        EXPECT_EQ(log_.errorCount(), 1);
        EXPECT_TRUE(log_.contains(kKept)) << "the log says where the damaged text went";
        store.setInt("TeamA", 2);
        EXPECT_EQ(page_.values[kKept], damaged) << "a new save never writes over the kept copy";
    }
}

TEST_F(BrowserSettingsTest, ASecondDamagedTextInTheSameSecondKeepsTheFirstCopy) {
    page_.values = {{kKey, "first damage"}, {kKept, "older damage"}};
    SettingsStore store = open();
    EXPECT_EQ(page_.values[kKept], "older damage");
    // The kept key is already taken, so a "-1" suffix is expected.
    EXPECT_EQ(page_.values[kKept + "-1"], "first damage");
}

TEST_F(BrowserSettingsTest, AFullStorageLosesNothingAlreadyStored) {
    // Written straight into the map, since set() would refuse it once full is true.
    page_.values = {{kKey, "damaged"}};
    page_.full = true;
    SettingsStore store = open();
    store.setInt("TeamA", 4);
    EXPECT_EQ(page_.values[kKey], "damaged") << "with no room for a copy, the only copy stays";
    EXPECT_EQ(store.getInt("TeamA"), 4) << "the game plays on from memory";
    EXPECT_TRUE(log_.contains("could not be moved aside"));

    // Assigns in place, so the first store's reference stays valid. This also resets full, which
    // has to be set again.
    page_ = {};
    page_.full = true;
    SettingsStore fresh = open();
    fresh.setInt("TeamB", 1);
    EXPECT_TRUE(page_.values.empty());
    EXPECT_TRUE(log_.contains("could not save"));
    EXPECT_TRUE(fresh.takeSaveFailure());
    EXPECT_EQ(fresh.placeName(), "this browser") << "what the player is told";
}

}  // namespace
}  // namespace kr
