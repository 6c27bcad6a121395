/*
 * Drives the settings store through a memory backend to check its caching, write and failure
 * reporting rules, then through real files in a temporary directory to check the on-disk format.
 * The file tests follow one pattern: put bytes or a store's changes on disk, open a store again,
 * and compare its values, the log's error count and the files kept aside. Tables of awkward keys
 * and damaged files feed parameterized tests, so a new case needs only a new row. The last part
 * sets environment variables to check where the data directory is placed, and restores them
 * afterwards.
 */
#include "platform/store/SettingsStore.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <optional>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/FileSettingsBackend.h"
#include "platform/store/MemorySettingsBackend.h"
#include "platform/store/SettingsFileFixture.h"

namespace kr {
namespace {

namespace fs = std::filesystem;

// The damage table below builds its strings from this while static objects are being initialized,
// so the string it refers to must be ready before then.
const std::string& kHeader = kSettingsHeader;

// ---------------------------------------------------------------------------
// Store behaviour, against a memory backend.

class SettingsStoreMemoryTest : public ::testing::Test {
protected:
    void SetUp() override { log_.setEcho(false); }

    // The store owns the backend, while backend_ keeps a plain pointer to it for looking at the
    // text and switching failures on. That pointer is good only while the returned store keeps its
    // backend. The text is put in before the store is constructed, so the store starts from it.
    SettingsStore openStore() {
        auto backend = std::make_unique<MemorySettingsBackend>();
        backend_ = backend.get();
        backend_->text = preload_;
        return SettingsStore(std::move(backend), log_);
    }

