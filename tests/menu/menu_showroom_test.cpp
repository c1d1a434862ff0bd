#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "frontend/AdOverlay.h"
#include "frontend/Screenshot.h"
#include "menu/CarCustom.h"
#include "menu/LookSwatch.h"
#include "tests/menu/MenuFixture.h"
#include "tests/support/TempFolder.h"
#include "utilities/RenderToImage.h"

namespace {

using Rgb = std::array<double, 3>;

constexpr int kCanvasHeight = 720;
constexpr int kEdgeInset = 3;  // pixels of the swatch's edge left out (blended with the card)
constexpr double kChannelSlack = 12;

// The mean colour of a texture's right-side band, in bytes, leaving out the
// shares of its width and height at each edge that the shown rect's inset leaves out.
Rgb BandMean(const engine::Texture& texture, double acrossShare, double upShare) {
    Rgb sum{};
    const int rows = texture.bandHeight();
    const auto y0 = static_cast<int>(rows * upShare), y1 = rows - y0;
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
    if (!loaded) return {};
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    Rgb sum{};
    int count = 0;
    const int top = kCanvasHeight - static_cast<int>(rect.yMax()) + kEdgeInset;
    const int bottom = kCanvasHeight - static_cast<int>(rect.y) - kEdgeInset;
    for (int y = top; y < bottom; ++y)
        for (int x = static_cast<int>(rect.x) + kEdgeInset; x < static_cast<int>(rect.xMax()) - kEdgeInset; ++x) {
            const auto* p = static_cast<const Uint8*>(image->pixels) + y * image->pitch + x * 4;
            for (std::size_t c = 0; c < 3; ++c) sum[c] += p[c];
            ++count;
        }
    SDL_FreeSurface(image);
    for (auto& channel : sum) channel /= count;
    return sum;
}

class MenuShowroomTest : public menu_testing::MenuFixture {
protected:
    testing_support::TempFolder folder{"showroom"};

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
        EXPECT_EQ(swatch.copier->tex, look.texture);
        EXPECT_EQ(swatch.caption->text, look.name);
        const auto file = folder.path() / (std::string(look.name) + ".png");
        std::string error;
        ASSERT_TRUE(frontend::Screenshot::Save(file, frontend::AdOverlay(false), error)) << error;
        const Rgb seen = ShownMean(file, shown);
        const Rgb wanted = BandMean(*look.texture, kEdgeInset / shown.width, kEdgeInset / shown.height);
        for (std::size_t c = 0; c < 3; ++c) EXPECT_NEAR(seen[c], wanted[c], kChannelSlack) << "channel " << c;
    }
}

}  // namespace
