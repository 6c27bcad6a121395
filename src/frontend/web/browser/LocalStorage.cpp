#include <emscripten.h>

#include <cstdlib>

#include "frontend/web/WebFrontEnd.h"

// The page's half is in js/page.js: values go in and out as bytes, so any
// key text the settings hold survives; a browser that refuses storage makes
// a write fail and a read find nothing.
EM_JS(char*, kr_storage_get, (const char* key, int* length),
      { return Module.krPage.storageGet(key, length); });
EM_JS(int, kr_storage_set, (const char* key, const char* value, int length),
      { return Module.krPage.storageSet(key, value, length); });
EM_JS(void, kr_storage_remove, (const char* key), { Module.krPage.storageRemove(key); });
EM_JS(int, kr_storage_copy, (const char* from, const char* to),
      { return Module.krPage.storageCopy(from, to); });

namespace kr {

namespace {

class LocalStorage : public PageStorage {
public:
    std::optional<std::string> get(const std::string& key) override {
        int length = 0;
        char* bytes = kr_storage_get(key.c_str(), &length);
        if (!bytes) return std::nullopt;
        std::string value(bytes, static_cast<std::size_t>(length));
        std::free(bytes);
        return value;
    }
    bool set(const std::string& key, const std::string& value) override {
        return kr_storage_set(key.c_str(), value.data(), static_cast<int>(value.size())) != 0;
    }
    void remove(const std::string& key) override { kr_storage_remove(key.c_str()); }
    bool copy(const std::string& from, const std::string& to) override {
        return kr_storage_copy(from.c_str(), to.c_str()) != 0;
    }
};

}  // namespace

std::unique_ptr<PageStorage> openLocalStorage() {
    return std::make_unique<LocalStorage>();
}

}  // namespace kr