    Log log_;
    std::optional<std::string> preload_;
    MemorySettingsBackend* backend_ = nullptr;
};

TEST_F(SettingsStoreMemoryTest, AbsentKeyReadsZeroWithoutCreatingIt) {
    SettingsStore store = openStore();
    EXPECT_EQ(store.getInt("Fresh Game"), 0);
    EXPECT_FALSE(store.hasKey("Fresh Game"));
    // Checked after the two lookups, so a read that inserted a default of 0 would show up here.
    EXPECT_TRUE(store.values().empty());
    EXPECT_EQ(backend_->writeCount, 0);
}

TEST_F(SettingsStoreMemoryTest, WritesOnlyWhenTheValueChanges) {
    SettingsStore store = openStore();
    store.setInt("Volume", 5);
    // Setting the same value again must not reach the backend: the count stays at 1, and only the
    // change to 6 makes it 2.
    store.setInt("Volume", 5);
    EXPECT_EQ(backend_->writeCount, 1);
    store.setInt("Volume", 6);
    EXPECT_EQ(backend_->writeCount, 2);
    EXPECT_EQ(backend_->text, kHeader + "Volume=6\n");
}

TEST_F(SettingsStoreMemoryTest, FailedWriteLogsAndKeepsTheValueForTheNextSave) {
    SettingsStore store = openStore();
    backend_->failWrites = true;
    store.setInt("Volume", 7);
    EXPECT_EQ(store.getInt("Volume"), 7);
    EXPECT_EQ(log_.errorCount(), 1);
    EXPECT_TRUE(log_.contains("memory:settings"));

    backend_->failWrites = false;
    // Changing another key is enough to save the value that failed earlier, because a save carries
    // all pending changes and not just the newest one. The lines come out in key order, not in the
    // order they were set.
    store.setInt("Difficulty", 2);
    EXPECT_EQ(backend_->text, kHeader + "Difficulty=2\nVolume=7\n");
}

// The log and the player hear of it alike: once when saves begin to fail.
TEST_F(SettingsStoreMemoryTest, AFailingSaveIsReportedOnceUntilASaveWorksAgain) {
    SettingsStore store = openStore();
    EXPECT_FALSE(store.takeSaveFailure());
    backend_->failWrites = true;
    // Three failing saves in a row give one error, since the report marks the change from working
    // to failing.
    for (int volume = 1; volume <= 3; ++volume) store.setInt("Volume", volume);
    EXPECT_EQ(log_.errorCount(), 1);
    EXPECT_TRUE(store.takeSaveFailure());
    // The failure was already taken and saves have not worked since, so this further failure
    // raises no new one.
    store.setInt("Volume", 10);
    EXPECT_FALSE(store.takeSaveFailure()) << "told once, however often it fails";

    backend_->failWrites = false;
    // A save that works is silent, but it ends the run of failures, so the next failure counts as
    // new.
    store.setInt("Volume", 4);
    EXPECT_EQ(log_.errorCount(), 1);
    EXPECT_FALSE(store.takeSaveFailure());

    backend_->failWrites = true;
    // Again two failures and one report: the error count goes from 1 to 2, not to 3.
    store.setInt("Volume", 5);
    store.setInt("Volume", 6);
    EXPECT_EQ(log_.errorCount(), 2);
    EXPECT_EQ(store.getInt("Volume"), 6);
    EXPECT_TRUE(store.takeSaveFailure()) << "failing again after a save worked";
    EXPECT_EQ(store.placeName(), "this computer");
}

// A backend whose record outlives it, since the store may drop a backend it
// must not write to.
class BorrowedBackend : public SettingsBackend {
public:
    explicit BorrowedBackend(MemorySettingsBackend& record) : record_(record) {}
    StoredSettings read() override { return record_.read(); }
    SettingsUpdate update(const Decision& decide) override { return record_.update(decide); }
    std::string describe() const override { return record_.describe(); }

private:
    // Held by reference, so the record must outlive the store. The test declares the record first,
    // which makes it the last to be destroyed.
    MemorySettingsBackend& record_;
};

TEST_F(SettingsStoreMemoryTest, NeverOverwritesDamagedTextThatCouldNotBeKeptAside) {
    MemorySettingsBackend record;
    record.text = "not settings";
    record.failKeepAside = true;
    // Opening the store is enough to find the damage and report it, before any value is set.
    SettingsStore store(std::make_unique<BorrowedBackend>(record), log_);
    EXPECT_EQ(log_.errorCount(), 1);
    EXPECT_TRUE(store.takeSaveFailure()) << "the player hears nothing will be saved";

    store.setInt("Volume", 3);
    EXPECT_EQ(store.getInt("Volume"), 3);
    // The value lives in memory only: a write here would destroy the one remaining copy of the
    // damaged text.
    EXPECT_EQ(record.writeCount, 0);
    EXPECT_EQ(record.text, "not settings");
}

// ---------------------------------------------------------------------------
// A real file in a fresh temporary directory.

TEST_F(SettingsFileTest, FileIsAHeaderThenSortedReadableLines) {
    {
        SettingsStore store = openStore();
        store.setInt("Fresh Game", 1);
        store.setInt("Audio Volume", 80);
        // This key holds the separator, the escape sign and a line break. They are written as %3D,
        // %25 and %0A, so the first plain '=' on a line always ends the key. Keys sort by byte,
        // which puts the capitals before 'a'.
        store.setInt("a=b%\n", -3);
    }
    EXPECT_EQ(readBytes(settingsFile()),
              kHeader + "Audio Volume=80\nFresh Game=1\na%3Db%25%0A=-3\n");
}

TEST_F(SettingsFileTest, ExtremeValuesRoundTrip) {
    const std::map<std::string, std::int32_t> values = {
        {"min", std::numeric_limits<std::int32_t>::min()},
        {"max", std::numeric_limits<std::int32_t>::max()},
        {"minus one", -1},
        {"zero", 0},
        {"negative", -123456},
    };
    {
        SettingsStore store = openStore();
        for (const auto& [key, value] : values) store.setInt(key, value);
    }
    // A second store has nothing in memory from the first, so these values can only have come from
    // the file.
    EXPECT_EQ(openStore().values(), values);
    EXPECT_EQ(log_.errorCount(), 0);
}

TEST_F(SettingsFileTest, NoTemporaryFileIsLeftAfterAWrite) {
    openStore().setInt("Volume", 4);
    EXPECT_EQ(entryNames(), std::vector<std::string>{"settings"});
}

TEST_F(SettingsFileTest, CreatesAMissingDataDirectory) {
    const fs::path nested = dir_ / "not" / "yet";
    openStoreIn(nested).setInt("Volume", 4);
    EXPECT_EQ(readBytes(nested / "settings"), kHeader + "Volume=4\n");
}

TEST_F(SettingsFileTest, WhatTheGameCreatesIsThePlayersAloneWhateverTheUmask) {
    const auto modeOf = [](const fs::path& path) {
        // Zeroed first, so a path that is missing gives mode 0 and fails the comparisons below
        // instead of passing by chance.
        struct stat status {};
        ::stat(path.c_str(), &status);
        return status.st_mode & 07777;
    };
    // The masks are octal: 0000 would let group and others in, while 0777 would take even the
    // owner's bits away. The expected modes are the same for all four, so they cannot come from
    // the creation mode alone.
    for (const mode_t mask : {0000, 0022, 0077, 0777}) {
        SCOPED_TRACE("umask " + std::to_string(mask));
        // The number is printed in decimal, so 0022 gives the directory "umask-18" and 0777 gives
        // "umask-511".
        const fs::path home = dir_ / ("umask-" + std::to_string(mask));
        const fs::path data = home / "kabaddi-raid";
        // The mask belongs to the whole process, so it is put back before the checks and before
        // the next round creates anything.
        const mode_t saved = ::umask(mask);
        // The temporary store is gone at the end of this statement, so its whole life, creation of
        // both directory levels included, falls under the mask.
        openStoreIn(data).setInt("Volume", 4);
        ::umask(saved);
        EXPECT_EQ(modeOf(home), 0700u);
        EXPECT_EQ(modeOf(data), 0700u);
        EXPECT_EQ(modeOf(data / "settings"), 0600u);
        EXPECT_EQ(modeOf(data / "settings.lock"), 0600u);
        EXPECT_EQ(readBytes(data / "settings"), kHeader + "Volume=4\n");
    }
}

TEST_F(SettingsFileTest, UnusableDirectoryLogsAndKeepsPlaying) {
    writeBytes(dir_ / "blocker", "a file where a directory should be");
    // The parent is a regular file, so the data directory cannot be created. Opening and the later
    // save together give one error, not one each.
    SettingsStore store = openStoreIn(dir_ / "blocker" / "data");
    store.setInt("Volume", 4);
    EXPECT_EQ(store.getInt("Volume"), 4);
    EXPECT_EQ(log_.errorCount(), 1);
}

TEST_F(SettingsFileTest, FailedRenameRemovesTheTemporaryFile) {
    // A file cannot be renamed over a directory, so the save gets as far as its temporary file and
    // fails at the last step.
    fs::create_directory(settingsFile());
    writeBytes(settingsFile() / "inside", "x");
    FileSettingsBackend backend(dir_);
    // The backend is called directly with a decision that ignores what is stored. A store would
    // first move the directory aside, and the rename would then succeed.
    const SettingsUpdate result = backend.update([](const StoredSettings&) {
        SettingsChange change;
        change.text = kHeader;
        return change;
    });
    EXPECT_FALSE(result.done);
    // Searching backwards from position 0 can match only at the start of the name, so this asks
    // whether the name begins with the prefix.
    for (const auto& name : entryNames())
        EXPECT_EQ(name.rfind("settings.tmp", 0), std::string::npos) << name;
}

TEST_F(SettingsFileTest, AbsentFileReadsAsNothingStored) {
    FileSettingsBackend backend(dir_);
    EXPECT_EQ(backend.read().state, StoredSettings::State::Absent);
    SettingsStore store = openStore();
    EXPECT_TRUE(store.values().empty());
    EXPECT_EQ(log_.errorCount(), 0);
    EXPECT_TRUE(keptFiles().empty());
}

// Files we did not write ourselves but that are still well formed.
TEST_F(SettingsFileTest, AcceptsWellFormedVariants) {
    struct Case {
        std::string bytes;
        std::map<std::string, std::int32_t> values;
    };
    // What a reader must tolerate: no newline after the last line, lines out of order, lower-case
    // hex in an escape (%3d is '='), and CRLF line ends.
    const std::vector<Case> cases = {
        {"kabaddi-raid settings 1", {}},
        {kHeader, {}},
        {kHeader + "A=1", {{"A", 1}}},
        {kHeader + "b=2\na=-2\n", {{"a", -2}, {"b", 2}}},
        {kHeader + "%3d=5\n", {{"=", 5}}},
        // Saved again by an editor on Windows.
        {"kabaddi-raid settings 1\r\nb=2\r\na=-2\r\n", {{"a", -2}, {"b", 2}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.bytes));
        writeBytes(settingsFile(), c.bytes);
        EXPECT_EQ(openStore().values(), c.values);
        // The log is not cleared between cases, so a complaint about one case also fails those
        // after it.
        EXPECT_EQ(log_.errorCount(), 0);
        EXPECT_TRUE(keptFiles().empty());
    }
}

TEST_F(SettingsFileTest, RepeatedDamageNeverOverwritesAnEarlierKeptFile) {
    // Usually all within one second, so the later names need a suffix.
    const std::set<std::string> damaged = {"garbage one", "garbage two", "garbage three"};
    for (const auto& bytes : damaged) {
        writeBytes(settingsFile(), bytes);
        // Opening is what moves the damaged file aside; the store can go at once, with nothing
        // set.
        openStore();
    }
    std::set<std::string> kept;
    for (const auto& path : keptFiles()) kept.insert(readBytes(path));
    EXPECT_EQ(kept, damaged);
    // The set above would hide the same bytes kept twice, so the number of files is compared as
    // well.
    EXPECT_EQ(keptFiles().size(), damaged.size());
}

TEST_F(SettingsFileTest, DirectoryInPlaceOfTheFileIsMovedAside) {
    fs::create_directory(settingsFile());
    writeBytes(settingsFile() / "inside", "x");
    SettingsStore store = openStore();
    EXPECT_EQ(log_.errorCount(), 1);
    ASSERT_EQ(keptFiles().size(), 1u);
    // The directory is moved whole, with its contents still inside, which leaves the name free for
    // a regular file at the next save.
    EXPECT_EQ(readBytes(keptFiles()[0] / "inside"), "x");

    store.setInt("Volume", 4);
    EXPECT_EQ(readBytes(settingsFile()), kHeader + "Volume=4\n");
}

TEST_F(SettingsFileTest, UnopenableFileIsMovedAsideNotWrittenOver) {
    fs::create_symlink("settings", settingsFile());  // Opening it loops.
    SettingsStore store = openStore();
    EXPECT_EQ(log_.errorCount(), 1);
    ASSERT_EQ(keptFiles().size(), 1u);
    // is_symlink looks at the link itself and does not follow it, so this shows that the link was
    // moved and not something it points to.
    EXPECT_TRUE(fs::is_symlink(keptFiles()[0]));
}

// ---------------------------------------------------------------------------
// Keys that could break a line format, each alone in a file.

struct KeyCase {
    // Used as the end of the test's name, so it must be unique in the table and made of letters
    // and digits.
    const char* name;
    std::string key;
};

// GoogleTest finds this by argument type, so it must stay in the same namespace as KeyCase. It
// prints the name because the key may hold control or invalid bytes.
void PrintTo(const KeyCase& c, std::ostream* os) {
    *os << c.name;
}

class AwkwardKeyTest : public SettingsFileTest, public ::testing::WithParamInterface<KeyCase> {};

// "LooksEscaped" would come back as "A" if '%' were written unescaped. The key with a zero byte
// needs its length given, as a plain literal would stop at "a".
const KeyCase kAwkwardKeys[] = {
    {"Spaces", "Fresh Game"},
    {"Equals", "="},
    {"EqualsInside", "a=b=c"},
    {"Percent", "%"},
    {"LooksEscaped", "%41"},
    {"Newline", "a\nb"},
    {"CrLf", "\r\n"},
    {"Tab", "\t"},
    {"Delete", "\x7f"},
    {"Nul", std::string("a\0b", 3)},
    {"NonAscii", "Spieler \xC3\xB6 \xE9\x81\xB8\xE6\x89\x8B"},
    {"InvalidUtf8", "\xFF\xFE\xC3"},
    {"Empty", ""},
    {"LooksLikeHeader", "kabaddi-raid settings 1"},
};

TEST_P(AwkwardKeyTest, RoundTripsThroughTheFile) {
    const std::string& key = GetParam().key;
    openStore().setInt(key, 42);
    const std::map<std::string, std::int32_t> expected = {{key, 42}};
    EXPECT_EQ(openStore().values(), expected);
    EXPECT_EQ(log_.errorCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, AwkwardKeyTest, ::testing::ValuesIn(kAwkwardKeys),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AllAwkwardKeysRoundTripTogether) {
    std::map<std::string, std::int32_t> expected;
    {
        SettingsStore store = openStore();
        // Fourteen keys get -7 to 6, all different, so two keys that were mixed up would show.
        // "Tab" gets 0, which must be stored even though an absent key also reads 0.
        std::int32_t value = -7;
        for (const auto& c : kAwkwardKeys) {
            store.setInt(c.key, value);
            // The increment comes after the value was stored, so both sides hold the same number.
            expected[c.key] = value++;
        }
    }
    EXPECT_EQ(openStore().values(), expected);
    EXPECT_EQ(log_.errorCount(), 0);
}

// ---------------------------------------------------------------------------
// Damaged files: kept aside byte for byte, reported, and replaced on next save.

struct DamageCase {
    const char* name;
    std::string bytes;
};

void PrintTo(const DamageCase& c, std::ostream* os) {
    *os << c.name;
}

class DamagedFileTest : public SettingsFileTest,
                        public ::testing::WithParamInterface<DamageCase> {};

// One bad line condemns the whole file. The two range cases are one step outside 32 bits:
// 2147483647 and -2147483648 are still accepted. Duplicates are judged after decoding, so "A" and
// "%41" are the same key. The binary case gives its length because it contains zero bytes.
const DamageCase kDamagedFiles[] = {
    {"WrongHeader", "kabaddi-raid settings 2\nA=1\n"},
    {"NoHeader", "A=1\n"},
    {"MissingEquals", kHeader + "A 1\n"},
    {"BlankLine", kHeader + "A=1\n\nB=2\n"},
    {"BadEscape", kHeader + "%G1=1\n"},
    {"CutEscape", kHeader + "ab%4=1\n"},
    {"RawControlByte", kHeader + "a\tb=1\n"},
    {"TrailingJunk", kHeader + "A=12x\n"},
    {"LeadingSpace", kHeader + "A= 1\n"},
    {"PlusSign", kHeader + "A=+1\n"},
    {"EmptyValue", kHeader + "A=\n"},
    {"Overflow", kHeader + "A=2147483648\n"},
    {"Underflow", kHeader + "A=-2147483649\n"},
    {"DuplicateKey", kHeader + "A=1\nA=2\n"},
    {"DuplicateAfterDecoding", kHeader + "A=1\n%41=2\n"},
    {"ZeroBytes", ""},
    {"BinaryGarbage", std::string("\x00\xFF\x13kabaddi\x00\x80=", 13)},
};

TEST_P(DamagedFileTest, IsKeptAsideAndReplaced) {
    const std::string& bytes = GetParam().bytes;
    writeBytes(settingsFile(), bytes);
    SettingsStore store = openStore();
    // Good lines are not rescued either: "A=1" before a blank line or a duplicate is dropped from
    // memory and survives only in the kept file.
    EXPECT_TRUE(store.values().empty());

    const auto kept = keptFiles();
    ASSERT_EQ(kept.size(), 1u);
    // The whole name must match, a UTC-style stamp with no suffix, since this is the first file
    // kept in a fresh directory.
    EXPECT_TRUE(std::regex_match(kept[0].filename().string(),
                                 std::regex(R"(settings\.corrupt-\d{8}T\d{6}Z)")));
    EXPECT_EQ(readBytes(kept[0]), bytes);
    // The damaged file was moved, not copied, and nothing takes its place until a value is set.
    EXPECT_FALSE(fs::exists(settingsFile()));

    ASSERT_EQ(log_.errorCount(), 1);
    EXPECT_TRUE(log_.contains(settingsFile().string()));
    EXPECT_TRUE(log_.contains(kept[0].string()));

    store.setInt("k", 1);
    EXPECT_EQ(readBytes(settingsFile()), kHeader + "k=1\n");
}

INSTANTIATE_TEST_SUITE_P(Files, DamagedFileTest, ::testing::ValuesIn(kDamagedFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, DamageDoneDuringASessionIsKeptAsideBeforeTheNextSave) {
    SettingsStore store = openStore();
    store.setInt("Volume", 4);
    writeBytes(settingsFile(), "garbage written while we played");
    // A save looks at the file again before writing, and so finds the damage. Volume=4 is no
    // longer on disk by then; it returns because the store still has it in memory.
    store.setInt("Difficulty", 2);

    ASSERT_EQ(keptFiles().size(), 1u);
    EXPECT_EQ(readBytes(keptFiles()[0]), "garbage written while we played");
    EXPECT_EQ(readBytes(settingsFile()), kHeader + "Difficulty=2\nVolume=4\n");
    ASSERT_EQ(log_.errorCount(), 1);
    EXPECT_TRUE(log_.contains(keptFiles()[0].string()));
}

// ---------------------------------------------------------------------------
// Where the data directory is, from the environment.

class DefaultDataDirectoryTest : public ::testing::Test {
protected:
    // The variables belong to the process, so they are saved here and restored in TearDown, which
    // also runs after a failed check.
    void SetUp() override {
        savedDataHome_ = get("XDG_DATA_HOME");
        savedHome_ = get("HOME");
    }
    void TearDown() override {
        put("XDG_DATA_HOME", savedDataHome_);
        put("HOME", savedHome_);
    }

    static std::optional<std::string> get(const char* name) {
        const char* value = std::getenv(name);
        // Copied into a string, since the pointer from getenv may stop being valid once the
        // variable is changed. An unset variable stays distinct from one that is set.
        return value ? std::optional<std::string>(value) : std::nullopt;
    }
    static void put(const char* name, const std::optional<std::string>& value) {
        if (value) {
            setenv(name, value->c_str(), 1);
        } else {
            unsetenv(name);
        }
    }

    std::optional<std::string> savedDataHome_;
    std::optional<std::string> savedHome_;
};

TEST_F(DefaultDataDirectoryTest, FollowsTheEnvironment) {
    struct Case {
        std::optional<std::string> dataHome;
        std::optional<std::string> home;
        fs::path expected;
    };
    // An absolute XDG_DATA_HOME wins, even without HOME. A relative one is passed over, so
    // "relative/data" with "/home/p" gives the path under /home/p/.local/share. With neither
    // usable, the result is a directory relative to the current one, and its name gains "-data".
    const std::vector<Case> cases = {
        {"/data/x", "/home/p", "/data/x/some-game"},
        {std::nullopt, "/home/p", "/home/p/.local/share/some-game"},
        {"", "/home/p", "/home/p/.local/share/some-game"},
        {"relative/data", "/home/p", "/home/p/.local/share/some-game"},
        {"/data/x", std::nullopt, "/data/x/some-game"},
        {std::nullopt, std::nullopt, "./some-game-data"},
        {"relative/data", "", "./some-game-data"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dataHome.value_or("<unset>") + " / " + c.home.value_or("<unset>"));
        // Both variables are set or unset for each case, so nothing carries over from the case
        // before or from the machine running the test.
        put("XDG_DATA_HOME", c.dataHome);
        put("HOME", c.home);
        EXPECT_EQ(defaultDataDirectory("some-game"), c.expected);
    }
}

}  // namespace
}  // namespace kr
