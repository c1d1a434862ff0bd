#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace shell {

class UiBuilder;

// The developer's tools of a scene (time-scale buttons, the frame-rate
// readout "FpsTxt", which the scene fills), kept off the player's screen: F3 shows and hides them.
// Scenarios reach the buttons by their names once F3 has shown them.
class DevOverlay : public engine::Component {
public:
    static constexpr engine::Vector2 kPosition{200, 200};
    static constexpr engine::Vector2 kSize{300, 160};
    // The tools' row, below the frame rate and clear of it.
    static constexpr float kToolRow = -30;
    static constexpr float kToolHeight = 70;

    engine::Ref<engine::GameObject> panel;
    engine::Ref<engine::Text> fps;

    // A "DevTools" object under `canvas` with a hidden "DevOverlay" panel to
    // fill, centred at `position` (a place clear of the scene's own controls).
    static DevOverlay& Build(UiBuilder& ui, engine::GameObject& canvas, engine::Vector2 position = kPosition);

    void Update() override;
};

}  // namespace shell
