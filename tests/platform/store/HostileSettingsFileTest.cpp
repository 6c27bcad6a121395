#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <unistd.h>

#include <cstring>
#include <optional>
#include <sstream>

#include "platform/core/Quote.h"
#include "platform/store/ChildProcess.h"
#include "platform/store/SettingsFileFixture.h"

namespace kr {
namespace {

namespace fs = std::filesystem;

const std::string kOneKey = kSettingsHeader + "A=1\n";

// What one copy of the game made of the data directory, from opening the
// store to one save: the keys it loaded and the lines it logged.
struct CopyRun {
    bool finished = false;
    bool couldNotDrop = false;
    std::size_t keys = 0;
    std::vector<std::string> logLines;
};

// Each save sets "Volume" to the next value, ending at 4.
CopyRun runCopy(const fs::path& dir, bool unprivileged, int saves = 1) {
    const ChildRun child = runInChild(unprivileged, [&] {
        Log log;
        log.setEcho(false);
        SettingsStore store(std::make_unique<FileSettingsBackend>(dir), log);
        std::string out = std::to_string(store.values().size()) + "\n";
        for (int volume = 5 - saves; volume <= 4; ++volume) store.setInt("Volume", volume);
        for (const auto& line : log.lines()) out += line.text + "\n";
        return out;
    });
    CopyRun run;
    run.couldNotDrop = child.couldNotDrop;
    run.finished = child.exitedCleanly;
    std::istringstream lines(child.output);
    std::string line;
    if (std::getline(lines, line)) run.keys = std::stoul(line);
    while (std::getline(lines, line)) run.logLines.push_back(line);
    return run;
}

void put(const fs::path& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

// ---------------------------------------------------------------------------
// Hostile things where the settings file should be, each met by a fresh copy
// of the game, as an unprivileged user where the case is about permissions.

enum class Fate {
    Loaded,          // read, and written through where it points
    KeptAside,       // moved aside as it is, and a new file saved in its place
    CopiedAside,     // the file a link leads to copied aside, and written through the link
    WrittenThrough,  // nothing there yet: the file the link names is made
    LinkReplaced,    // a link that leads nowhere a file can be made: a file in its place
    LeftAlone,       // not a byte or a mode bit changed, and nothing saved
};

struct HostileCase {
    const char* name;
    bool (*make)(const fs::path& settings);  // false when it cannot be made here
    Fate fate;
    const char* logged;  // part of the one line logged; empty when nothing is
    bool unprivileged;
};

// Where the link cases' links lead, from the data directory.
constexpr const char* kLinkedFile = "saves/mine";

bool linkToSaves(const fs::path& settings, const std::optional<std::string>& bytes) {
    fs::create_directory(settings.parent_path() / "saves");
    if (bytes) put(settings.parent_path() / kLinkedFile, *bytes);
    return ::symlink(kLinkedFile, settings.c_str()) == 0;
}

void PrintTo(const HostileCase& c, std::ostream* os) {
    *os << c.name;
}

const HostileCase kHostileFiles[] = {
    {"NoReadPermission",
     [](const fs::path& s) {
         put(s, kOneKey);
         return ::chmod(s.c_str(), 0) == 0;
     },
     Fate::LeftAlone, "cannot read", true},
    {"AnotherUsersFile",
     [](const fs::path& s) {
         put(s, kOneKey);
         // Ours is another user's only to a copy that is not us: root's to 65534.
         return ::chmod(s.c_str(), 0600) == 0 && ::geteuid() == 0;
     },
     Fate::LeftAlone, "cannot read", true},
    {"NamedPipe", [](const fs::path& s) { return ::mkfifo(s.c_str(), 0600) == 0; }, Fate::KeptAside,
     "a named pipe, not a file", false},
    {"LinkToDevZero", [](const fs::path& s) { return ::symlink("/dev/zero", s.c_str()) == 0; },
     Fate::KeptAside, "a device, not a file", false},
    {"Socket",
     [](const fs::path& s) {
         sockaddr_un address{};
         address.sun_family = AF_UNIX;
         if (s.string().size() >= sizeof address.sun_path) return false;
         std::strcpy(address.sun_path, s.c_str());
         const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
         const bool bound =
             ::bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
         ::close(fd);
         return bound;
     },
     Fate::KeptAside, "a socket or device, not a file", false},
    {"OverOneMiB",
     [](const fs::path& s) {
         put(s, kSettingsHeader + std::string(FileSettingsBackend::kLargestFile, 'k') + "=0\n");
         return true;
     },
     Fate::KeptAside, "larger than 1 MiB", false},
    {"LinkToAFile", [](const fs::path& s) { return linkToSaves(s, kOneKey); }, Fate::Loaded, "",
     false},
    {"LinkToADamagedFile", [](const fs::path& s) { return linkToSaves(s, "garbage\n"); },
     Fate::CopiedAside, "is damaged (no settings header); kept it as", false},
    {"LinkToANameNotMadeYet", [](const fs::path& s) { return linkToSaves(s, std::nullopt); },
     Fate::WrittenThrough, "", false},
    {"LinkIntoAMissingDirectory",
     [](const fs::path& s) { return ::symlink("gone/mine", s.c_str()) == 0; }, Fate::LinkReplaced,
     "was a link to", false},
};

class HostileFileTest : public SettingsFileTest,
                        public ::testing::WithParamInterface<HostileCase> {};

TEST_P(HostileFileTest, IsReadKeptAsideOrLeftAloneAsItDeserves) {
    const HostileCase& c = GetParam();
    if (!c.make(settingsFile())) GTEST_SKIP() << "cannot make " << c.name << " here";
    // An unprivileged copy may write in the directory, so only the file stops it.
    fs::permissions(dir_, fs::perms::all);
    struct stat before {};
    ASSERT_EQ(::lstat(settingsFile().c_str(), &before), 0);

    const CopyRun run = runCopy(dir_, c.unprivileged);
    if (run.couldNotDrop) {
        GTEST_SKIP() << "cannot become user " << kUnprivilegedId
                     << " here, so no permission error can be met";
    }
    ASSERT_TRUE(run.finished) << "the copy of the game hung or crashed";
    if (*c.logged) {
        ASSERT_EQ(run.logLines.size(), 1u) << testing::PrintToString(run.logLines);
        EXPECT_NE(run.logLines[0].find(c.logged), std::string::npos) << run.logLines[0];
        EXPECT_NE(run.logLines[0].find(settingsFile().string()), std::string::npos);
    } else {
        EXPECT_TRUE(run.logLines.empty()) << testing::PrintToString(run.logLines);
    }

    struct stat after {};
    switch (c.fate) {
        case Fate::Loaded:
            EXPECT_EQ(run.keys, 1u);
            EXPECT_TRUE(fs::is_symlink(settingsFile()));
            EXPECT_EQ(readBytes(settingsFile()), kOneKey + "Volume=4\n");
            EXPECT_TRUE(keptFiles().empty());
            break;
        case Fate::KeptAside:
            EXPECT_EQ(run.keys, 0u);
            ASSERT_EQ(keptFiles().size(), 1u);
            // The very entry that was there, not a copy of what could be read.
            ASSERT_EQ(::lstat(keptFiles()[0].c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(settingsFile())));
            EXPECT_EQ(readBytes(settingsFile()), kSettingsHeader + "Volume=4\n");
            break;
        case Fate::CopiedAside:
            EXPECT_EQ(run.keys, 0u);
            EXPECT_TRUE(fs::is_symlink(settingsFile()));
            EXPECT_EQ(readBytes(dir_ / kLinkedFile), kSettingsHeader + "Volume=4\n");
            ASSERT_EQ(keptFiles().size(), 1u);
            EXPECT_EQ(readBytes(keptFiles()[0]), "garbage\n");
            break;
        case Fate::WrittenThrough:
            EXPECT_EQ(run.keys, 0u);
            EXPECT_TRUE(fs::is_symlink(settingsFile()));
            EXPECT_EQ(readBytes(dir_ / kLinkedFile), kSettingsHeader + "Volume=4\n");
            EXPECT_TRUE(keptFiles().empty());
            break;
        case Fate::LinkReplaced:
            EXPECT_EQ(run.keys, 0u);
            EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(settingsFile())));
            EXPECT_EQ(readBytes(settingsFile()), kSettingsHeader + "Volume=4\n");
            EXPECT_TRUE(keptFiles().empty());
            break;
        case Fate::LeftAlone:
            EXPECT_EQ(run.keys, 0u);
            ASSERT_EQ(::lstat(settingsFile().c_str(), &after), 0);
            EXPECT_EQ(after.st_ino, before.st_ino);
            EXPECT_EQ(after.st_mode, before.st_mode);
            EXPECT_EQ(after.st_size, before.st_size);
            EXPECT_EQ(after.st_mtim.tv_nsec, before.st_mtim.tv_nsec);
            EXPECT_EQ(readBytes(settingsFile()), kOneKey);
            EXPECT_EQ(entryNames(), std::vector<std::string>{"settings"});
            break;
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFileTest, ::testing::ValuesIn(kHostileFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsFileTest, AFileThatBecomesUnreadableDuringASessionIsNeverWrittenOver) {
    fs::permissions(dir_, fs::perms::all);
    const ChildRun run = runInChild(true, [&] {
        Log log;
        log.setEcho(false);
        SettingsStore store(std::make_unique<FileSettingsBackend>(dir_), log);
        store.setInt("Volume", 4);
        // Another program puts a file the game may not read in its place.
        put(dir_ / "elsewhere", kOneKey);
        ::chmod((dir_ / "elsewhere").c_str(), 0);
        ::rename((dir_ / "elsewhere").c_str(), settingsFile().c_str());
        store.setInt("Volume", 5);
        store.setInt("Volume", 6);
        std::string out;
        for (const auto& line : log.lines()) out += line.text + "\n";
        return out;
    });
    if (run.couldNotDrop) GTEST_SKIP() << "cannot become user " << kUnprivilegedId << " here";
    ASSERT_TRUE(run.exitedCleanly);
    EXPECT_EQ(readBytes(settingsFile()), kOneKey);
    EXPECT_EQ(std::count(run.output.begin(), run.output.end(), '\n'), 1) << run.output;
    EXPECT_NE(run.output.find("cannot read it (Permission denied)"), std::string::npos)
        << run.output;
}

// ---------------------------------------------------------------------------
// Lock files the game cannot open, in a data directory it may write. A lock
// file holds no data: it is replaced, the log says so once, and saves go on.

struct LockCase {
    const char* name;
    bool (*make)(const fs::path& lock);  // false when it cannot be made here
    bool unprivileged;
};

void PrintTo(const LockCase& c, std::ostream* os) {
    *os << c.name;
}

const LockCase kUnopenableLocks[] = {
    {"NoPermission",
     [](const fs::path& l) {
         put(l, "");
         return ::chown(l.c_str(), kUnprivilegedId, kUnprivilegedId) == 0 &&
                ::chmod(l.c_str(), 0) == 0;
     },
     true},
    {"RootsAfterARunUnderSudo",
     [](const fs::path& l) {
         put(l, "");
         return ::geteuid() == 0 && ::chmod(l.c_str(), 0600) == 0;
     },
     true},
    {"DanglingLink", [](const fs::path& l) { return ::symlink("gone/lock", l.c_str()) == 0; },
     false},
};

class UnopenableLockTest : public SettingsFileTest,
                           public ::testing::WithParamInterface<LockCase> {};

TEST_P(UnopenableLockTest, IsReplacedOnceAndSavesGoOn) {
    const fs::path lock = dir_ / "settings.lock";
    if (!GetParam().make(lock)) GTEST_SKIP() << "cannot make " << GetParam().name << " here";
    fs::permissions(dir_, fs::perms::all);
    const CopyRun run = runCopy(dir_, GetParam().unprivileged, 3);
    if (run.couldNotDrop) GTEST_SKIP() << "cannot become user " << kUnprivilegedId << " here";
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.logLines.size(), 1u) << testing::PrintToString(run.logLines);
    EXPECT_NE(run.logLines[0].find("replaced " + quote(lock.string()) +
                                   ", a lock file the game could not open"),
              std::string::npos)
        << run.logLines[0];
    EXPECT_EQ(readBytes(settingsFile()), kSettingsHeader + "Volume=4\n");
    EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(lock)));
}

