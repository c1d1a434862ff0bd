/*
 * Checks bus liveries by comparing raw pixels, both in the textures painted for each bus in the
 * table and in test drawings on small white canvases. Band cuts one horizontal slice out of a
 * texture, so the sides and the caps can be judged apart. The last test compares texture pointers
 * instead, because a look is shown by handing its texture to the bus's body material.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "engine/render/Texture.h"
#include "engine/vehicle/BusTable.h"
#include "menu/CarCustom.h"
#include "menu/LiveryCanvas.h"
#include "menu/LiveryPainter.h"

namespace {

using engine::Texture;

// Rows lie one after another with four bytes a pixel, so band b starts at byte width * 4 * b *
// bandHeight(). The result is a copy and can outlive the texture.
std::vector<std::uint8_t> Band(const Texture& t, int band) {
    const auto row = static_cast<std::size_t>(t.width * 4);
    const auto begin = t.pixels.begin() + static_cast<long>(row * static_cast<std::size_t>(band * t.bandHeight()));
    return {begin, begin + static_cast<long>(row * static_cast<std::size_t>(t.bandHeight()))};
}

class LiveryTest : public ::testing::Test {
protected:
    // A fatal failure here makes GoogleTest skip the test body, so the tests can count on 15
    // buses.
    void SetUp() override {
        std::string error;
        buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
        ASSERT_EQ(buses.size(), 15u) << error;
    }
    std::vector<engine::BusSpec> buses;
};

// Every bus has its own decal and its own wrap; the decal sits on the sides
// only, over the bus's own paint, while the wrap covers the ends and roof too.
TEST_F(LiveryTest, EveryBusHasItsOwnDecalOnTheSidesAndItsOwnWrapAllOver) {
    // Equal pixel buffers collapse into one entry, so a set as large as the table proves that no
    // two buses share a look.
    std::set<std::vector<std::uint8_t>> decals, wraps;
    for (const auto& bus : buses) {
        SCOPED_TRACE(bus.name);
        const menu::LiveryPainter painter(bus);
        const auto paint = painter.Paint(), decal = painter.Decal(), wrap = painter.Wrap();
        // Band cuts its range without a bounds check, so the buffer sizes have to be right first.
        for (const auto* t : {paint.get(), decal.get(), wrap.get()})
            ASSERT_EQ(t->pixels.size(), static_cast<std::size_t>(t->width * t->height * 4));
        EXPECT_EQ(Band(*decal, Texture::Caps), Band(*paint, Texture::Caps));
        for (const int side : {Texture::RightSide, Texture::LeftSide})
            EXPECT_NE(Band(*decal, side), Band(*paint, side));
        EXPECT_NE(Band(*wrap, Texture::Caps), Band(*paint, Texture::Caps));
        decals.insert(decal->pixels);
        wraps.insert(wrap->pixels);
    }
    EXPECT_EQ(decals.size(), buses.size());
    EXPECT_EQ(wraps.size(), buses.size());
}

// A number reads left to right from both sides: the left side, seen from the
// other way, holds its mirror image, while a shape keeps its place along the bus.
TEST_F(LiveryTest, NumbersAreMirroredOnTheLeftSideAndShapesAreNot) {
    constexpr float kLength = 10, kBottom = 0, kTop = 2;
    // Column x on the right pairs with width - 1 - x on the left: at width 200, 0 goes with 199
    // and 99 with 100.
    const auto mirrored = [](const Texture& t, int x, int row) {
        return t.At(x, Texture::RightSide * t.bandHeight() + row) ==
               t.At(t.width - 1 - x, Texture::LeftSide * t.bandHeight() + row);
    };
    const auto same = [](const Texture& t, int x, int row) {
        return t.At(x, Texture::RightSide * t.bandHeight() + row) == t.At(x, Texture::LeftSide * t.bandHeight() + row);
    };
    Texture number(200, 150, engine::Color::white());
    // The number stands at half the length because the mirrored check reflects about the middle of
    // the band.
    menu::LiveryCanvas(number, kLength, kBottom, kTop).Number("17", kLength / 2, 0.2f, 1.5f, engine::Color::black());
    Texture shape(200, 150, engine::Color::white());
    menu::LiveryCanvas(shape, kLength, kBottom, kTop)
        .Polygon({{1, 0.2f}, {4, 0.2f}, {1, 1.8f}}, engine::Color::black());
    bool numberMirrored = true, numberSame = true, shapeSame = true;
    for (int row = 0; row < number.bandHeight(); ++row)
        for (int x = 0; x < number.width; ++x) {
            numberMirrored = numberMirrored && mirrored(number, x, row);
            numberSame = numberSame && same(number, x, row);
            shapeSame = shapeSame && same(shape, x, row);
        }
    EXPECT_TRUE(numberMirrored);
    EXPECT_FALSE(numberSame) << "\"17\" is not its own mirror image";
    EXPECT_TRUE(shapeSame);
    // Ten units over 200 pixels make 20 pixels a unit, so column 20 is the triangle's edge at x =
    // 1, and column 180, at x = 9, lies well past its tip at x = 4.
    EXPECT_EQ(shape.At(20, 10), engine::Color::black()) << "near the rear, low down";
    EXPECT_EQ(shape.At(180, 10), engine::Color::white());
}

// Looks set in the garage are what the gameplay bus shows: one material per bus.
TEST_F(LiveryTest, ShowingALookChangesTheSharedMaterialOfThatBusOnly) {
    menu::CarCustom custom(buses);
    const auto* first = custom.info(0);
    const auto* second = custom.info(1);
    ASSERT_TRUE(first && second);
    // Valid indices run from 0 to 14; one step outside at either end gives null.
    EXPECT_EQ(custom.info(-1), nullptr);
    EXPECT_EQ(custom.info(15), nullptr);
    EXPECT_EQ(first->car_body_mat->mainTexture, nullptr) << "the table colour until a look is shown";
    custom.Show(0, first->wrap_mat);
    EXPECT_EQ(first->car_body_mat->mainTexture, first->wrap_mat);
    EXPECT_EQ(first->car_body_mat->color, engine::Color::white()) << "the texture carries the colour";
    EXPECT_EQ(second->car_body_mat->mainTexture, nullptr);
}

}  // namespace
