#pragma once

#include "engine/core/Component.h"

namespace utilities {

// Keeps its forward axis on the next route point (the first active object
// tagged "checkpoint"); with none left it holds its last direction.
class arrowPointer : public engine::Component {
public:
    static constexpr const char* kTargetTag = "checkpoint";

    void Update() override;
};

}  // namespace utilities
