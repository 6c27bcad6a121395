/*
 * Gives the file tests a directory of their own and the means to plant, read back and list files
 * in it. Stores made here log into the same log_, so error counts add up over the stores of one
 * test. Bytes are read and written without the store, which lets a test check the file's text
 * apart from the code that parses it.
 */
#pragma once

#include <gtest/gtest.h>
#include <stdlib.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/store/FileSettingsBackend.h"
#include "platform/store/SettingsStore.h"

namespace kr {

inline const std::string kSettingsHeader = "kabaddi-raid settings 1\n";

// A real settings file in a fresh temporary directory.
class SettingsFileTest : public ::testing::Test {
protected:
    void SetUp() override {
        std::string pattern =
            (std::filesystem::temp_directory_path() / "kabaddi-settings-XXXXXX").string();
        // mkdtemp replaces the X's in place, so afterwards pattern holds the real name.
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        dir_ = pattern;
        log_.setEcho(false);
    }
    void TearDown() override {
        std::error_code ec;
        // With an error code a failed removal does not throw out of the clean-up.
        std::filesystem::remove_all(dir_, ec);
    }

    SettingsStore openStore() { return openStoreIn(dir_); }
    SettingsStore openStoreIn(const std::filesystem::path& dir) {
        return SettingsStore(std::make_unique<FileSettingsBackend>(dir), log_);
    }

    std::filesystem::path settingsFile() const { return dir_ / "settings"; }

    static void writeBytes(const std::filesystem::path& path, const std::string& bytes) {
        // The stream is a temporary: the file is emptied, written and closed before the next
        // statement opens it.
        std::ofstream(path, std::ios::binary) << bytes;
    }
    static std::string readBytes(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // A missing file reads as an empty string.
        return {std::istreambuf_iterator<char>(in), {}};
    }

    // Every name in the directory but the lock file copies of the game share.
    std::vector<std::string> entryNames() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir_)) {
            const std::string name = entry.path().filename().string();
            if (name != "settings.lock") names.push_back(name);
        }
        // Directory order is unspecified, and tests compare whole lists.
        std::sort(names.begin(), names.end());
        return names;
    }
    std::vector<std::filesystem::path> keptFiles() const {
        std::vector<std::filesystem::path> kept;
        for (const auto& name : entryNames()) {
            if (name.rfind("settings.corrupt-", 0) == 0) kept.push_back(dir_ / name);
        }
        return kept;
    }

    std::filesystem::path dir_;
    Log log_;
};

}  // namespace kr
