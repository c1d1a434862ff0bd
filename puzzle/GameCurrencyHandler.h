#pragma once

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "puzzle/Multicast.h"

namespace puzzle {

class UIManager;

// The coin counter: the game-wide "cash", shown in the coin header.
class GameCurrencyHandler : public engine::Component {
public:
    static engine::Ref<GameCurrencyHandler> instance;

    Multicast<> OnCoinsChanged;
    engine::Ref<UIManager> UI;

    void Awake() override;
    void Start() override;

    // Stores the new total; the text follows at the next OnCoinsChanged.
    void AddToCoins(int amount);
    void UpdateUI();
};

}  // namespace puzzle
