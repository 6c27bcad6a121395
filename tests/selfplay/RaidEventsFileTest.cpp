#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "app/HeadlessRun.h"
#include "platform/core/Quote.h"
#include "selfplay/RaidEventLine.h"
#include "selfplay/RaidEventsFile.h"
#include "tests/app/ForkedGame.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

class RaidEventsFileTest : public ::testing::Test {
protected:
    fs::path dir;
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kabaddi-events-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
    }
    void TearDown() override { fs::remove_all(dir); }

    static std::string read(const fs::path& path) {
        std::ifstream in(path, std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        return text.str();
    }
};

RaidRecord raidWithTouches(int touches) {
    RaidRecord r;
    for (int i = 0; i < touches; ++i) r.touched.push_back(i);
    return r;
}

// A disk that fills up part way through a line: the file keeps the lines
// before it whole, never the start of the one that did not fit, and the
// close says the file is short.
TEST_F(RaidEventsFileTest, AFileThatFillsUpKeepsOnlyWholeLines) {
    const fs::path path = dir / "raids.jsonl";
    const std::string line = raidEventLine(raidWithTouches(1)) + '\n';
    const ForkedRun run = runForked([&] {
        std::signal(SIGXFSZ, SIG_IGN);  // the write fails with EFBIG instead
        const rlimit limit{line.size() * 2 + line.size() / 2, RLIM_INFINITY};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        std::string error;
        auto file = RaidEventsFile::open(path, error);
        if (!file) return 2;
        for (int i = 0; i < 4; ++i) file->write(raidWithTouches(1));
        if (file->finish(error)) return 3;
        std::cerr << error;
        return 0;
    });
    ASSERT_TRUE(run.exited);
    EXPECT_EQ(run.status, 0) << run.err;
    EXPECT_NE(run.err.find("raids.jsonl"), std::string::npos) << run.err;
    EXPECT_EQ(read(path), line + line);
}

// The file named is the person's own: one that cannot be made is said in
// one line and the run fails, before a match is played for nothing.
TEST_F(RaidEventsFileTest, AFileThatCannotBeMadeIsSaidAndTheRunFails) {
    Options options;
    options.headless = true;
    options.autoplay = true;
    options.halfLength = 10;
    options.dataDir = dir.string();
    options.events = (dir / "no such folder" / "raids.jsonl").string();
    std::ostringstream out, err;
    EXPECT_EQ(runHeadless(options, out, err), 1);
    EXPECT_EQ(err.str(),
              "kabaddi: cannot write " + quote(*options.events) + ": No such file or directory\n");
    EXPECT_EQ(out.str(), "") << "no match played";
}

}  // namespace
}  // namespace kr::test
