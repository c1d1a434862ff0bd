#pragma once

#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/render/Material.h"

namespace engine {
class RenderTexture;
}

namespace utilities {

// Copies a texture over a render target through a material's shader every
// frame (a full-target blit), so a live picture can be tinted or filtered.
class RenderToImage : public engine::Component {
public:
    std::shared_ptr<engine::RenderTexture> RTex;
    std::string tex;  // the source texture asset
    engine::Material mat;

    void Update() override;
};

}  // namespace utilities
