#pragma once

#include <memory>
#include <string>

namespace engine {

// A sound, known by name and length. The front-end maps the name to samples;
// the engine needs only the length to know when a clip has finished.
class AudioClip {
public:
    AudioClip(std::string name, float lengthSeconds) : name(std::move(name)), length(lengthSeconds) {}

    std::string name;
    float length;  // seconds

    // The shared clip of that name from the asset cache; the first request fixes its length.
    static std::shared_ptr<AudioClip> Named(const std::string& name, float lengthSeconds);
};

}  // namespace engine
