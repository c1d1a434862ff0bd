/*
 * Puts a red warning strip with centred white text over the scenes when the preferences store
 * reports that it loses progress. It builds into the persistent scene, so the strip survives scene
 * loads. Each call that passes the check builds another strip, so call it once per run.
 */
#include "shell/SaveWarning.h"

#include "engine/core/PrefsStore.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "shell/UiBuilder.h"

namespace shell {
namespace {

// Above every scene's own canvases.
constexpr int kSortingOrder = 1000;
constexpr engine::Vector2 kStripPosition{0, -340};
constexpr engine::Vector2 kStripSize{760, 36};
constexpr int kFontSize = 20;
constexpr engine::Color kStripColor{0.55f, 0.08f, 0.08f, 0.85f};

}  // namespace

void SaveWarning::PlaceIfNeeded() {
    if (!engine::PrefsStore::Get().losesProgress()) return;
    UiBuilder ui(engine::SceneManager::Get().persistentScene());
    auto& canvas = ui.Canvas("SaveWarning");
    canvas.GetComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
    auto& strip = ui.Image(canvas, "SaveWarningStrip", "", kStripPosition, kStripSize);
    strip.color = kStripColor;
    // The strip is sorted above other canvases, so it must let presses through to what lies
    // beneath.
    strip.raycastTarget = false;
    auto& label = ui.Label(strip.gameObject(), "SaveWarningText", kText, {0, 0}, kStripSize);
    label.color = engine::Color::white();
    label.fontSize = kFontSize;
    label.alignment = engine::Text::Alignment::MiddleCenter;
}

}  // namespace shell
