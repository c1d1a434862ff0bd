#include <gtest/gtest.h>

#include "frontend/Letterbox.h"

namespace {

TEST(Letterbox, WideWindowGetsBarsLeftAndRight) {
    const frontend::Letterbox box({1280, 720}, {1920, 720});
    EXPECT_FLOAT_EQ(box.scale(), 1);
    EXPECT_FLOAT_EQ(box.destination().x, 320);
    EXPECT_FLOAT_EQ(box.destination().y, 0);
}

TEST(Letterbox, MapsWindowPixelsToCanvasPixelsBothWays) {
    const frontend::Letterbox box({720, 1280}, {1280, 720});  // portrait canvas in a landscape window
    const engine::Vector2 topLeft = box.CanvasToWindow({0, 1280});
    EXPECT_FLOAT_EQ(topLeft.y, 0);
    EXPECT_FLOAT_EQ(topLeft.x, (1280 - 720 * 720.0f / 1280) / 2);
    // The window's bottom edge is the canvas's y = 0 (canvas y grows upward).
    const engine::Vector2 bottom = box.WindowToCanvas({640, 720});
    EXPECT_FLOAT_EQ(bottom.x, 360);
    EXPECT_FLOAT_EQ(bottom.y, 0);
    const engine::Vector2 point{100, 900};
    const engine::Vector2 back = box.WindowToCanvas(box.CanvasToWindow(point));
    EXPECT_NEAR(back.x, point.x, 1e-3);
    EXPECT_NEAR(back.y, point.y, 1e-3);
}

}  // namespace
