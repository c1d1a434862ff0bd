#pragma once

#include "engine/core/Component.h"

namespace utilities {

// The placeholder bar where the banner shows; kept across scene loads so it
// never flickers between scenes.
class DummyBannerBar : public engine::Component {
public:
    void Start() override;
};

}  // namespace utilities
