#pragma once

#include <memory>

#include "engine/core/Component.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"

namespace engine {
class RenderTexture;
}

namespace utilities {

// Copies a texture over a render target through a material's shader every
// frame (a full-target blit), so a live picture can be tinted or filtered.
class RenderToImage : public engine::Component {
public:
    std::shared_ptr<engine::RenderTexture> RTex;
    std::shared_ptr<const engine::Texture> tex;
    engine::Material mat;

    void Update() override;
};

}  // namespace utilities
