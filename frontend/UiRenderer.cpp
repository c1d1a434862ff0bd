/*
 * Walks the UI objects in draw order and paints them from the components they carry. Draw sets an
 * object's fade and mask clip on the painter, then DrawObject tries a touch control first and
 * otherwise layers image, raw image and slider or scroll bar, with text on top. The painter's
 * alpha and clip are shared state, so they are set per object and put back afterwards. overWorld_
 * is kept from Draw for HudFrame to read.
 */
#include "frontend/UiRenderer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "engine/ui/UiDrawOrder.h"
#include "engine/vehicle/JoystickControl.h"
#include "engine/vehicle/SteeringWheelControl.h"
#include "engine/vehicle/TouchButton.h"
#include "frontend/Painter.h"
#include "frontend/SpritePainter.h"
#include "frontend/TextPainter.h"

namespace frontend {
namespace {

constexpr float kPressedShade = 0.72f;
constexpr float kPressedDrop = 3;
constexpr engine::Color kDisabledTint{0.55f, 0.55f, 0.55f, 1};
constexpr engine::Color kHeldGlow{1, 1, 1, 0.35f};
constexpr engine::Color kTrack{0.12f, 0.14f, 0.2f, 0.9f};
constexpr engine::Color kTrackFill{0.3f, 0.75f, 1, 1};
constexpr engine::Color kHandle{1, 1, 1, 1};
constexpr engine::Color kWheelRim{0.15f, 0.15f, 0.17f, 0.9f};
constexpr engine::Color kWheelSpoke{0.75f, 0.75f, 0.8f, 0.9f};
constexpr engine::Color kStickBase{1, 1, 1, 0.25f};
constexpr engine::Color kStickKnob{1, 1, 1, 0.8f};
// The rim, knob and handle shares are fractions: the first two of the control's radius, the last
// of the slider bar's thickness.
constexpr float kRimShare = 0.16f;
constexpr int kSpokes = 3;
constexpr float kKnobShare = 0.4f;
constexpr float kHandleShare = 1.3f;
constexpr float kScrollbarThickness = 24;
constexpr float kSliderTrack = 16;

engine::Color Shade(engine::Color c, float by) { return {c.r * by, c.g * by, c.b * by, c.a}; }
engine::Color Multiply(engine::Color a, engine::Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

bool Live(const engine::Component* component) { return component && component->enabled(); }

}  // namespace

void UiRenderer::Draw(const std::vector<engine::Scene*>& scenes, bool overWorld) {
    overWorld_ = overWorld;
    for (const auto* object : order_.Gather(scenes)) {
        const auto* rect = object->GetComponent<engine::RectTransform>();
        if (!rect) continue;
        const auto clip = engine::RectMask::ClipOf(*object);
        // An empty rectangle passed to the painter's Clip stands for no clipping, so a mask that
        // leaves no area must be skipped here or the object would show in full.
        if (clip && (clip->width <= 0 || clip->height <= 0)) continue;
        painter_.SetAlpha(engine::CanvasGroup::EffectiveAlpha(*object));
        painter_.Clip(clip.value_or(engine::Rect{}));
        DrawObject(*object, *rect);
        painter_.Clip({});
    }
    painter_.SetAlpha(1);
    targets_.EndFrame();
}

void UiRenderer::DrawObject(const engine::GameObject& object, const engine::RectTransform& rect) {
    // A touch control replaces the object's image, raw image and value control, but its caption is
    // still drawn.
    if (!DrawTouchControl(object, rect)) {
        DrawImage(object, rect);
        DrawRawImage(object, rect);
        DrawValueControl(object, rect);
    }
    DrawText(object, rect);
}

// Reads the image without a null check, so the caller must have found one first; DrawImage does so
// by testing Live before this.
bool UiRenderer::HudFrame(const engine::GameObject& object, const engine::RectTransform& rect) const {
    const engine::Rect r = rect.rect();
    const engine::Vector2 canvas = painter_.canvasSize();
    const auto* image = object.GetComponent<engine::Image>();
    return overWorld_ && image->sprite == "panel" && !image->raycastTarget && r.x <= 0 && r.y <= 0 &&
           r.xMax() >= canvas.x && r.yMax() >= canvas.y;
}

bool UiRenderer::DrawTouchControl(const engine::GameObject& object, const engine::RectTransform& rect) {
    const engine::Rect r = rect.rect();
    const float radius = std::min(r.width, r.height) / 2;
    if (const auto* wheel = object.GetComponent<engine::SteeringWheelControl>(); Live(wheel)) {
        painter_.Ring(r.center(), radius, radius * kRimShare, kWheelRim);
        for (int i = 0; i < kSpokes; ++i) {
            // With the wheel at 0 the spokes point to 90, 210 and 330 degrees. A positive angle is
            // subtracted and turns them clockwise: at 30 the first spoke points to 60.
            const float a = (90 - wheel->angle() + 120.0f * static_cast<float>(i)) * std::numbers::pi_v<float> / 180;
            painter_.Line(r.center(), {r.center().x + radius * std::cos(a), r.center().y + radius * std::sin(a)},
                          radius * kRimShare / 2, kWheelSpoke);
        }
        painter_.FillCircle(r.center(), radius * kRimShare * 1.5f, kWheelRim);
        return true;
    }
    if (const auto* stick = object.GetComponent<engine::JoystickControl>(); Live(stick)) {
        painter_.FillCircle(r.center(), radius, kStickBase);
        // At a deflection of length 1 the knob's centre sits 0.6 of the radius out. The knob's own
        // radius is the other 0.4, so it just touches the edge of the base.
        const engine::Vector2 knob = r.center() + stick->value() * (radius * (1 - kKnobShare));
        painter_.FillCircle(knob, radius * kKnobShare, kStickKnob);
        return true;
    }
    return false;
}

void UiRenderer::DrawImage(const engine::GameObject& object, const engine::RectTransform& rect) {
    const auto* image = object.GetComponent<engine::Image>();
    // The image of a value control is not painted as a picture; DrawValueControl takes its colour
    // as a tint instead.
    if (!Live(image) || object.GetComponent<engine::ValueControl>() || HudFrame(object, rect)) return;
    engine::Rect r = rect.rect();
    engine::Color tint = image->color;
    if (const auto* button = object.GetComponent<engine::Button>(); Live(button)) {
        // The disabled and pressed looks add up: both multiply the same tint, and Multiply also
        // scales alpha while Shade leaves it alone.
        if (!button->interactable || !engine::CanvasGroup::AllowsInteraction(object))
            tint = Multiply(tint, kDisabledTint);
        if (button->pressed()) {
            tint = Shade(tint, kPressedShade);
            r.y -= kPressedDrop;
        }
    }
    const bool filled = image->type == engine::Image::ImageType::Filled && image->fillAmount() < 1;
    // The fill follows the longer side, from the left or from the bottom. A 200 by 50 image filled
    // to 0.25 shows its left 50 units; the sprite itself is not squeezed, only clipped.
    if (filled) {
        const bool horizontal = r.width >= r.height;
        painter_.Clip(horizontal ? engine::Rect{r.x, r.y, r.width * image->fillAmount(), r.height}
                                 : engine::Rect{r.x, r.y, r.width, r.height * image->fillAmount()});
    }
    // A fill of 0 would make the clip empty, which the painter takes as no clip, so the sprite is
    // left out altogether.
    if (!filled || image->fillAmount() > 0) sprites_.Draw(image->sprite, r, tint);
    if (filled) painter_.Clip({});
    if (const auto* pedal = object.GetComponent<engine::TouchButton>(); Live(pedal) && pedal->held())
        painter_.FillRoundedRect(r, std::min(r.width, r.height) / 4, kHeldGlow);
}

void UiRenderer::DrawRawImage(const engine::GameObject& object, const engine::RectTransform& rect) {
    const auto* raw = object.GetComponent<engine::RawImage>();
    if (!Live(raw) || !raw->texture) return;
    // What is batched goes first: the target may be drawn into before it shows.
    painter_.Flush();
    const engine::Rect& uv = raw->uvRect;
    // Target rows run bottom up, so the picture's top is the rect's top.
    painter_.Texture({targets_.Show(raw->texture), uv.x, uv.yMax(), uv.xMax(), uv.y}, rect.rect(), raw->color);
}

void UiRenderer::DrawValueControl(const engine::GameObject& object, const engine::RectTransform& rect) {
    engine::Rect r = rect.rect();
    // Worked out once for both kinds of control; without a live image, white leaves the track
    // colours as they are.
    const auto tint = [&] {
        const auto* image = object.GetComponent<engine::Image>();
        return Live(image) ? image->color : engine::Color::white();
    }();
    if (const auto* slider = object.GetComponent<engine::Slider>(); Live(slider)) {
        // The bar is a third of the height up to 16: a height of 30 gives 10, a height of 60 gives
        // 16 and a handle radius of 20.8.
        const float bar = std::min(r.height / 3, kSliderTrack);
        const engine::Rect track{r.x, r.center().y - bar / 2, r.width, bar};
        painter_.FillRoundedRect(track, bar / 2, Multiply(kTrack, tint));
        painter_.FillRoundedRect({track.x, track.y, track.width * slider->value(), bar}, bar / 2,
                                 Multiply(kTrackFill, tint));
        painter_.FillCircle({r.x + r.width * slider->value(), r.center().y}, bar * kHandleShare, kHandle);
        return;
    }
    if (const auto* bar = object.GetComponent<engine::Scrollbar>(); Live(bar)) {
        const bool across = bar->direction == engine::Scrollbar::Direction::LeftToRight;
        // A finger-wide bar is drawn as a slim track in its middle.
        const float thickness = std::min(across ? r.height : r.width, kScrollbarThickness);
        r = across ? engine::Rect{r.x, r.center().y - thickness / 2, r.width, thickness}
                   : engine::Rect{r.center().x - thickness / 2, r.y, thickness, r.height};
        painter_.FillRoundedRect(r, thickness / 2, Multiply(kTrack, tint));
        // The handle never gets shorter than a twentieth of the bar, so a 400 unit bar keeps at
        // least 20 units to grab. At size 1 it fills the bar and no travel is left.
        const float length = (across ? r.width : r.height) * std::clamp(bar->size, 0.05f, 1.0f);
        const float travel = (across ? r.width : r.height) - length;
        // The value shares out the free travel, not the whole length: on a 400 unit bar with a
        // handle of 100, value 0.5 puts the handle's start at 150 and so centres it.
        const engine::Rect handle = across ? engine::Rect{r.x + travel * bar->value(), r.y, length, r.height}
                                           : engine::Rect{r.x, r.y + travel * bar->value(), r.width, length};
        painter_.FillRoundedRect(handle, std::min(handle.width, handle.height) / 2, Multiply(kTrackFill, tint));
    }
}

void UiRenderer::DrawText(const engine::GameObject& object, const engine::RectTransform& rect) {
    const auto* text = object.GetComponent<engine::Text>();
    if (!Live(text) || text->text.empty()) return;
    // A popping panel's captions grow with it.
    const int size = static_cast<int>(std::lround(static_cast<float>(text->fontSize) * rect.lossyScale().y));
    // Rounding can reach 0 while a panel is still tiny: font size 20 at scale 0.02 is 0.4 and
    // draws nothing.
    if (size <= 0) return;
    text_.Draw(text->text, rect.rect(), text->color, size, text->alignment);
}

}  // namespace frontend
