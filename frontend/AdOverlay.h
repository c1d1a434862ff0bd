#pragma once

#include <vector>

#include <optional>

#include "engine/core/Vector2.h"
#include "engine/sdk/AdKind.h"
#include "engine/ui/Rect.h"

namespace frontend {

class Painter;
class TextPainter;

// The ad stand-in's ads as cards over the game: banners as strips and MRECs
// as boxes at their positions, a full-screen ad as a card with a close
// button. When the window drives the ads (no script deciding), a rewarded ad
// counts down kRewardedSeconds and pays at the end; closing it early ends it
// without reward; an interstitial or app-open card waits for its close button.
class AdOverlay {
public:
    static constexpr double kRewardedSeconds = 5;

    explicit AdOverlay(bool drivesAds) : drivesAds_(drivesAds) {}

    // Real time passes for the countdown; takes charge of a newly shown ad.
    void Step(double realDelta);
    // True when the pointer landed on an ad card (and so not on the game).
    bool PointerDown(engine::Vector2 canvasPoint, engine::Vector2 canvasSize);
    void Draw(Painter& painter, TextPainter& text) const;

    static engine::Rect CloseButton(engine::Vector2 canvasSize);
    // Where the banners and MRECs showing now cover the canvas.
    static std::vector<engine::Rect> ShownZones(engine::Vector2 canvasSize);

private:
    double Remaining() const;

    bool drivesAds_;
    std::optional<engine::AdKind> current_;
    double elapsed_ = 0;
};

}  // namespace frontend
