/*
 * Runs the program through runForked once for each row of kOutputs, and compares its exit status
 * and standard error with what the row expects. The fixture first makes a fresh directory with a
 * named pipe in it, and here() puts that directory's path into the arguments and the expected
 * message alike. One row is a success, with the sound and the result sharing standard output.
 */
#include "app/Program.h"

#include <gtest/gtest.h>
#include <stdlib.h>
#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "tests/app/ForkedGame.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

// Each output the program writes, sent where it cannot go: a run that
// could not write what it was asked for says why in one line and fails.
struct OutputCase {
    const char* name;
    std::vector<std::string> args;  // after "kabaddi"; @ stands for the test's directory
    std::string out;                // where standard output goes ("" keeps it)
    int status;
    const char* said;  // part of the one line on standard error; "" for none
};

// GoogleTest finds this by the type's namespace and prints the row's name instead of the struct's
// raw bytes.
void PrintTo(const OutputCase& c, std::ostream* os) {
    *os << c.name;
}

// Has to stay above kOutputs, which copies it while being built: objects in one file are
// initialised in order.
const std::vector<std::string> kShortRun = {"--headless", "--autoplay", "--seconds", "1", "--json"};

std::vector<std::string> shortRunWith(std::vector<std::string> more) {
    std::vector<std::string> args = kShortRun;
    args.insert(args.end(), more.begin(), more.end());
    return args;
}

// /dev/full refuses each write as a full disk would. The "new\nfolder" directory is never made, so
// that row fails on opening, and its message must show the newline escaped.
const OutputCase kOutputs[] = {
    {"TheResultToAFullDisk", kShortRun, "/dev/full", 1,
     "kabaddi: cannot write the output: No space left on device"},
    {"TheSoundIntoAPipeNobodyReads", shortRunWith({"--record-audio", "@/pipe"}), "/dev/null", 1,
     "cannot write '@/pipe': a named pipe that no program is reading"},
    {"TheSoundIntoADirectory", shortRunWith({"--record-audio", "@"}), "/dev/null", 1,
     "cannot write '@': Is a directory"},
    {"TheSoundToAFullDisk", shortRunWith({"--record-audio", "/dev/full"}), "/dev/null", 1,
     "cannot write '/dev/full': No space left on device"},
    {"TheSoundUnderANameWithANewline", shortRunWith({"--record-audio", "@/new\nfolder/a.wav"}),
     "/dev/null", 1, "cannot write '@/new\\x0Afolder/a.wav': No such file or directory"},
    {"TheSoundToStandardOutput", shortRunWith({"--record-audio", "/dev/stdout"}), "", 0, ""},
    {"TheScreenshotIntoAPipeNobodyReads",
     {"--screenshot", "@/pipe", "--frames", "1"},
     "/dev/null",
     1,
     "kabaddi: cannot write '@/pipe': a named pipe that no program is reading"},
};

class ProgramOutputTest : public ::testing::TestWithParam<OutputCase> {
protected:
    void SetUp() override {
        std::string pattern = (fs::temp_directory_path() / "kabaddi-outputs-XXXXXX").string();
        // mkdtemp writes the final name over the X's in place, so the path is taken from pattern
        // only afterwards.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir = pattern;
        // Nothing here opens the pipe for reading. An ordinary open for writing would wait for a
        // reader, so a program that did that would hang.
        ASSERT_EQ(::mkfifo((dir / "pipe").c_str(), 0600), 0);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Works on its own copy: "@/pipe" becomes the pipe's full path, and text without an @ comes
    // back as it was.
    std::string here(std::string text) const {
        for (auto at = text.find('@'); at != std::string::npos; at = text.find('@', at + 1))
            text.replace(at, 1, dir.string());
        return text;
    }

    fs::path dir;
};

TEST_P(ProgramOutputTest, WritesItOrSaysWhyInOneLine) {
    const OutputCase& c = GetParam();
    std::vector<std::string> args = {"kabaddi", "--data-dir", (dir / "data").string()};
    for (const std::string& arg : c.args) args.push_back(here(arg));
    // Filled only once args is complete, because growing args could move the strings these
    // pointers refer to.
    std::vector<const char*> argv;
    for (const std::string& arg : args) argv.push_back(arg.c_str());
    ForkOptions fork;
    fork.out = c.out;
    const ForkedRun run = runForked(
        [&] {
            // Lets SDL start its video without a display, for the screenshot row, which has no
            // --headless. It must be set before the program starts SDL; the 1 replaces a value
            // already there.
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            return runProgram(static_cast<int>(argv.size()), argv.data());
        },
        fork);
    // The status means something only if the program ended by itself.
    ASSERT_TRUE(run.exited) << "it hung or crashed: " << run.err;
    EXPECT_EQ(run.status, c.status) << run.err;
    if (*c.said) {
        EXPECT_NE(run.err.find(here(c.said)), std::string::npos) << run.err;
        EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
    } else {
        EXPECT_EQ(run.err, "");
    }
    if (c.out.empty()) {
        // A stream to a pipe: the WAV header, the sound, then the JSON line.
        EXPECT_EQ(run.out.substr(0, 4), "RIFF");
        EXPECT_NE(run.out.find("\"result\""), std::string::npos);
    }
}

// The row's name becomes part of the test's name, so it must be unique and made of letters and
// digits.
INSTANTIATE_TEST_SUITE_P(Outputs, ProgramOutputTest, ::testing::ValuesIn(kOutputs),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kr::test
