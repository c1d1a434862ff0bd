/*
 * Checks that a collider's tag decides its tint in the draw list, following the hints installed at
 * that moment. A test installs hints first, creates box colliders with different tags, and then
 * compares the tints that DrawList::Gather gives them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/GameHints.h"
#include "engine/core/FrontEndHints.h"
#include "engine/physics/BoxCollider.h"
#include "frontend/DrawList.h"
#include "tests/support/EngineFixture.h"

namespace {

// A bare collider (nothing drawn for it) is painted as a hazard when it
// wears the tag the game names at start-up; the front-end has no name of its own.
class DrawListHazardTest : public testing_support::EngineFixture {
protected:
    // Copied while the fixture is built, before a test body installs its own hints, which are
    // shared through static calls and would otherwise reach later tests.
    engine::FrontEndHints kept = engine::FrontEndHints::Current();

    ~DrawListHazardTest() override { engine::FrontEndHints::Install(kept); }

    const engine::Collider& Box(const std::string& tag) {
        auto& object = Create("Box " + tag);
        object.tag = tag;
        auto& box = object.AddComponent<engine::BoxCollider>();
        box.SetSize({1, 1, 1});
        return box;
    }
    // Gathers afresh and finds the item by the collider's address. If none matches, a non-fatal
    // failure is recorded and a default colour returned, so the comparison still runs.
    engine::Color TintOf(const engine::Collider& collider) {
        frontend::DrawList list;
        std::vector<frontend::DrawItem> items;
        list.Gather(engine::SceneManager::Get().loadedScenes(), items);
        for (const auto& item : items)
            if (item.source == &collider) return item.tint;
        ADD_FAILURE() << collider.gameObject().name() << " is not drawn";
        return {};
    }
};

TEST_F(DrawListHazardTest, OnlyTheNamedTagIsAHazard) {
    // With Spikes named instead, Hurdle has to look like a plain wall.
    engine::FrontEndHints::Install({{}, "Spikes", 0});
    const auto& wall = Box("Untagged");
    const auto& spikes = Box("Spikes");
    const auto& hurdle = Box("Hurdle");
    EXPECT_NE(TintOf(spikes), TintOf(wall));
    EXPECT_EQ(TintOf(hurdle), TintOf(wall));
}

TEST_F(DrawListHazardTest, TheGameNamesItsHurdles) {
    app::InstallFrontEndHints();
    const auto& wall = Box("Untagged");
    const auto& hurdle = Box("Hurdle");
    EXPECT_NE(TintOf(hurdle), TintOf(wall));
}

}  // namespace
