#include "engine/audio/AudioClip.h"

#include "engine/core/Assets.h"

namespace engine {
namespace {

// Assets are one cache for every kind; the prefix keeps a clip from sharing a
// slot with a sprite of the same name.
constexpr const char* kCachePrefix = "audio:";

}  // namespace

std::shared_ptr<AudioClip> AudioClip::Named(const std::string& name, float lengthSeconds) {
    return Assets::Get().GetOrCreate<AudioClip>(kCachePrefix + name,
                                                [&] { return new AudioClip(name, lengthSeconds); });
}

}  // namespace engine