INSTANTIATE_TEST_SUITE_P(Locks, UnopenableLockTest, ::testing::ValuesIn(kUnopenableLocks),
                         [](const auto& info) { return std::string(info.param.name); });

// ---------------------------------------------------------------------------
// Data directories no save can reach. However many saves fail, the player
// hears of it once.

struct UnusableDirectory {
    const char* name;
    fs::path (*make)(const fs::path& dir);  // the data directory to use
    bool unprivileged;
};

void PrintTo(const UnusableDirectory& c, std::ostream* os) {
    *os << c.name;
}

const UnusableDirectory kUnusableDirectories[] = {
    {"AFile",
     [](const fs::path& dir) {
         put(dir / "blocker", "a file where the directory should be");
         return dir / "blocker";
     },
     false},
    {"ProcSelf", [](const fs::path&) { return fs::path("/proc/self"); }, false},
    {"ReadOnly",
     [](const fs::path& dir) {
         fs::create_directory(dir / "read-only");
         fs::permissions(dir / "read-only", fs::perms(0555));
         return dir / "read-only";
     },
     true},
    {"UnderANameWithANewline",
     [](const fs::path& dir) {
         put(dir / "new\nline", "a file where a directory should be");
         return dir / "new\nline" / "data";
     },
     false},
    {"UnderAReadOnlyHome",
     [](const fs::path& dir) {
         fs::create_directory(dir / "home");
         fs::permissions(dir / "home", fs::perms(0555));
         return dir / "home" / ".local" / "share" / "kabaddi-raid";
     },
     true},
};

