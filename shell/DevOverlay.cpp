/*
 * Builds the hidden tools panel and toggles it with F3.
 */
#include "shell/DevOverlay.h"

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Image.h"
#include "shell/UiBuilder.h"

namespace shell {
namespace {

// The readout spans y 30 to 70 in the panel, clear of the tool row's -65 to 5.
constexpr engine::Vector2 kFpsPosition{0, 50};
constexpr engine::Vector2 kFpsSize{260, 40};

}  // namespace

DevOverlay& DevOverlay::Build(UiBuilder& ui, engine::GameObject& canvas, engine::Vector2 position) {
    auto& tools = ui.Group(canvas, "DevTools", {}, {});
    // Sits on the parent group, not on the panel, so hiding the panel doesn't switch off the
    // component that listens for the key.
    auto& overlay = tools.AddComponent<DevOverlay>();
    auto& panel = ui.Image(tools, "DevOverlay", UiTheme::Sprite::kCard, position, kSize);
    overlay.panel = &panel.gameObject();
    overlay.fps = &ui.Label(panel.gameObject(), "FpsTxt", "", kFpsPosition, kFpsSize, UiTheme::kSmallSize);
    panel.gameObject().SetActive(false);
    return overlay;
}

void DevOverlay::Update() {
    if (engine::Input::Get().GetKeyDown(engine::Key::F3) && panel) panel->SetActive(!panel->activeSelf());
}

}  // namespace shell
