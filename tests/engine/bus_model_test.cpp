/*
 * Loads the default bus table and checks the looks of its buses: the kind chosen from a spec, the
 * size of the body mesh, and the parts hung under a built bus. The first test works on specs and
 * meshes alone, the second builds the table's first bus into the active scene and finds its parts
 * by name, and the last parses colours without a bus.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusModel.h"
#include "engine/vehicle/BusTable.h"
#include "engine/vehicle/Vehicle.h"

namespace {

using engine::BusModel;

// The pointer leads into `buses`, so the list must outlive it. Null means that no bus has the
// name; if two share it, the first is taken.
const engine::BusSpec* Named(const std::vector<engine::BusSpec>& buses, const std::string& name) {
    for (const auto& bus : buses)
        if (bus.name == name) return &bus;
    return nullptr;
}

TEST(BusModelTest, EachKindOfTheGarageGetsItsOwnBody) {
    std::string error;
    const auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
    ASSERT_TRUE(error.empty()) << error;
    const std::pair<const char*, BusModel::Kind> cases[] = {
        {"Campus Runner", BusModel::Kind::Minibus},     {"City Hopper", BusModel::Kind::CityBus},
        {"Ridgeline Coach", BusModel::Kind::Coach},     {"Sunset Double", BusModel::Kind::DoubleDecker},
        {"Longline Flex", BusModel::Kind::Articulated},
    };
    // Starting from 0, the first body need only have triangles. Each later one is compared with
    // its neighbour in the list alone, so two kinds further apart may share a count.
    std::size_t previous = 0;
    for (const auto& [name, kind] : cases) {
        const auto* bus = Named(buses, name);
        ASSERT_NE(bus, nullptr) << name;
        EXPECT_EQ(BusModel::KindOf(*bus), kind) << name;
        // The body fills the bus's length and height, no more.
        const auto body = BusModel::BodyMesh(*bus);
        // Length is measured from end to end along z, but height is the top alone, so the mesh's y
        // must count from 0 at the bottom of the bus.
        EXPECT_NEAR(body->boundsMax.z - body->boundsMin.z, bus->length, 0.05f) << name;
        EXPECT_NEAR(body->boundsMax.y, bus->height, 0.05f) << name;
        EXPECT_NE(body->triangleCount(), previous) << name << " looks like the kind before it";
        previous = body->triangleCount();
    }
}

TEST(BusModelTest, TheBuiltBusIsPaintedWithLampsOffAndAWheelOnEveryWheel) {
    engine::Engine engine;
    std::string error;
    const auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
    ASSERT_FALSE(buses.empty()) << error;
    auto& scene = engine::SceneManager::Get().GetActiveScene();
    auto& bus = engine::BusFactory::Build(scene, buses.front());
    const auto* body = bus.Find(BusModel::kBodyName)->GetComponent<engine::MeshRenderer>();
    ASSERT_NE(body, nullptr);
    EXPECT_EQ(body->material.color, BusModel::ParseColor(buses.front().bodyColor, engine::Color::black()));
    for (const char* lamp : {BusModel::kBrakeLampsName, BusModel::kLeftIndicatorName, BusModel::kRightIndicatorName}) {
        const auto* part = bus.Find(lamp);
        ASSERT_NE(part, nullptr) << lamp;
        EXPECT_EQ(part->GetComponent<engine::MeshRenderer>()->material.emission, engine::Color::clear()) << lamp;
    }
    const auto* vehicle = bus.GetComponent<engine::Vehicle>();
    for (int i = 0; i < vehicle->wheelCount(); ++i)
        EXPECT_NE(vehicle->wheelObject(i)->Find(BusModel::kWheelModelName), nullptr) << "wheel " << i;
}

TEST(BusModelTest, ColoursParseOnlyFromWellFormedHex) {
    const engine::Color fallback{0.5f, 0.5f, 0.5f, 1};
    EXPECT_EQ(BusModel::ParseColor("#FF0000", fallback), (engine::Color{1, 0, 0, 1}));
    // A missing hash, too few digits, a G and a seventh digit each give the fallback back
    // unchanged. Its grey can't be mistaken for the red parsed above.
    for (const char* bad : {"", "FF0000", "#FF00", "#GG0000", "#FF00000"})
        EXPECT_EQ(BusModel::ParseColor(bad, fallback), fallback) << bad;
}

}  // namespace
