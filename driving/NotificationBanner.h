#pragma once

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"

namespace driving {

// Shows the notification banner while its animator's "show" is set.
class NotificationBanner : public engine::Component {
public:
    static constexpr const char* kShowParameter = "show";

    engine::Ref<engine::GameObject> banner;

    void LateUpdate() override;
};

}  // namespace driving
