#pragma once

#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/vehicle/BusSpec.h"

namespace menu {

// Paints a bus's three looks as textures of its body: the paint in the
// bus's body colour with a darker skirt; the decal, the graphic the bus
// table names for it (a route number, a crest, paw prints…) on both sides
// over the paint; the wrap, the pattern the table names (a chequer, waves,
// a starfield…) over the whole body. Colours come from the bus's own paints
// and stripe, so no two buses look alike. A name the painter does not know
// gets one of its designs by the name's letters.
class LiveryPainter {
public:
    static constexpr int kWidth = 512;
    static constexpr int kBandHeight = 128;

    explicit LiveryPainter(const engine::BusSpec& bus);

    std::shared_ptr<const engine::Texture> Paint() const;
    std::shared_ptr<const engine::Texture> Decal() const;
    std::shared_ptr<const engine::Texture> Wrap() const;

private:
    const engine::BusSpec& bus_;
};

}  // namespace menu
