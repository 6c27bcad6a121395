#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>

namespace kr {

// The assets the application carries and loads by name at run time:
// object templates (Prefab), materials, clips. Each name holds one asset of
// one kind; adding under a name already held replaces it.
class Resources {
public:
    template <class T>
    void add(std::string name, std::shared_ptr<T> asset) {
        assets_[std::move(name)] = std::shared_ptr<const std::remove_const_t<T>>(std::move(asset));
    }

    // The asset of that name if it is a T; null when there is none, or when
    // what is there is of another kind.
    template <class T>
    std::shared_ptr<const T> load(std::string_view name) const {
        const auto it = assets_.find(name);
        if (it == assets_.end()) return nullptr;
        const auto* asset = std::any_cast<std::shared_ptr<const T>>(&it->second);
        return asset ? *asset : nullptr;
    }

    bool contains(std::string_view name) const { return assets_.find(name) != assets_.end(); }
    void remove(std::string_view name) {
        if (const auto it = assets_.find(name); it != assets_.end()) assets_.erase(it);
    }

private:
    std::map<std::string, std::any, std::less<>> assets_;
};

}  // namespace kr
