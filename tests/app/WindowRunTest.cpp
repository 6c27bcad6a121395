#include "app/WindowRun.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <optional>
#include <sstream>
#include <string>

#include "app/Options.h"

namespace kr::test {
namespace {

namespace fs = std::filesystem;

// Sets an environment variable (or unsets it) until the scope ends.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }

private:
    const char* name_;
    std::optional<std::string> old_;
};

TEST(WindowRun, WithoutADisplayExitsBeforeTouchingTheSavedState) {
    std::string pattern = (fs::temp_directory_path() / "kabaddi-window-XXXXXX").string();
    ASSERT_NE(mkdtemp(pattern.data()), nullptr);
    const fs::path dir = pattern;
    // What SDL settles for when no display can be reached.
    const ScopedEnv driver("SDL_VIDEODRIVER", "offscreen");
    const ScopedEnv display("DISPLAY", nullptr);
    const ScopedEnv wayland("WAYLAND_DISPLAY", nullptr);

    Options options;
    options.dataDir = (dir / "data").string();
    std::ostringstream out, err;
    EXPECT_EQ(runWindow(options, out, err), 1);
    EXPECT_NE(err.str().find("cannot open a window"), std::string::npos) << err.str();
    EXPECT_FALSE(fs::exists(dir / "data"));
    fs::remove_all(dir);
}

}  // namespace
}  // namespace kr::test
