/*
 * Keeps the coin total in the store, not in a field, and copies it into the header text whenever
 * OnCoinsChanged is invoked.
 */
#include "puzzle/GameCurrencyHandler.h"

#include <string>

#include "engine/core/PrefsStore.h"
#include "engine/ui/Text.h"
#include "puzzle/GamePlayerPrefKeys.h"
#include "puzzle/UIManager.h"

namespace puzzle {

engine::Ref<GameCurrencyHandler> GameCurrencyHandler::instance;

void GameCurrencyHandler::Awake() {
    instance = this;
    // Subscribed in Awake so that the Invoke in Start already fills the text.
    OnCoinsChanged.Add(*this, [this] { UpdateUI(); });
}

void GameCurrencyHandler::Start() { OnCoinsChanged.Invoke(); }

void GameCurrencyHandler::AddToCoins(int amount) {
    auto& prefs = engine::PrefsStore::Get();
    prefs.SetInt(GamePlayerPrefKeys::Coins, prefs.GetInt(GamePlayerPrefKeys::Coins) + amount);
}

void GameCurrencyHandler::UpdateUI() {
    if (!UI || !UI->CoinText) return;
    UI->CoinText->text = std::to_string(engine::PrefsStore::Get().GetInt(GamePlayerPrefKeys::Coins));
}

}  // namespace puzzle