class UnusableDirectoryTest : public SettingsFileTest,
                              public ::testing::WithParamInterface<UnusableDirectory> {};

TEST_P(UnusableDirectoryTest, ManyFailedSavesAreReportedOnce) {
    const fs::path data = GetParam().make(dir_);
    fs::permissions(dir_, fs::perms(0755));
    const CopyRun run = runCopy(data, GetParam().unprivileged, 5);
    if (run.couldNotDrop) {
        GTEST_SKIP() << "cannot become user " << kUnprivilegedId
                     << " here, so a directory cannot be read-only to the game";
    }
    ASSERT_TRUE(run.finished);
    ASSERT_EQ(run.logLines.size(), 1u) << testing::PrintToString(run.logLines);
    EXPECT_NE(run.logLines[0].find("could not save " + quote((data / "settings").string())),
              std::string::npos)
        << run.logLines[0];
    EXPECT_FALSE(fs::exists(data / "settings"));
}

INSTANTIATE_TEST_SUITE_P(Directories, UnusableDirectoryTest,
                         ::testing::ValuesIn(kUnusableDirectories),
                         [](const auto& info) { return std::string(info.param.name); });

// A file at the size limit, filled by something else than the game: the
// game's saves go on, leaving out what does not fit of what it did not set,
// and the file as it was is kept aside whole, once.
TEST_F(SettingsFileTest, AFileAtTheSizeLimitLoadsAndTheGamesSavesGoOnWithinIt) {
    const std::string key(FileSettingsBackend::kLargestFile - kSettingsHeader.size() - 10, 'k');
    const std::string bytes = kSettingsHeader + "Team=3\n" + key + "=0\n";
    ASSERT_EQ(bytes.size(), FileSettingsBackend::kLargestFile);
    writeBytes(settingsFile(), bytes);
    SettingsStore store = openStore();
    EXPECT_TRUE(store.hasKey(key));
    EXPECT_EQ(log_.errorCount(), 0);

    store.setInt("Volume", 4);
    EXPECT_EQ(readBytes(settingsFile()), kSettingsHeader + "Team=3\nVolume=4\n");
    ASSERT_EQ(keptFiles().size(), 1u);
    EXPECT_EQ(readBytes(keptFiles()[0]), bytes);
    ASSERT_EQ(log_.lines().size(), 1u);
    EXPECT_TRUE(log_.contains("would have grown past 1 MiB; kept it whole as '" +
                              keptFiles()[0].string() + "'"))
        << log_.lines()[0].text;

    store.setInt("Volume", 5);
    EXPECT_EQ(readBytes(settingsFile()), kSettingsHeader + "Team=3\nVolume=5\n");
    EXPECT_EQ(keptFiles().size(), 1u);
    EXPECT_EQ(log_.lines().size(), 1u);
}

}  // namespace
}  // namespace kr
