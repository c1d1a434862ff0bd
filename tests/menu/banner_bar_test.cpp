/*
 * Follows the banner bar from the first menu through later scene loads and checks that there is
 * one bar throughout, and that it is the same object. The bar is found by its component in the
 * loaded scenes, and its first instance is held by a Ref to compare with later ones.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/AdMediation.h"
#include "engine/ui/RectTransform.h"
#include "menu/BannerBar.h"
#include "menu/MenuManager.h"
#include "tests/support/GameFixture.h"
#include "utilities/DummyBannerBar.h"

namespace {

class BannerBarTest : public testing_support::GameFixture {
protected:
    void TearDown() override { menu::MenuManager::ResetSession(); }

    // Every object of the loaded scenes, kept ones included, that carries the bar.
    static std::vector<engine::GameObject*> Bars() {
        std::vector<engine::GameObject*> bars;
        for (const auto* scene : engine::SceneManager::Get().loadedScenes())
            for (const auto& object : scene->objects())
                if (object->GetComponent<utilities::DummyBannerBar>()) bars.push_back(object.get());
        return bars;
    }
    // The two steps let the requested scene come up before the bars are counted.
    void Load(const char* scene) {
        engine::SceneManager::Get().LoadScene(scene);
        Step(2);
    }
};

TEST_F(BannerBarTest, TheMenuMakesOneBarThatEveryLaterSceneKeeps) {
    RunUntilScene("MainMenu");
    Step(2);
    EXPECT_TRUE(engine::AdMediation::Get().bannerShowing()) << "the menu shows the banner";
    const auto first = Bars();
    ASSERT_EQ(first.size(), 1u);
    // A Ref can be tested for whether its object still lives, which a raw pointer kept across
    // scene loads could not tell.
    const engine::Ref<engine::GameObject> bar(first.front());
    EXPECT_EQ(&bar->scene(), &engine::SceneManager::Get().persistentScene());
    const engine::Rect zone = bar->GetComponent<engine::RectTransform>()->rect();
    EXPECT_EQ(zone.size(), engine::BannerSlot::kBannerSize);
    // With the size already checked, these two maxima fix the rectangle's place completely.
    EXPECT_EQ(zone.xMax(), 1280);
    EXPECT_EQ(zone.yMax(), 720);

    // The menu is entered both from gameplay and straight from itself, the two ways a second bar
    // could appear.
    for (const char* scene : {"GamePlay2", "MainMenu", "MainMenu"}) {
        SCOPED_TRACE(scene);
        Load(scene);
        const auto bars = Bars();
        ASSERT_EQ(bars.size(), 1u);
        EXPECT_TRUE(bar) << "the first bar survived";
        EXPECT_EQ(bars.front(), bar.get());
    }
}

}  // namespace
