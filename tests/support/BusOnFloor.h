#pragma once

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/BoxCollider.h"
#include "engine/vehicle/BusFactory.h"
#include "engine/vehicle/BusTable.h"

namespace testing_support {

// A flat static floor (top at y = 0) and the first bus of the table on it.
inline engine::GameObject& BuildBusOnFloor(engine::Scene& scene, float floorSize) {
    auto& floor = scene.CreateObject("Floor");
    floor.transform().SetPosition({0, -0.5f, 0});
    floor.AddComponent<engine::BoxCollider>().SetSize({floorSize, 1, floorSize});
    std::string error;
    const auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
    if (buses.empty()) throw std::runtime_error("no buses: " + error);
    return engine::BusFactory::Build(scene, buses.front());
}

}  // namespace testing_support
