/*
 * These tests check that the meshes of a city are shared between builds instead of being made
 * again. LookOf gives the set of meshes for a city, Build puts the objects into the scene, and
 * ExpectBuiltOver compares the two by pointer, so an equal copy of a mesh would fail. One test
 * builds the same city twice, the other changes a copy of it and expects a separate look.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "driving/CityBuilder.h"
#include "driving/CityFile.h"
#include "driving/GamePlay2Scene.h"
#include "engine/physics/MeshCollider.h"
#include "engine/render/MeshRenderer.h"
#include "tests/support/EngineFixture.h"

// The city's meshes are made once per city: every drive builds its objects
// over them, whether the load prepared them ahead or the first build made them.
namespace {

using driving::CityBuilder;
using driving::CityLook;

class CityLookTest : public testing_support::EngineFixture {
protected:
    // The returned pointer shares ownership of the kept holder but points at the city inside it,
    // so the city lives as long as the caller needs it. A failed load throws, because a gtest
    // ASSERT can't be used in a function that returns a value.
    static std::shared_ptr<const driving::CityMap> ShippedCity() {
        std::string error;
        const auto kept = driving::CityFile::Kept(error);
        if (!*kept) throw std::runtime_error(error);
        return {kept, &**kept};
    }

    // The meshes the objects of one built city show and collide with match the look's.
    static void ExpectBuiltOver(const engine::GameObject& root, const CityLook& look) {
        for (std::size_t i = 0; i < look.blocks.size(); ++i) {
            SCOPED_TRACE("block " + std::to_string(i));
            const auto* block = root.Find("Block" + std::to_string(i));
            ASSERT_NE(block, nullptr);
            EXPECT_EQ(block->GetComponent<engine::MeshRenderer>()->shape, look.blocks[i].look);
            EXPECT_EQ(block->Find("Kerb")->GetComponent<engine::MeshCollider>()->mesh(), look.blocks[i].kerb);
            const auto* buildings = block->Find("Buildings");
            // A block may have no Buildings child; the look must then hold a null mesh for it too.
            EXPECT_EQ(buildings ? buildings->GetComponent<engine::MeshCollider>()->mesh() : nullptr,
                      look.blocks[i].buildings);
        }
        for (std::size_t r = 0; r < look.roads.size(); ++r) {
            const auto* road = root.Find("Road" + std::to_string(r));
            EXPECT_EQ(road->GetComponent<engine::MeshRenderer>()->shape, look.roads[r]);
        }
    }
};

TEST_F(CityLookTest, EveryBuildOfTheCityShowsTheMeshesPreparedForIt) {
    driving::GamePlay2Scene::Prepare().wait();
    const auto city = ShippedCity();
    const auto look = CityBuilder::LookOf(city);
    ASSERT_FALSE(look->blocks.empty());
    for (int build = 0; build < 2; ++build) {
        SCOPED_TRACE("build " + std::to_string(build));
        auto& root = CityBuilder::Build(scene(), city);
        ExpectBuiltOver(root, *look);
        scene().Destroy(root);
        // The step lets the destroyed city leave the scene before the second build uses the same
        // object names.
        Step();
    }
    // Asking again through a newly made pointer must still find the same look, even after both
    // built cities are gone.
    EXPECT_EQ(CityBuilder::LookOf(ShippedCity()), look);
}

TEST_F(CityLookTest, AnotherCityGetsALookOfItsOwn) {
    const auto shipped = ShippedCity();
    const auto shippedLook = CityBuilder::LookOf(shipped);
    // A changed copy is a different map object with one block fewer, while the shipped city stays
    // as it was for the comparison.
    auto changed = std::make_shared<driving::CityMap>(*shipped);
    changed->blocks.pop_back();
    const auto look = CityBuilder::LookOf(changed);
    EXPECT_NE(look, shippedLook);
    EXPECT_EQ(look->blocks.size(), shipped->blocks.size() - 1);
    ExpectBuiltOver(CityBuilder::Build(scene(), changed), *look);
}

}  // namespace
