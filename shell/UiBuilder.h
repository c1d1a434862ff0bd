#pragma once

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Vector2.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace shell {

// Small helpers the scene builders share to lay out canvases, panels,
// buttons, labels and sliders. Positions are canvas pixels from the parent's
// centre; panels fill their parent.
class UiBuilder {
public:
    explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

    engine::GameObject& Canvas(const std::string& name);
    // A full-size panel with a background image.
    engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, bool active);
    engine::Button& Button(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size, std::function<void()> onClick);
    engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                        engine::Vector2 position, engine::Vector2 size);
    engine::Image& Image(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                         engine::Vector2 position, engine::Vector2 size);
    engine::Slider& Slider(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size);

private:
    engine::GameObject& Placed(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                               engine::Vector2 size);
    engine::Scene& scene_;
};

}  // namespace shell
