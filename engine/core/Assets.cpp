/*
 * Reaches the current engine's asset cache and evicts entries whose use count is at most 1, the
 * cache's own reference.
 */
#include "engine/core/Assets.h"

#include "engine/core/Engine.h"

namespace engine {

Assets& Assets::Get() { return Engine::Current().assets(); }

std::size_t Assets::ReleaseUnused() {
    return std::erase_if(cache_, [](const auto& entry) { return entry.second.use_count() <= 1; });
}

}  // namespace engine
