/*
 * Shows and hides one strip of text according to whether saving works. Update moves through three
 * states: warning, the short notice that saving is back, and idle. Show creates the strip in the
 * persistent scene the first time it is needed and afterwards reuses it with new words and colour.
 */
#include "shell/SaveWarning.h"

#include "engine/core/GameObject.h"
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
constexpr engine::Color kSavedAgainColor{0.08f, 0.4f, 0.12f, 0.85f};

}  // namespace

void SaveWarning::Update(double seconds, bool othersUnsaved) {
    const auto& prefs = engine::PrefsStore::Get();
    // Tested before the countdown, so a new failure during the good news turns the strip back into
    // the warning at once.
    if (prefs.losesProgress() || prefs.writesFailing() || othersUnsaved) {
        // Only the step into the warning state calls Show; later frames leave the strip alone.
        if (!warning_) Show(kText);
        warning_ = true;
        return;
    }
    if (warning_) {
        warning_ = false;
        savedAgainFor_ = kSavedAgainSeconds;
        Show(kSavedAgainText);
        // Returning here starts the countdown on the next frame, so this frame's length is not
        // taken off the 3 seconds.
        return;
    }
    if (savedAgainFor_ <= 0) return;
    savedAgainFor_ -= seconds;
    if (savedAgainFor_ <= 0 && strip_) strip_->SetActive(false);
}

void SaveWarning::Show(const char* text) {
    if (!strip_) {
        UiBuilder ui(engine::SceneManager::Get().persistentScene());
        auto& canvas = ui.Canvas("SaveWarning");
        canvas.GetComponent<engine::Canvas>()->sortingOrder = kSortingOrder;
        auto& strip = ui.Image(canvas, "SaveWarningStrip", "", kStripPosition, kStripSize);
        strip.raycastTarget = false;
        auto& label = ui.Label(strip.gameObject(), "SaveWarningText", text, {0, 0}, kStripSize);
        label.color = engine::Color::white();
        label.fontSize = kFontSize;
        label.alignment = engine::Text::Alignment::MiddleCenter;
        strip_ = &strip.gameObject();
        label_ = &label;
    }
    strip_->SetActive(true);
    // This compares pointers, not letters, so the warning must be passed as kText itself to get
    // its colour.
    strip_->GetComponent<engine::Image>()->color = text == kText ? kStripColor : kSavedAgainColor;
    label_->text = text;
}

}  // namespace shell
