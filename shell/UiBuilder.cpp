#include "shell/UiBuilder.h"

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace shell {
namespace {

void Stretch(engine::RectTransform& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
}

}  // namespace

engine::GameObject& UiBuilder::Canvas(const std::string& name) {
    auto& canvas = scene_.CreateObject(name);
    canvas.AddComponent<engine::Canvas>();
    Stretch(canvas.AddComponent<engine::RectTransform>());
    return canvas;
}

engine::GameObject& UiBuilder::Panel(engine::GameObject& parent, const std::string& name, bool active) {
    auto& panel = scene_.CreateObject(name, &parent);
    Stretch(panel.AddComponent<engine::RectTransform>());
    panel.AddComponent<engine::Image>().sprite = "panel";
    panel.SetActive(active);
    return panel;
}

engine::GameObject& UiBuilder::Placed(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size) {
    auto& object = scene_.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

engine::Button& UiBuilder::Button(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size, std::function<void()> onClick) {
    auto& object = Placed(parent, name, position, size);
    object.AddComponent<engine::Image>().sprite = "button";
    auto& button = object.AddComponent<engine::Button>();
    button.AddListener(std::move(onClick));
    return button;
}

engine::Text& UiBuilder::Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                               engine::Vector2 position, engine::Vector2 size) {
    auto& label = Placed(parent, name, position, size).AddComponent<engine::Text>();
    label.text = text;
    return label;
}

engine::Image& UiBuilder::Image(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                engine::Vector2 position, engine::Vector2 size) {
    auto& image = Placed(parent, name, position, size).AddComponent<engine::Image>();
    image.sprite = sprite;
    return image;
}

engine::Slider& UiBuilder::Slider(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size) {
    auto& object = Placed(parent, name, position, size);
    object.AddComponent<engine::Image>().sprite = "slider";
    return object.AddComponent<engine::Slider>();
}

}  // namespace shell
