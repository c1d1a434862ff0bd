#pragma once

#include <array>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "puzzle/LotStars.h"

namespace puzzle {

// The level-complete panel's account of the clear: the swipes made against
// the fewest the lot needs, and the stars they earned.
class LotResult : public engine::Component {
public:
    static constexpr engine::Color kLit{1, 0.82f, 0.2f, 1};
    static constexpr engine::Color kUnlit{1, 1, 1, 0.25f};

    engine::Ref<engine::Text> MovesText;
    std::array<engine::Ref<engine::Image>, LotStars::kMostStars> StarImages;

    void Start() override;
    void OnDestroy() override;
    void Show();
};

}  // namespace puzzle
