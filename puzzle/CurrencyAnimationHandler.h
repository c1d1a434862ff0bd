#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/Vector3.h"

namespace puzzle {

// The coin fly-in after a claimed reward: a few coins made once at creation
// fly one after another from CoinParent to the coin counter, with a run of
// coin sounds, and the counter's text follows when the last has landed.
// Coin positions are UI positions (anchored, canvas pixels).
class CurrencyAnimationHandler : public engine::Component {
public:
    // Makes one flying coin under the given parent (the scene's coin prefab).
    using Template = std::function<engine::GameObject&(engine::GameObject& parent)>;
    static constexpr float kScatterPixels = 50;
    static constexpr float kFlightSeconds = 1;
    static constexpr float kStagger = 0.04f;
    static constexpr int kSoundsPerCoin = 10;
    static constexpr float kSoundPeriod = 0.1f;
    static engine::Ref<CurrencyAnimationHandler> instance;

    Template CoinTemplate;
    int CoinTotalCreation = 4;
    engine::Ref<engine::GameObject> CoinParent;
    engine::Ref<engine::GameObject> CoinTarget;
    std::vector<engine::Ref<engine::GameObject>> Coins;
    std::vector<engine::Ref<engine::AudioSource>> sound;
    std::shared_ptr<engine::AudioClip> clip;

    void Awake() override;

    void RunGemAnimation(engine::Vector3 startPosition, engine::Vector3 targetPosition, engine::Vector3 startScale,
                         engine::Vector3 endScale);

private:
    void MakeCoins();
    void Fly(engine::GameObject& coin, engine::Vector3 start, engine::Vector3 target, engine::Vector3 startScale,
             engine::Vector3 endScale, float delay);
    engine::Routine DeactivateLater(engine::Ref<engine::GameObject> coin, float seconds);
    engine::Routine CoinSounds();
    engine::Routine RefreshLater(float seconds);
};

}  // namespace puzzle
