/*
 * Checks the garage's showroom by what is drawn and by how the animators change. One test saves a
 * frame and compares the swatch's mean colour with the texture the bus wears. The others follow
 * the gate on the platform: a body tagged as the player that enters it moves every garage bus's
 * animator from state 0 to 1. The buses keep their state between steps, so tests reset it before
 * the arrival they want to observe.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Animator.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/vehicle/BusModel.h"
#include "frontend/AdOverlay.h"
#include "frontend/Screenshot.h"
#include "menu/CarCustom.h"
#include "menu/LookSwatch.h"
#include "menu/PlatformArrival.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/TempFolder.h"
#include "utilities/RenderToImage.h"
#include "utilities/seconanimation.h"

namespace {

using Rgb = std::array<double, 3>;

// Used to turn canvas heights, counted from the bottom, into image rows, counted from the top.
// This holds only while a saved frame has one pixel per canvas unit.
constexpr int kCanvasHeight = 720;
constexpr int kEdgeInset = 3;  // pixels of the swatch's edge left out (blended with the card)
// The largest difference allowed between two channel means, on the 0 to 255 scale.
constexpr double kChannelSlack = 12;

// The mean colour of a texture's right-side band, in bytes, leaving out the
// shares of its width and height at each edge that the shown rect's inset leaves out.
Rgb BandMean(const engine::Texture& texture, double acrossShare, double upShare) {
    Rgb sum{};
    // Only the first bandHeight() rows of the pixel data belong to the band, so the shares of the
    // height are taken from that and not from the whole texture.
    const int rows = texture.bandHeight();
    const auto y0 = static_cast<int>(rows * upShare), y1 = rows - y0;
    // The same number of columns goes from both sides: a width of 200 and a share of 0.05 leave
    // columns 10 to 189. Shares must stay below one half, or no pixels remain to divide by.
    const auto x0 = static_cast<int>(texture.width * acrossShare), x1 = texture.width - x0;
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x) {
            const auto* p = &texture.pixels[static_cast<std::size_t>((y * texture.width + x) * 4)];
            for (std::size_t c = 0; c < 3; ++c) sum[c] += p[c];
        }
    for (auto& channel : sum) channel /= static_cast<double>((y1 - y0) * (x1 - x0));
    return sum;
}

// The mean colour of a canvas rect (bottom-left origin) in a saved frame.
Rgb ShownMean(const std::filesystem::path& file, const engine::Rect& rect) {
    SDL_Surface* loaded = IMG_Load(file.string().c_str());
    // A file that cannot be loaded gives a mean of zero in each channel.
    if (!loaded) return {};
    // RGBA32 fixes the bytes in memory as red, green, blue, alpha whatever the file's format or
    // the machine's byte order, which the pixel reads below rely on. The conversion returns a new
    // surface, so the loaded one can be freed at once.
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Rgb sum{};
    int count = 0;
    // The rect's upper edge becomes the smaller row number. A rect from y 100 to 150 covers rows
    // 573 up to 617: 720 - 150 + 3 and 720 - 100 - 3.
    const int top = kCanvasHeight - static_cast<int>(rect.yMax()) + kEdgeInset;
    const int bottom = kCanvasHeight - static_cast<int>(rect.y) - kEdgeInset;
    for (int y = top; y < bottom; ++y)
        for (int x = static_cast<int>(rect.x) + kEdgeInset; x < static_cast<int>(rect.xMax()) - kEdgeInset; ++x) {
            // Rows are stepped by pitch because a surface may pad them beyond four bytes per
            // pixel.
            const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
            for (std::size_t c = 0; c < 3; ++c) sum[c] += p[c];
            ++count;
        }
    SDL_FreeSurface(image);
    // The rect must be more than twice kEdgeInset wide and high, or no pixel was counted.
    for (auto& channel : sum) channel /= count;
    return sum;
}

class MenuShowroomTest : public menu_testing::MenuFixture {
protected:
    testing_support::TempFolder folder{"showroom"};

    // Every bus of the garage back at its first state.
    void ResetStates() {
        for (const auto& car : Menu().carInfo) car.carModel->GetComponent<engine::Animator>()->SetInteger("state", 0);
    }
    // Lists one state per bus in carInfo order, so comparing with a vector of equal values checks
    // the whole garage and not just the bus on show.
    std::vector<int> States() {
        std::vector<int> states;
        for (const auto& car : Menu().carInfo)
            states.push_back(car.carModel->GetComponent<engine::Animator>()->GetInteger("state"));
        return states;
    }

    // Ads are turned off before the garage opens so that none covers it. The second of stepping
    // lets the shown bus drive on, which can already change the states; a test that needs them at
    // 0 resets them afterwards.
    void OpenGarage() {
        NoFullScreenAds();
        Menu().OnGarageBtnClick();
        StepSeconds(1);
    }
};

TEST_F(MenuShowroomTest, TheLookSwatchShowsTheSideOfTheLookTheBusWears) {
    OpenGarage();
    const auto& swatch = *Find("StorePanel/LookSwatch").GetComponent<menu::LookSwatch>();
    const engine::Rect shown = Find("StorePanel/LookSwatch/LookPreview").GetComponent<engine::RectTransform>()->rect();
    const menu::Carinfo& info = *menu::CarCustom::Get().info(menu::MenuManager::currentItemIndex);
    // Pairs each look's button with the texture it should put on the swatch and the caption it
    // should show.
    const struct {
        const char* button;
        std::shared_ptr<const engine::Texture> texture;
        const char* name;
    } looks[] = {{"car_decal_set", info.Decal_mat, menu::LookSwatch::kDecalName},
                 {"car_wrap_set", info.wrap_mat, menu::LookSwatch::kWrapName},
                 {"car_blank_set", info.blank_mat, menu::LookSwatch::kPaintName}};
    for (const auto& look : looks) {
        SCOPED_TRACE(look.name);
        ASSERT_TRUE(Press(std::string("StorePanel/LooksPanel/") + look.button));
        Step(2);
        // Compares pointers: the swatch must show the very texture the look uses, not one with
        // equal pixels.
        EXPECT_EQ(swatch.copier->tex, look.texture);
        EXPECT_EQ(swatch.caption->text, look.name);
        const auto file = folder.path() / (std::string(look.name) + ".png");
        std::string error;
        ASSERT_TRUE(frontend::Screenshot::Save(file, frontend::AdOverlay(false), error)) << error;
        const Rgb seen = ShownMean(file, shown);
        // Turns the 3 pixel inset into shares of the shown rect so that both means cover the same
        // part of the picture. On a rect 60 wide the share is 0.05, and the texture loses that
        // much at each side whatever its own size.
        const Rgb wanted = BandMean(*look.texture, kEdgeInset / shown.width, kEdgeInset / shown.height);
        for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], wanted[c], kChannelSlack) << "channel " << c;
    }
}

TEST_F(MenuShowroomTest, TheShownBusRollsOnAndAtTheMiddleEveryGarageBusTakesItsSecondState) {
    NoFullScreenAds();
    // Reset before the garage opens, so the zeros checked at 0.3 s show that the bus has not
    // reached the gate yet.
    ResetStates();
    Menu().OnGarageBtnClick();
    StepSeconds(0.3);
    auto& model = *Menu().carInfo[static_cast<std::size_t>(menu::MenuManager::currentItemIndex)].carModel;
    ASSERT_TRUE(model.activeSelf());
    const auto& arrival = *model.GetComponent<menu::PlatformArrival>();
    const auto& animator = *model.GetComponent<engine::Animator>();
    EXPECT_EQ(model.tag, utilities::seconanimation::kPlayerTag);
    EXPECT_EQ(animator.currentClip(), menu::PlatformArrival::kRollClip);
    // The bus comes from lower z towards its rest position, so a gap of more than 1 means it is
    // still on its way.
    EXPECT_LT(model.transform().localPosition().z, arrival.rest.z - 1) << "still rolling on";
    EXPECT_NE(model.Find(engine::BusModel::kWheelModelName)->transform().localEulerAngles().x, 0)
        << "on turning wheels";
    EXPECT_EQ(States(), std::vector<int>(Menu().carInfo.size(), 0)) << "before it reaches the middle";

    // The settle shows as the body pitching nose down, then back to level.
    const auto& body = model.Find(engine::BusModel::kBodyName)->transform();
    float deepest = 0;
    for (int frame = 0; frame < 60; ++frame) {
        Step();
        // A small pitch the other way reads as an angle near 360, so 358 counts as 0 and not as a
        // deep dip. Only the nose-down half of the circle can raise the maximum.
        deepest = std::max(deepest, body.localEulerAngles().x < 180 ? body.localEulerAngles().x : 0.0f);
    }
    EXPECT_EQ(States(), std::vector<int>(Menu().carInfo.size(), 1)) << "every bus of the garage";
    EXPECT_EQ(animator.currentClip(), menu::PlatformArrival::kSettleClip);
    EXPECT_GT(deepest, 2);
    EXPECT_NEAR(body.localEulerAngles().x, 0, 1e-3f);
    EXPECT_NEAR((model.transform().localPosition() - arrival.rest).Length(), 0, 1e-4f);
}

TEST_F(MenuShowroomTest, OnlyTheBusOpensThePlatformsGate) {
    OpenGarage();
    // The shown bus may already have passed the gate while the garage opened, which would leave
    // the states at 1 before the cart is tried.
    ResetStates();
    auto& cart = engine::SceneManager::Get().GetActiveScene().CreateObject("Cart");
    cart.transform().SetPosition(Find("PlatformGate").transform().position());
    cart.AddComponent<engine::BoxCollider>();
    cart.AddComponent<engine::Rigidbody>().SetKinematic(true);
    Step(5);
    EXPECT_EQ(States(), std::vector<int>(Menu().carInfo.size(), 0)) << "an untagged body drove in";
    cart.tag = utilities::seconanimation::kPlayerTag;
    // The cart was already inside when it got its tag. Moving it out, stepping, and moving it back
    // gives the gate a fresh entry by a tagged body.
    cart.transform().Translate({0, 0, -5});
    Step(2);
    cart.transform().Translate({0, 0, 5});
    Step(2);
    EXPECT_EQ(States(), std::vector<int>(Menu().carInfo.size(), 1)) << "and anything tagged Player does";
}

}  // namespace
