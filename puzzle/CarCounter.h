#pragma once

#include "engine/core/Component.h"

namespace puzzle {

class DelegateEventChannel;

// The exit: a car that reaches it is removed and counted once for the lot.
class CarCounter : public engine::Component {
public:
    DelegateEventChannel* Counter = nullptr;

    void OnTriggerEnter(engine::Collider& other) override;
};

}  // namespace puzzle
