#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "utilities/RenderToImage.h"

namespace menu {

// The garage's flat sample of the look on the platform's bus: each frame it
// gives its copier the texture and colour of that bus's body, as the model
// wears them (a locked look being previewed too), and names the look.
class LookSwatch : public engine::Component {
public:
    static constexpr const char* kPaintName = "Paint";
    static constexpr const char* kDecalName = "Decal";
    static constexpr const char* kWrapName = "Wrap";

    engine::Ref<utilities::RenderToImage> copier;
    engine::Ref<engine::Text> caption;

    void Update() override;
};

}  // namespace menu
