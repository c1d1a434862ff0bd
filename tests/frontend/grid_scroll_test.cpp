/*
 * Feeds SDL mouse events through the InputMapper to the parking level grid and reads back how far
 * it has scrolled. Points are given in canvas units, turned into window pixels by the Letterbox,
 * and mapped back on the way in. Drags take several frames, so the speed at release depends on the
 * number of steps and on the pause before letting go. Expected positions are worked out from the
 * distance moved and the grid's overflow.
 */
#include <gtest/gtest.h>

#include <SDL.h>

#include <string>

#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/ui/Scrollbar.h"
#include "frontend/AdOverlay.h"
#include "frontend/InputMapper.h"
#include "frontend/Letterbox.h"
#include "menu/LevelsPanel.h"
#include "tests/menu/MenuFixture.h"

namespace {

constexpr engine::Vector2 kWindow{1280, 720};

// The parking grid under the window's own mouse: presses, drags and the
// wheel arrive as SDL events through the InputMapper.
class GridScrollTest : public menu_testing::MenuFixture {
protected:
    frontend::AdOverlay ads{false};
    // Built from ads, so it has to stay declared after it: members are initialised in order of
    // declaration.
    frontend::InputMapper mapper{game.pointer(), ads};
    frontend::Letterbox box{engine::Canvas::kLandscapeSize, kWindow};

    void SetUp() override {
        MenuFixture::SetUp();
        NoFullScreenAds();
        Menu().SelectParkingMode();
        StepSeconds(1);
    }
    // The value is 1 at the top and falls as later rows come into view.
    float Value() { return menu::LevelsPanel::instance->scrollRect->value(); }
    // The travel is negative when the grid is taller than its window, so the sign is turned. With
    // an overflow of 600, for example, a drag of 150 would take the value from 1 to 0.75.
    float Overflow() {
        const auto travel = Find("LevelPanel/GridWindow").GetComponent<engine::ScrollRect>()->travel;
        return -travel.y;
    }
    engine::Vector2 Centre(const std::string& path) {
        return Find(path).GetComponent<engine::RectTransform>()->center();
    }
    // SDL_Event is a union, so the member that matches the type is the one filled in. The casts
    // drop fractions of a pixel, one reason why drag results are compared with a tolerance.
    void Mouse(Uint32 type, engine::Vector2 canvas) {
        const engine::Vector2 at = box.CanvasToWindow(canvas);
        SDL_Event event{};
        event.type = type;
        if (type == SDL_MOUSEMOTION) {
            event.motion.x = static_cast<Sint32>(at.x);
            event.motion.y = static_cast<Sint32>(at.y);
        } else {
            event.button.button = SDL_BUTTON_LEFT;
            event.button.x = static_cast<Sint32>(at.x);
            event.button.y = static_cast<Sint32>(at.y);
        }
        mapper.Handle(event, box, kWindow);
    }
    // A press at `from`, moved by `by` in `frames` steps a frame apart, held
    // still for `still` frames, then released.
    void DragBy(engine::Vector2 from, engine::Vector2 by, int frames, int still) {
        Mouse(SDL_MOUSEBUTTONDOWN, from);
        for (int i = 1; i <= frames; ++i) {
            // A drag of 150 in 30 frames moves 5 a frame. The last step lands exactly on from +
            // by, where the button is released, so letting go adds no movement.
            Mouse(SDL_MOUSEMOTION, from + by * (static_cast<float>(i) / static_cast<float>(frames)));
            Step();
        }
        Step(still);
        Mouse(SDL_MOUSEBUTTONUP, from + by);
    }
    void Wheel(engine::Vector2 over, int notches) {
        // The motion puts the pointer over the target first, as the wheel event built here holds
        // notches but no position.
        Mouse(SDL_MOUSEMOTION, over);
        SDL_Event event{};
        event.type = SDL_MOUSEWHEEL;
        event.wheel.y = notches;
        mapper.Handle(event, box, kWindow);
    }
};

TEST_F(GridScrollTest, DraggingATileOrTheGapBetweenTilesScrollsTheGridAndStartsNoLevel) {
    // Both centres are read while the grid is at the top. SetValue(1) brings it back there for
    // each case, so the stored points still meet the same tiles.
    const engine::Vector2 first = Centre("SelectLevel:0");
    const engine::Vector2 second = Centre("SelectLevel:1");
    const struct {
        const char* start;
        engine::Vector2 at;
    } cases[] = {{"on the open first level", first}, {"between two tiles", (first + second) * 0.5f}};
    // The expected values divide by the overflow, so a grid that fits its window must stop the
    // test here.
    ASSERT_GT(Overflow(), 0) << "the grid is taller than its window";
    for (const auto& c : cases) {
        SCOPED_TRACE(c.start);
        menu::LevelsPanel::instance->scrollRect->SetValue(1);
        // Held still before it is let go, so it does not glide on.
        DragBy(c.at, {0, 150}, 30, 20);
        EXPECT_NEAR(Value(), 1 - 150 / Overflow(), 0.01f) << "the content follows the finger up";
        StepSeconds(1);
        EXPECT_NEAR(Value(), 1 - 150 / Overflow(), 0.02f);
        EXPECT_TRUE(Active("LevelPanel")) << "no level was started";
        EXPECT_FALSE(Active("LoadingPanel"));
    }
}

TEST_F(GridScrollTest, AFlickGlidesOnAndComesToRest) {
    // Moves 30 a frame for 4 frames and lets go without a pause, so the grid still has speed at
    // release.
    DragBy(Centre("SelectLevel:0"), {0, 120}, 4, 0);
    const float released = Value();
    EXPECT_NEAR(released, 1 - 120 / Overflow(), 0.01f);
    StepSeconds(0.3);
    const float gliding = Value();
    EXPECT_LT(gliding, released) << "it glides on after the finger lifts";
    StepSeconds(3);
    const float rest = Value();
    StepSeconds(0.5);
    EXPECT_LT(rest, gliding);
    EXPECT_FLOAT_EQ(Value(), rest) << "and stops";
}

TEST_F(GridScrollTest, TheWheelScrollsTheGridUnderTheMouse) {
    const engine::Vector2 over = Centre("SelectLevel:5");
    Wheel(over, -2);
    EXPECT_NEAR(Value(), 1 - 2 * engine::ScrollRect::kWheelStep / Overflow(), 1e-4f) << "turned down: later rows";
    Wheel(over, 1);
    EXPECT_NEAR(Value(), 1 - engine::ScrollRect::kWheelStep / Overflow(), 1e-4f) << "turned up: back towards the top";
    // The value stays where the two notches down and one up left it, one step below the top.
    Wheel(Centre("LevelPanel/BackBtnFun"), -1);
    EXPECT_NEAR(Value(), 1 - engine::ScrollRect::kWheelStep / Overflow(), 1e-4f)
        << "not over the grid: nothing scrolls";
}

TEST_F(GridScrollTest, ATapWithoutMovingStillStartsTheLevel) {
    const engine::Vector2 first = Centre("SelectLevel:0");
    Mouse(SDL_MOUSEBUTTONDOWN, first);
    // Half the drag threshold keeps the press a tap.
    Mouse(SDL_MOUSEMOTION, first + engine::Vector2{0, engine::ScrollRect::kDragThreshold / 2});
    Mouse(SDL_MOUSEBUTTONUP, first + engine::Vector2{0, engine::ScrollRect::kDragThreshold / 2});
    EXPECT_TRUE(Active("LoadingPanel"));
    EXPECT_FLOAT_EQ(Value(), 1) << "a finger's wobble is not a scroll";
}

}  // namespace
