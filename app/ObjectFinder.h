#pragma once

#include <string>
#include <string_view>

namespace engine {
class GameObject;
}

namespace app {

// Resolves a scenario's object path: names joined by '/', matched as a suffix
// of full paths in the active scene and the kept objects, preferring objects
// active in the hierarchy. "@tag:NAME" is the first active object with the
// tag, "@player" the active player vehicle.
class ObjectFinder {
public:
    struct Result {
        engine::GameObject* object = nullptr;
        std::string error;  // set when nothing or more than one object matched
        int matches = 0;
    };

    static Result Find(std::string_view path);
};

}  // namespace app
