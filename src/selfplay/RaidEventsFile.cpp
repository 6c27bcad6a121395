/*
 * Appends finished raids to a file, one line each, as the scene's raid book reports them. The
 * callback keeps references to the behaviour and its file, so both must outlive the reports.
 */
#include "selfplay/RaidEventsFile.h"

#include "platform/scene/Scene.h"
#include "raid/RaidBook.h"
#include "selfplay/RaidEventLine.h"

namespace kr {

std::optional<RaidEventsFile> RaidEventsFile::open(const std::filesystem::path& path,
                                                   std::string& error) {
    std::optional<OutputFile> file = OutputFile::open(path, error);
    if (!file) return std::nullopt;
    return RaidEventsFile(std::move(*file));
}

void RaidEventsFile::write(const RaidRecord& raid) {
    if (failed_) return;
    const std::string line = raidEventLine(raid) + '\n';
    if (file_.write(line)) {
        whole_ += line.size();
        return;
    }
    failed_ = true;
    // After whole lines of 300 and 310 bytes, a failed third is cut back to 610.
    file_.cutTo(whole_);
}

bool RaidEventsFile::finish(std::string& error) {
    return file_.close(error);
}

void WritesRaidEvents::onBegin() {
    if (auto* book = gameObject().scene().findComponent<RaidBook>())
        book->raidOver.add([this](const RaidRecord& raid) { file_.write(raid); });
}

}  // namespace kr
