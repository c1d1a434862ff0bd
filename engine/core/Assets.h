#pragma once

#include <memory>
#include <string>
#include <unordered_map>

namespace engine {

// Shared, named assets (audio clips, sprites, materials) loaded on demand.
// ReleaseUnused drops every asset nothing outside the cache still holds.
class Assets {
public:
    static Assets& Get();

    template <class T, class Make>
    std::shared_ptr<T> GetOrCreate(const std::string& name, Make make) {
        auto& slot = cache_[name];
        if (auto existing = std::static_pointer_cast<T>(slot)) return existing;
        auto created = std::shared_ptr<T>(make());
        slot = created;
        return created;
    }
    bool Contains(const std::string& name) const { return cache_.contains(name); }
    std::size_t count() const { return cache_.size(); }
    // Returns how many were released.
    std::size_t ReleaseUnused();

private:
    std::unordered_map<std::string, std::shared_ptr<void>> cache_;
};

}  // namespace engine
