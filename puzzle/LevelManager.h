#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/LazyRef.h"
#include "engine/core/Ref.h"
#include "puzzle/LevelRandomization.h"
#include "puzzle/Multicast.h"

namespace puzzle {

class LevelInfo;

// Chooses and places the lot of this load: applies the stored level order to
// the scene's list of lots, then builds and activates the one at the stored
// position under "Level Parent", named by its number (its place in the
// scene's own order), and announces the level number. The lots not played
// are never built.
class LevelManager : public engine::Component {
public:
    static constexpr const char* kLevelParentName = "Level Parent";
    static engine::Ref<LevelManager> instance;

    engine::Ref<LevelInfo> CurrentLevel;
    // Built when first reached for (see ParkingJamScene).
    std::vector<engine::LazyRef<LevelInfo>> Levels;
    engine::Ref<engine::GameObject> LevelParent;
    bool TestLevel = false;
    int levelnumber = 1;
    bool allowLevelsRandomizationOrderAfterAllLevelsPlayed = true;
    Multicast<int> levelCreateFuncEvent;

    void Awake() override;
    void Start() override;

    void LevelStart();
    void LevelsArrayReshuffle();

private:
    // Reorders Levels by the stored order; a damaged order is logged and the
    // scene's own order is played and stored instead.
    void ApplyStoredOrder();
    // Throws unless the first n entries name each lot once.
    static void CheckOrder(const LevelRandomization& record, int n);
    // The lots in the scene's own order, as they were before any reordering.
    const std::vector<engine::LazyRef<LevelInfo>>& SceneOrder();
    // A lot's number: its place in the scene's own order.
    int NumberOf(const engine::LazyRef<LevelInfo>& level);
    void Place(LevelInfo& level, int number);

    std::vector<engine::LazyRef<LevelInfo>> sceneOrder_;
};

}  // namespace puzzle
