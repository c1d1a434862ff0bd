/*
 * Lays ads over the game canvas and turns presses on them into clicks or closings. AdMediation
 * holds which ads are up; this class adds only a clock for the full-screen one. Step notices a
 * change of full-screen ad and runs the clock, PointerDown handles presses, and Draw paints what
 * AdMediation reports. Drawing and hit testing both go through CardOrigin and CloseButton, so a
 * card is pressed where it is seen.
 */
#include "frontend/AdOverlay.h"

#include <cmath>
#include <string>

#include <fmt/format.h>

#include "engine/sdk/AdMediation.h"
#include "frontend/Painter.h"
#include "frontend/TextPainter.h"

namespace frontend {
namespace {

constexpr engine::Vector2 kBannerSize = engine::BannerSlot::kBannerSize;
constexpr engine::Vector2 kMrecSize = engine::BannerSlot::kMrecSize;
constexpr engine::Color kCard{0.96f, 0.96f, 0.98f, 1};
constexpr engine::Color kCardEdge{0.3f, 0.3f, 0.35f, 1};
constexpr engine::Color kInk{0.15f, 0.15f, 0.2f, 1};
constexpr engine::Color kBadge{1, 0.8f, 0.1f, 1};
constexpr engine::Color kScrim{0.05f, 0.05f, 0.1f, 0.96f};
constexpr engine::Color kHero{0.2f, 0.5f, 0.9f, 1};
constexpr engine::Color kWhite{1, 1, 1, 1};
constexpr float kCloseSize = 64;
constexpr float kMargin = 24;
constexpr float kEdge = 2;
constexpr int kSmallText = 20;
constexpr int kTitleText = 48;
constexpr int kBodyText = 28;
constexpr float kBadgeWidth = 44;

using engine::BannerPosition;

// Turns a position number into a column and row of a 3×3 grid. 0 to 2 are the top row, 6 to 8 the
// bottom one, and the middle row is out of order: 3 is the centre, 4 the left, 5 the right. The
// canvas's y runs upwards, so the top row gets the larger y. A 300×100 card on a 1920×1080 canvas
// lands at (810, 490) for 3 and at (0, 490) for 4.
engine::Vector2 CardOrigin(BannerPosition position, engine::Vector2 size, engine::Vector2 canvas) {
    const int p = static_cast<int>(position);
    const int column = p == 3 ? 1 : p < 3 ? p : p < 6 ? (p == 4 ? 0 : 2) : p - 6;
    const int row = p < 3 ? 0 : p < 6 ? 1 : 2;
    const float x = column == 0 ? 0 : column == 1 ? (canvas.x - size.x) / 2 : canvas.x - size.x;
    const float y = row == 0 ? canvas.y - size.y : row == 1 ? (canvas.y - size.y) / 2 : 0;
    return {x, y};
}

void SmallCard(Painter& painter, TextPainter& text, const engine::Rect& r, const std::string& label) {
    // The edge colour fills the whole card first; the smaller fill over it leaves a frame kEdge
    // wide.
    painter.FillRect(r, kCardEdge);
    painter.FillRect({r.x + kEdge, r.y + kEdge, r.width - 2 * kEdge, r.height - 2 * kEdge}, kCard);
    painter.FillRect({r.x + kEdge, r.yMax() - kSmallText - kEdge, kBadgeWidth, kSmallText}, kBadge);
    text.Draw("Ad", {r.x + kEdge, r.yMax() - kSmallText - kEdge, kBadgeWidth, kSmallText}, kInk, kSmallText - 4,
              engine::Text::Alignment::MiddleCenter);
    text.Draw(label, r, kInk, kSmallText, engine::Text::Alignment::MiddleCenter);
}

const char* Title(engine::AdKind kind) {
    switch (kind) {
        case engine::AdKind::Rewarded: return "Rewarded video";
        case engine::AdKind::AppOpen: return "Welcome back";
        default: return "Sponsored";
    }
}

}  // namespace

// Top right corner, kMargin in from both sides: on a 1920×1080 canvas the square starts at (1832,
// 992).
engine::Rect AdOverlay::CloseButton(engine::Vector2 canvasSize) {
    return {canvasSize.x - kCloseSize - kMargin, canvasSize.y - kCloseSize - kMargin, kCloseSize, kCloseSize};
}

std::vector<engine::Rect> AdOverlay::ShownZones(engine::Vector2 canvasSize) {
    const auto& ads = engine::AdMediation::Get();
    std::vector<engine::Rect> zones;
    // Generic over the slot container, so banners and MRECs share the loop and differ only in card
    // size.
    const auto add = [&](const auto& slots, engine::Vector2 size) {
        for (const auto& [unit, slot] : slots) {
            if (!slot.shown) continue;
            const auto o = CardOrigin(slot.position, size, canvasSize);
            zones.push_back({o.x, o.y, size.x, size.y});
        }
    };
    add(ads.banners(), kBannerSize);
    add(ads.mrecs(), kMrecSize);
    return zones;
}

// Stops at zero, however far the clock runs past the end. The length is kRewardedSeconds only for
// a rewarded ad this overlay drives; otherwise it is the mediation's own kAdSeconds.
double AdOverlay::Remaining() const {
    const double length = drivesAds_ && current_ == engine::AdKind::Rewarded ? kRewardedSeconds
                                                                             : engine::AdMediation::kAdSeconds;
    return std::max(0.0, length - elapsed_);
}

void AdOverlay::Step(double realDelta) {
    auto& ads = engine::AdMediation::Get();
    const auto showing = ads.showing();
    // A newly shown or just ended ad only resets the clock; this step's time is not counted
    // against it.
    if (showing != current_) {
        current_ = showing;
        elapsed_ = 0;
        // Hold is set as soon as the ad is noticed, so its outcome waits for the countdown or the
        // close button.
        if (showing && drivesAds_) ads.SetOutcome(engine::AdOutcome::Hold);
        return;
    }
    if (!current_) return;
    elapsed_ += realDelta;
    if (drivesAds_ && current_ == engine::AdKind::Rewarded && Remaining() <= 0) {
        // The outcome is set before FinishShowing, so it is in place when the ad ends. PointerDown
        // keeps the same order.
        ads.SetOutcome(engine::AdOutcome::Reward);
        ads.FinishShowing();
    }
}

bool AdOverlay::PointerDown(engine::Vector2 canvasPoint, engine::Vector2 canvasSize) {
    auto& ads = engine::AdMediation::Get();
    // A full-screen ad takes every press, on its close button or not, so nothing reaches the
    // banners or the game beneath it.
    if (ads.showing()) {
        if (CloseButton(canvasSize).Contains(canvasPoint)) {
            // Closing a rewarded ad by hand gives no reward. Other kinds have no reward to settle
            // and just finish.
            if (ads.showing() == engine::AdKind::Rewarded) ads.SetOutcome(engine::AdOutcome::NoReward);
            ads.FinishShowing();
        }
        return true;
    }
    for (const auto& [unit, slot] : ads.banners()) {
        const auto o = CardOrigin(slot.position, kBannerSize, canvasSize);
        if (!slot.shown || !engine::Rect{o.x, o.y, kBannerSize.x, kBannerSize.y}.Contains(canvasPoint)) continue;
        ads.Click(engine::AdKind::Banner, unit);
        // Returns at the first card hit, so one press counts as one click at most, even where
        // cards overlap. Banners are tried before MRECs.
        return true;
    }
    for (const auto& [unit, slot] : ads.mrecs()) {
        const auto o = CardOrigin(slot.position, kMrecSize, canvasSize);
        if (!slot.shown || !engine::Rect{o.x, o.y, kMrecSize.x, kMrecSize.y}.Contains(canvasPoint)) continue;
        ads.Click(engine::AdKind::Mrec, unit);
        return true;
    }
    return false;
}

void AdOverlay::Draw(Painter& painter, TextPainter& text) const {
    const auto& ads = engine::AdMediation::Get();
    const engine::Vector2 canvas = painter.canvasSize();
    for (const auto& [unit, slot] : ads.banners()) {
        if (!slot.shown) continue;
        const auto o = CardOrigin(slot.position, kBannerSize, canvas);
        SmallCard(painter, text, {o.x, o.y, kBannerSize.x, kBannerSize.y}, "Banner ad");
    }
    for (const auto& [unit, slot] : ads.mrecs()) {
        if (!slot.shown) continue;
        const auto o = CardOrigin(slot.position, kMrecSize, canvas);
        SmallCard(painter, text, {o.x, o.y, kMrecSize.x, kMrecSize.y}, "MREC ad");
    }
    const auto showing = ads.showing();
    if (!showing) return;
    // Painted after the small cards, so the nearly opaque scrim covers them along with the game.
    painter.FillRect({0, 0, canvas.x, canvas.y}, kScrim);
    const engine::Rect hero{canvas.x / 4, canvas.y / 4, canvas.x / 2, canvas.y / 2};
    painter.FillRoundedRect(hero, kMargin, kHero);
    text.Draw(Title(*showing), hero, kWhite, kTitleText, engine::Text::Alignment::MiddleCenter);
    // The strip under the hero card: on a 1080 high canvas it spans y from 24 to 270, where the
    // card begins.
    const engine::Rect below{0, kMargin, canvas.x, canvas.y / 4 - kMargin};
    // Rounding up shows 4 with 3.8 seconds left, and 0 only once the time is out.
    const std::string note = *showing == engine::AdKind::Rewarded
                               ? fmt::format("Reward in {} s", static_cast<int>(std::ceil(Remaining())))
                               : std::string("Tap \u00d7 to close");
    text.Draw(note, below, kWhite, kBodyText, engine::Text::Alignment::MiddleCenter);
    const engine::Rect close = CloseButton(canvas);
    // The circle is only the look; presses are tested against the whole square around it.
    painter.FillCircle(close.center(), close.width / 2, kCard);
    text.Draw("\u00d7", close, kInk, kTitleText, engine::Text::Alignment::MiddleCenter);
}

}  // namespace frontend
