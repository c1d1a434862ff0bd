#pragma once

#include <functional>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "shell/ControlSelectors.h"

namespace shell {

class UiBuilder;

// The rows a gameplay pause panel shares, off the road: the steering scheme
// ("Control:N"), the gearbox ("change_gear_system:N") and the bus's look
// ("change_blank", "change_decal", "change_wrap", each with its state badge
// and, on the decal and wrap, an ad badge). The scheme and gear selectors are
// filled into the owner's ControlSelectors and always mark what the bus runs
// with; the look row's badges come back in the view.
class PauseControls {
public:
    struct Handlers {
        std::function<void(int scheme)> control;
        std::function<void(int gear)> gear;
    };
    struct Looks {
        std::function<void()> paint;
        std::function<void()> decal;
        std::function<void()> wrap;
    };
    struct View {
        engine::Ref<engine::Image> paintBadge;
        engine::Ref<engine::Image> decalBadge;
        engine::Ref<engine::Image> wrapBadge;
        engine::Ref<engine::GameObject> decalAd;
        engine::Ref<engine::GameObject> wrapAd;
    };

    static View Build(UiBuilder& ui, engine::GameObject& panel, ControlSelectors& selectors, const Handlers& handlers,
                      const Looks& looks);
};

}  // namespace shell
