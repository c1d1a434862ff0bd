#pragma once

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Scene.h"
#include "parking/ParkingLevel.h"

namespace parking {

// Turns one level's data into its root object "Level<number>", built
// inactive (the controller switches on the chosen one): the lot's ground,
// walls, hurdles, blockers, platforms with their animations, trigger pads and
// the finish bay. Each object stands at its box's centre, so a bus placed at
// a hurdle or at the finish overlaps it.
class ParkingLevelBuilder {
public:
    static constexpr const char* kFinishName = "FinishPoint";
    static constexpr const char* kSpawnName = "SpawnPoint";
    static constexpr const char* kGroundName = "Ground";
    static constexpr float kGroundThickness = 1;
    static constexpr float kGroundMargin = 40;
    static constexpr float kConfettiSeconds = 3;

    // controlsBtn: the HUD's driving controls, which platform triggers hide.
    static engine::GameObject& Build(engine::Scene& scene, const ParkingLevel& level,
                                     const engine::Ref<engine::GameObject>& controlsBtn);
    static std::string RootName(const ParkingLevel& level);

private:
    static engine::GameObject& Box(engine::Scene& scene, engine::GameObject& root, const std::string& name,
                                   const LevelBox& box);
    static void AddGround(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level);
    static void AddWalls(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level);
    static void AddHurdles(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level);
    static void AddBlockers(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level);
    static void AddPlatforms(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level);
    static void AddTriggers(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level,
                            const engine::Ref<engine::GameObject>& controlsBtn);
    static void AddFinish(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level);
    static void AddSpawnPoint(engine::Scene& scene, engine::GameObject& root, const ParkingLevel& level);
};

}  // namespace parking
