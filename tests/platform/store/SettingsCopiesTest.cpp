#include <sys/file.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fcntl.h>

#include <chrono>
#include <csignal>
#include <cstdint>
#include <map>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/core/FileDescriptor.h"
#include "platform/store/SettingsFileFixture.h"

namespace kr {
namespace {

namespace fs = std::filesystem;

// Copies of the game sharing one data directory, each saving as a test
// store does (at once) or as the frame loop's does (on a writer thread).

enum class Saving { AtOnce, InTheBackground };

class SettingsCopiesTest : public SettingsFileTest, public ::testing::WithParamInterface<Saving> {
protected:
    void saveAsTheCaseSays(SettingsStore& store) const {
        if (GetParam() == Saving::InTheBackground) store.saveInBackground();
    }

    // Waits (up to 8 s, within a copy's alarm) until the file holds a count
    // above `count`; a file read while a copy renames its save is one whole
    // state or the other.
    void waitForASaveAfter(std::int32_t count) const {
        const auto until = std::chrono::steady_clock::now() + std::chrono::seconds(8);
        while (std::chrono::steady_clock::now() < until) {
            const std::string bytes = readBytes(settingsFile());
            const auto at = bytes.find("\nCount=");
            if (at != std::string::npos && std::stoi(bytes.substr(at + 7)) > count) return;
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    }
};

INSTANTIATE_TEST_SUITE_P(Saving, SettingsCopiesTest,
                         ::testing::Values(Saving::AtOnce, Saving::InTheBackground),
                         [](const auto& info) {
                             return info.param == Saving::AtOnce ? "AtOnce" : "InTheBackground";
                         });

std::string keyOf(int round, int copy, int n) {
    // Round, copy and number together make the key unique, so a write lost to another copy shows
    // up as a missing key: keyOf(2, 1, 0) is "round 2 copy 1 key 0".
    return "round " + std::to_string(round) + " copy " + std::to_string(copy) + " key " +
           std::to_string(n);
}

TEST_P(SettingsCopiesTest, CopiesSavingTogetherLoseNoWriteAndDamageNothing) {
    constexpr int kCopies = 4;
    constexpr int kRounds = 20;
    constexpr int kKeys = 3;
    std::map<std::string, std::int32_t> expected;
    for (int round = 0; round < kRounds; ++round) {
        // Every copy waits at the gate, so they start together.
        int gate[2];
        ASSERT_EQ(::pipe(gate), 0);
        std::vector<pid_t> copies;
        for (int copy = 0; copy < kCopies; ++copy) {
            const pid_t pid = ::fork();
            ASSERT_GE(pid, 0);
            if (pid == 0) {
                ::alarm(60);
                ::close(gate[1]);
                char go;
                while (::read(gate[0], &go, 1) < 0 && errno == EINTR) {
                }
                Log log;  // echoes, so a failing copy says why
                {
                    // What is checked is that no write is lost, not how fast the
                    // disk is: a long wait rides out a machine whose fsyncs take
                    // seconds under load (the game itself waits 2 s).
                    SettingsStore store(
                        std::make_unique<FileSettingsBackend>(dir_, std::chrono::seconds(15)), log);
                    saveAsTheCaseSays(store);
                    for (int n = 0; n < kKeys; ++n) store.setInt(keyOf(round, copy, n), round + n);
                    store.setInt("Last Copy", copy);
                }
                ::_exit(log.lines().empty() ? 0 : 1);
            }
            copies.push_back(pid);
            for (int n = 0; n < kKeys; ++n) expected[keyOf(round, copy, n)] = round + n;
        }
        ::close(gate[0]);
        ::close(gate[1]);
        for (const pid_t pid : copies) {
            int status = 0;
            ASSERT_EQ(::waitpid(pid, &status, 0), pid);
            EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0)
                << "a copy logged a problem or hung in round " << round;
        }
    }
    std::map<std::string, std::int32_t> values = openStore().values();
    EXPECT_GE(values["Last Copy"], 0);
    EXPECT_LT(values["Last Copy"], kCopies);
    values.erase("Last Copy");
    EXPECT_EQ(values, expected);
    EXPECT_EQ(log_.errorCount(), 0);
    EXPECT_EQ(entryNames(), std::vector<std::string>{"settings"});
}

TEST_F(SettingsFileTest, WhileAnotherCopyHoldsTheLockChangesWaitInMemoryAndSayItOnce) {
    // Its temporary file, as it would be mid-save.
    writeBytes(dir_ / "settings.tmp-l1ve00", "being written");
    // A flock lock belongs to the open file description, so this descriptor shuts the store out as
    // another process would, without a fork.
    const FileDescriptor other(::open((dir_ / "settings.lock").c_str(), O_RDWR | O_CREAT, 0600));
    ASSERT_EQ(::flock(other.get(), LOCK_EX), 0);
    SettingsStore store(std::make_unique<FileSettingsBackend>(dir_, std::chrono::milliseconds(30)),
                        log_);
    store.setInt("Volume", 4);
    store.setInt("Difficulty", 2);
    EXPECT_EQ(store.getInt("Volume"), 4);
    EXPECT_FALSE(fs::exists(settingsFile()));
    ASSERT_EQ(log_.errorCount(), 1);
    EXPECT_TRUE(log_.contains("another copy of the game held"));
    EXPECT_TRUE(fs::exists(dir_ / "settings.tmp-l1ve00"));

    // Unlocking saves nothing by itself; the next change does, and carries the two that waited
    // with it.
    ASSERT_EQ(::flock(other.get(), LOCK_UN), 0);
    store.setInt("Team", 3);
    EXPECT_EQ(readBytes(settingsFile()), kSettingsHeader + "Difficulty=2\nTeam=3\nVolume=4\n");
    EXPECT_EQ(log_.errorCount(), 1);
    // Once the lock is ours alone, nobody is writing it any more.
    EXPECT_EQ(entryNames(), std::vector<std::string>{"settings"});
}

// The copy that quits while its last save waits for another copy's lock
// writes it before it goes once the lock is free in time, and says why not
// when it is not.
TEST_F(SettingsFileTest, ASaveLeftAtTheEndIsWrittenBeforeTheGameGoesOrSaidToBeLost) {
    struct Case {
        const char* name;
        bool freedInTime;
        std::chrono::milliseconds lockWait;
    };
    for (const Case c : {Case{"freed in time", true, std::chrono::seconds(2)},
                         Case{"held to the end", false, std::chrono::milliseconds(30)}}) {
        SCOPED_TRACE(c.name);
        fs::remove(settingsFile());
        log_.clear();
        const FileDescriptor other(
            ::open((dir_ / "settings.lock").c_str(), O_RDWR | O_CREAT, 0600));
        ASSERT_EQ(::flock(other.get(), LOCK_EX), 0);
        std::thread freeing;
        {
            SettingsStore store(std::make_unique<FileSettingsBackend>(dir_, c.lockWait), log_);
            store.holdWrites();
            store.saveInBackground();
            store.setInt("Volume", 4);
            store.flush();
            if (c.freedInTime) {
                freeing = std::thread([&] {
                    std::this_thread::sleep_for(std::chrono::milliseconds(200));
                    ::flock(other.get(), LOCK_UN);
                });
            }
        }
        if (freeing.joinable()) freeing.join();
        ::flock(other.get(), LOCK_UN);
        if (c.freedInTime) {
            EXPECT_EQ(readBytes(settingsFile()), kSettingsHeader + "Volume=4\n");
            EXPECT_TRUE(log_.lines().empty());
        } else {
            EXPECT_FALSE(fs::exists(settingsFile()));
            ASSERT_EQ(log_.lines().size(), 1u);
            EXPECT_TRUE(log_.contains("another copy of the game held"));
        }
    }
}

TEST_F(SettingsFileTest, TemporaryFilesOfCopiesThatDiedAreRemovedAtStart) {
    writeBytes(settingsFile(), kSettingsHeader + "A=1\n");
    writeBytes(dir_ / "settings.tmp", "left by an older version");
    writeBytes(dir_ / "settings.tmp-k1ll3d", "half a");
    // Sharing the start of the name is not enough to be removed.
    writeBytes(dir_ / "settings.tmp-notes.txt", "not one of ours");
    SettingsStore store = openStore();
    EXPECT_EQ(store.getInt("A"), 1);
    EXPECT_TRUE(log_.lines().empty());
    EXPECT_EQ(entryNames(), (std::vector<std::string>{"settings", "settings.tmp-notes.txt"}));
}

// A copy killed at any moment of its saves, again and again: the file is
// always one whole state it saved (the three keys of a save agree, and the
// count never goes back), and the next start leaves no temporary file.
TEST_P(SettingsCopiesTest, ACopyKilledAtRandomMomentsLeavesAWholeStateEachTime) {
    constexpr int kKills = 150;
    writeBytes(settingsFile(), kSettingsHeader + "A=0\nB=0\nC=0\nCount=0\n");
    std::mt19937 chance(14);  // the same moments on every run
    std::uniform_int_distribution<int> microseconds(0, 3000);
    int count = 0;
    for (int kill = 0; kill < kKills; ++kill) {
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::alarm(10);
            Log log;
            log.setEcho(false);
            SettingsStore store(std::make_unique<FileSettingsBackend>(dir_), log);
            store.holdWrites();  // each save below writes all four keys together
            saveAsTheCaseSays(store);
            for (int n = store.getInt("Count") + 1;; ++n) {
                for (const char* key : {"A", "B", "C", "Count"}) store.setInt(key, n);
                store.flush();
            }
        }
        // A slow machine may not finish starting a copy within the random
        // moments, so every tenth kill comes only once a new save is on disk:
        // the kills then fall among the saves themselves too.
        if (kill % 10 == 9) waitForASaveAfter(count);
        ::usleep(static_cast<useconds_t>(microseconds(chance)));
        ASSERT_EQ(::kill(pid, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "kill " << kill;

        const SettingsStore store = openStore();
        ASSERT_EQ(log_.errorCount(), 0) << "kill " << kill << ": " << readBytes(settingsFile());
        const std::int32_t now = store.getInt("Count");
        ASSERT_GE(now, count) << "kill " << kill << " went back to an older state";
        for (const char* key : {"A", "B", "C"}) ASSERT_EQ(store.getInt(key), now) << key;
        ASSERT_EQ(entryNames(), std::vector<std::string>{"settings"}) << "kill " << kill;
        count = now;
    }
    EXPECT_GT(count, 0) << "the copies got some saves done";
}

TEST_F(SettingsFileTest, ADirectoryInTheWayIsReportedOnceAndSavesGoOn) {
    fs::create_directory(dir_ / "settings.tmp");
    writeBytes(dir_ / "settings.tmp" / "inside", "x");
    SettingsStore store = openStore();
    for (int volume = 1; volume <= 3; ++volume) store.setInt("Volume", volume);
    EXPECT_EQ(readBytes(settingsFile()), kSettingsHeader + "Volume=3\n");
    EXPECT_EQ(readBytes(dir_ / "settings.tmp" / "inside"), "x");
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(log_.contains("'" + (dir_ / "settings.tmp").string() + "' alone: a directory"));
    EXPECT_EQ(log_.errorCount(), 0);
}

}  // namespace
}  // namespace kr
