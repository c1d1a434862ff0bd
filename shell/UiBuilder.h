#pragma once

#include <functional>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Vector2.h"
#include "shell/UiTheme.h"

namespace engine {
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace shell {

// Lays out canvases, panels, buttons, labels and sliders in the game's one
// look (UiTheme). Positions are canvas pixels from the parent's centre;
// panels fill their parent. Every button a player sees gets a caption, an
// icon or both.
class UiBuilder {
public:
    explicit UiBuilder(engine::Scene& scene) : scene_(scene) {}

    engine::GameObject& Canvas(const std::string& name);
    // A full-size panel with the panel frame; `title`, when given, heads it.
    engine::GameObject& Panel(engine::GameObject& parent, const std::string& name, bool active,
                              const std::string& title = {});
    // A full-size dimmed layer that shields what lies beneath, with a card in
    // the middle carrying a title and a message; its controls are its own children.
    engine::GameObject& Popup(engine::GameObject& parent, const std::string& name, const std::string& title,
                              const std::string& message);
    // An invisible rectangle that only groups its children.
    engine::GameObject& Group(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                              engine::Vector2 size);
    // A bare button (its caption or icon added by the caller).
    engine::Button& Button(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                           engine::Vector2 size, std::function<void()> onClick);
    engine::Button& CaptionButton(engine::GameObject& parent, const std::string& name, const std::string& caption,
                                  engine::Vector2 position, engine::Vector2 size, std::function<void()> onClick);
    engine::Button& IconButton(engine::GameObject& parent, const std::string& name, const char* icon,
                               engine::Vector2 position, engine::Vector2 size, std::function<void()> onClick);
    // An icon on the left of a button and its caption beside it.
    engine::Button& IconCaptionButton(engine::GameObject& parent, const std::string& name, const char* icon,
                                      const std::string& caption, engine::Vector2 position, engine::Vector2 size,
                                      std::function<void()> onClick);
    // A caption filling the button ("Caption"), in the theme's button ink.
    engine::Text& Caption(engine::GameObject& button, const std::string& text);
    // A drawn icon ("Icon") centred at `offset`, its side a share of the button's height.
    engine::Image& Icon(engine::GameObject& button, const char* icon, engine::Vector2 offset = {},
                        float share = UiTheme::kIconShare);
    // Centred white text at the body size unless told.
    engine::Text& Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                        engine::Vector2 position, engine::Vector2 size, int fontSize = UiTheme::kBodySize);
    engine::Text& Title(engine::GameObject& panel, const std::string& text);
    // The heading of a row of controls, set against them on its right.
    engine::Text& RowLabel(engine::GameObject& panel, const std::string& name, const std::string& text,
                           engine::Vector2 position, engine::Vector2 size);
    // The player's coins with a coin before them, where panels show them; the label is "CashTxt".
    engine::Text& CoinBalance(engine::GameObject& panel, engine::Vector2 position = UiTheme::kCoinsPosition);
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
