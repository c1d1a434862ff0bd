#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "puzzle/LevelRandomization.h"
#include "puzzle/Multicast.h"

namespace puzzle {

class LevelInfo;

// Chooses and places the lot of this load: applies the stored level order to
// the scene's list of lots, then activates the one at the stored position
// under "Level Parent" and announces its number. Every lot is in the scene
// from the start; choosing one only activates it.
class LevelManager : public engine::Component {
public:
    static constexpr const char* kLevelParentName = "Level Parent";
    static engine::Ref<LevelManager> instance;

    engine::Ref<LevelInfo> CurrentLevel;
    std::vector<engine::Ref<LevelInfo>> Levels;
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
    void Place(LevelInfo& level);
};

}  // namespace puzzle
