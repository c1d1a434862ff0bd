#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace puzzle {

class DelegateEventChannel;

// One lot: how many cars must leave it, how many have, and the celebration
// when the last one does.
class LevelInfo : public engine::Component {
public:
    static constexpr engine::Vector3 kConfettiPosition{1.7f, 64.9f, -26.3f};
    static constexpr float kCompleteDelaySeconds = 1;

    DelegateEventChannel* Couner = nullptr;
    int Total_Cars = 0;
    int Car_Crossed = 0;
    engine::Ref<engine::GameObject> Confettii;
    // Swipes that drove a car in this lot, and the stars they earned when
    // the lot was cleared (the best result is kept in the store).
    int Moves = 0;
    int Stars = 0;
    // Barriers close part of the lot's sides: the opening hint names them.
    bool Walled = false;

    void OnEnable() override;
    void OnDestroy() override;

    void add(int num);

private:
    void KeepResult();
    void Celebrate();
    engine::Routine CompleteLater();
};

}  // namespace puzzle
