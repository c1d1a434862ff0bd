#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace shell {

// A tutorial bubble that goes away for good once the player has done what it
// teaches.
class TutorialHint : public engine::Component {
public:
    std::function<bool()> done;

    void Update() override {
        if (done && done()) gameObject().SetActive(false);
    }
};

}  // namespace shell
