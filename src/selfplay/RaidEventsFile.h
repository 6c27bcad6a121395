#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

#include "platform/core/OutputFile.h"
#include "platform/scene/Behaviour.h"
#include "raid/RaidRecord.h"

namespace kr {

// The match's raids, one JSON line each (`raidEventLine`), in the file the
// person running the game named. Every line goes in whole or not at all: a
// write that fails is cut back off a file to the lines before it, and
// nothing more is written after it.
class RaidEventsFile {
public:
    // Nothing and a one-line reason when the file cannot be made.
    static std::optional<RaidEventsFile> open(const std::filesystem::path& path,
                                              std::string& error);
    void write(const RaidRecord& raid);
    // Closes the file; false with a one-line reason if a line is missing.
    bool finish(std::string& error);

private:
    explicit RaidEventsFile(OutputFile file) : file_(std::move(file)) {}
    OutputFile file_;
    std::uint64_t whole_ = 0;  // bytes of the lines written whole
    bool failed_ = false;
};

// Writes each raid of the scene's raid book into the file as it is over.
class WritesRaidEvents : public Behaviour {
public:
    WritesRaidEvents(GameObject& owner, RaidEventsFile& file) : Behaviour(owner), file_(file) {}
    void onBegin() override;

private:
    RaidEventsFile& file_;
};

}  // namespace kr
