#include "puzzle/GameCurrencyHandler.h"

#include <string>

#include "engine/ui/Text.h"
#include "puzzle/UIManager.h"
#include "shell/Coins.h"

namespace puzzle {

engine::Ref<GameCurrencyHandler> GameCurrencyHandler::instance;

void GameCurrencyHandler::Awake() {
    instance = this;
    OnCoinsChanged.Add(*this, [this] { UpdateUI(); });
}

void GameCurrencyHandler::Start() { OnCoinsChanged.Invoke(); }

void GameCurrencyHandler::AddToCoins(int amount) { shell::Coins::Add(amount); }

void GameCurrencyHandler::UpdateUI() {
    if (!UI || !UI->CoinText) return;
    UI->CoinText->text = std::to_string(shell::Coins::Balance());
}

}  // namespace puzzle
