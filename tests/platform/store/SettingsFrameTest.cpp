// The frame loop's use of the store: what a frame changes reaches the file
// in one write, asked for at the frame's end and done beside the frames
// that follow.

#include <fcntl.h>
#include <sys/file.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <utility>

#include "platform/Engine.h"
#include "platform/core/FileDescriptor.h"
#include "platform/scene/Behaviour.h"
#include "platform/scene/Scene.h"
#include "platform/store/SettingsFileFixture.h"

namespace kr {
namespace {

// The real file backend, counting the saves that wrote the file.
class CountingBackend : public SettingsBackend {
public:
    CountingBackend(std::filesystem::path dir, int& writes, std::atomic<int>& begun)
        : file_(std::move(dir)), writes_(writes), begun_(begun) {}
    StoredSettings read() override { return file_.read(); }
    SettingsUpdate update(const Decision& decide) override {
        ++begun_;
        return file_.update([&](const StoredSettings& now) {
            SettingsChange change = decide(now);
            if (change.text) ++writes_;
            return change;
        });
    }
    std::string describe() const override { return file_.describe(); }

private:
    FileSettingsBackend file_;
    int& writes_;
    std::atomic<int>& begun_;  // saves begun, before the lock
};

// Runs what a test gives it at each step.
class Steps : public Behaviour {
public:
    using Behaviour::Behaviour;
    std::function<void()> begin, update, lateUpdate, destroyed;
    void onBegin() override { run(begin); }
    void onUpdate() override { run(update); }
    void onLateUpdate() override { run(lateUpdate); }
    void onDestroyed() override { run(destroyed); }

private:
    // Calling an empty std::function throws, so steps a test left unset are skipped.
    static void run(const std::function<void()>& step) {
        if (step) step();
    }
};

class SettingsFrameTest : public SettingsFileTest {
protected:
    void start(const std::function<void(Steps&)>& wire) {
        EngineOptions options;
        options.echoLog = false;
        options.settingsBackend = std::make_unique<CountingBackend>(dir_, writes_, begun_);
        engine_ = std::make_unique<Engine>(std::move(options));
        engine_->scenes().registerScene(0, "Start", [&, wire](Scene& scene) {
            for (int i = 0; i < 5; ++i)
                scene.services().settings().setInt("Built " + std::to_string(i), i);
            wire(scene.createObject("Steps").addComponent<Steps>());
        });
        engine_->scenes().loadNow(0);
    }
    void set(const std::string& key, int value) { engine_->settings().setInt(key, value); }
    // A frame, and the save it asked for done.
    void frame() {
        engine_->frame(1.0f / 60);
        engine_->settings().waitForSaves();
    }
    // The lock as another copy of the game holds it, stopped mid-save.
    FileDescriptor holdTheLock() const {
        FileDescriptor other(::open((dir_ / "settings.lock").c_str(), O_RDWR));
        if (::flock(other.get(), LOCK_EX) != 0) return FileDescriptor();
        return other;
    }
    // Waits up to 10 s for `done`, which the writer thread brings about.
    static void waitUntil(const std::function<bool()>& done) {
        for (int ms = 0; ms < 10000 && !done(); ++ms)
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    std::string fileHolds(const std::string& key) {
        const std::string text = readBytes(settingsFile());
        const auto at = text.find("\n" + key + "=");
        if (at == std::string::npos) return "nothing";
        const auto from = at + key.size() + 2;
        return text.substr(from, text.find('\n', from) - from);
    }

    int writes_ = 0;
    std::atomic<int> begun_ = 0;
    std::unique_ptr<Engine> engine_;
};

TEST_F(SettingsFrameTest, AFirstStartWritesTheFileOnce) {
    start([&](Steps& s) {
        s.begin = [&] {
            set("Begun", 1);
            set("Volume", 7);
        };
        s.update = [&] { set("Updated", 1); };
    });
    EXPECT_EQ(writes_, 0) << "the scene's set-up waits for the first frame";
    EXPECT_FALSE(std::filesystem::exists(settingsFile()));
    frame();
    EXPECT_EQ(writes_, 1);
    EXPECT_EQ(fileHolds("Built 4"), "4");
    EXPECT_EQ(fileHolds("Volume"), "7");
    EXPECT_EQ(fileHolds("Updated"), "1");
}

TEST_F(SettingsFrameTest, AFramesChangesAreWrittenTogetherAtItsEnd) {
    int number = 0;
    std::string seenInLateUpdate;
    start([&](Steps& s) {
        s.update = [&] {
            if (number == 2) set("Score", 10), set("Raids", 3);
        };
        s.lateUpdate = [&] {
            if (number != 2) return;
            set("Score", 12);
            seenInLateUpdate = fileHolds("Score");
        };
    });
    for (number = 1; number <= 3; ++number) frame();
    EXPECT_EQ(seenInLateUpdate, "nothing") << "nothing is written before the frame ends";
    EXPECT_EQ(writes_, 2) << "the first frame's, then the second's; the third changed nothing";
    EXPECT_EQ(fileHolds("Score"), "12");
    EXPECT_EQ(fileHolds("Raids"), "3");
    EXPECT_EQ(entryNames(), std::vector<std::string>{"settings"});
}

// Another copy of the game holds the lock (one stopped mid-save): frames go
// on without waiting for it, and a frame's changes land once it is free.
TEST_F(SettingsFrameTest, AFrameNeverWaitsForAnotherCopysLock) {
    start([](Steps&) {});
    frame();
    const FileDescriptor other = holdTheLock();
    ASSERT_TRUE(other.valid());
    set("Score", 7);
    for (int i = 0; i < 5; ++i) engine_->frame(1.0f / 60);
    EXPECT_EQ(fileHolds("Score"), "nothing");
    EXPECT_EQ(engine_->log().errorCount(), 0)
        << "the save waits beside the frames; it has not failed";

    ASSERT_EQ(::flock(other.get(), LOCK_UN), 0);
    engine_->settings().waitForSaves();
    EXPECT_EQ(fileHolds("Score"), "7");
    EXPECT_EQ(engine_->log().errorCount(), 0);
}

// A key set, set again and set back while its saves are under way (the
// match's half: 0 at the set-up, 1 at half time, 0 when the player quits):
// the last value is what stays, though the first save, of the same value,
// reports done only after the second has stored the other.
TEST_F(SettingsFrameTest, AKeySetBackWhileItsSavesAreUnderWayEndsAsItWasLastSet) {
    start([](Steps&) {});
    frame();
    const FileDescriptor other = holdTheLock();
    ASSERT_TRUE(other.valid());
    set("Half", 0);
    const int begun = begun_ + 1;
    engine_->frame(1.0f / 60);  // its save waits for the lock
    waitUntil([&] { return begun_ >= begun; });
    set("Half", 1);
    engine_->frame(1.0f / 60);  // this one waits behind it
    ASSERT_EQ(::flock(other.get(), LOCK_UN), 0);
    waitUntil([&] { return fileHolds("Half") == "1"; });
    ASSERT_EQ(fileHolds("Half"), "1");

    set("Half", 0);
    frame();
    EXPECT_EQ(fileHolds("Half"), "0");
    EXPECT_EQ(engine_->log().errorCount(), 0);
}

TEST_F(SettingsFrameTest, WhatTheLastStepsChangeIsWrittenWhenTheEngineGoes) {
    start([](Steps& s) { s.destroyed = [&s] { s.settings().setInt("Closed", 1); }; });
    frame();
    engine_.reset();
    EXPECT_EQ(writes_, 2);
    EXPECT_EQ(fileHolds("Closed"), "1");
}

}  // namespace
}  // namespace kr
