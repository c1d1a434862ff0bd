#pragma once

#include <stdexcept>
#include <string>

#include "app/ObjectFinder.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace testing_support {

// The loaded scenes' objects as a test reaches them: by a path suffix, as
// scenarios name them. Every game fixture takes these from here, so "active"
// means the same in every test.
class SceneObjects {
protected:
    // Throws when no object or more than one has the path, naming it.
    engine::GameObject& Find(const std::string& path) const {
        const auto found = app::ObjectFinder::Find(path);
        if (!found.object) throw std::runtime_error(found.error);
        return *found.object;
    }
    // Null when no object has the path: for objects a level may not have.
    engine::GameObject* FindIfAny(const std::string& path) const { return app::ObjectFinder::Find(path).object; }
    // The button's click, as a tap would give it; false when it is hidden or not pressable.
    bool Press(const std::string& path) const {
        auto* button = Find(path).GetComponent<engine::Button>();
        if (!button) throw std::runtime_error(path + " is not a button");
        return button->Click();
    }
    // What the player sees: the object and every parent of it are active.
    bool Active(const std::string& path) const { return Find(path).activeInHierarchy(); }
    // The object's own switch, whatever its parents: for what an inactive parent holds.
    bool ActiveSelf(const std::string& path) const { return Find(path).activeSelf(); }
};

}  // namespace testing_support
