// Any bytes as the settings file's text: the store never crashes on them;
// text it cannot read is kept aside whole and the game starts clean; text
// it reads is written back, with a change, and reads back the same.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/core/Log.h"
#include "platform/store/MemorySettingsBackend.h"
#include "platform/store/SettingsStore.h"

namespace {

void require(bool holds, const char* what) {
    if (holds) return;
    std::fprintf(stderr, "settings fuzz: %s\n", what);
    std::abort();
}

kr::SettingsStore storeOver(const std::string& text, kr::MemorySettingsBackend*& backend,
                            kr::Log& log) {
    auto memory = std::make_unique<kr::MemorySettingsBackend>();
    memory->text = text;
    backend = memory.get();
    log.setEcho(false);
    return kr::SettingsStore(std::move(memory), log);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    kr::Log log;
    kr::MemorySettingsBackend* backend = nullptr;
    kr::SettingsStore store = storeOver(text, backend, log);
    if (log.errorCount() > 0) {
        require(backend->keptAside == text, "damaged text was not kept aside whole");
        require(store.values().empty(), "the store did not start clean after damage");
    }
    const auto before = store.values();
    store.setInt("fuzz\n=%key", before.count("fuzz\n=%key") ? 0 : 7);
    require(backend->text.has_value(), "a change was not written");

    kr::Log again;
    kr::MemorySettingsBackend* second = nullptr;
    const kr::SettingsStore reread = storeOver(*backend->text, second, again);
    require(again.errorCount() == 0, "the store's own text did not read back");
    require(reread.values() == store.values(), "what was written read back different");
    return 0;
}
