/*
 * Steps through the store's vehicles, sells those not yet owned and keeps the choice in the
 * preferences. onNext and onPrev pick a neighbour of num, Offer shows it and sets the buttons, and
 * onPurchase pays for the one at num. An owned vehicle becomes currentPlayer as soon as it is
 * offered, another one only once it is bought.
 */
#include "menu/Store_Script.h"

#include "menu/MenuManager.h"
#include "services/Shortcuts.h"
#include "shell/Coins.h"

namespace menu {
namespace {

using services::Prefs;
using services::Show;

void Click() {
    if (MenuManager::instance) MenuManager::instance->BtnClickSound();
}

}  // namespace

engine::Ref<Store_Script> Store_Script::instance;

void Store_Script::Awake() { instance = this; }

// A stored bus past this store's vehicles shows the free one, and stores nothing.
void Store_Script::InitLoad() {
    const int selected = Prefs().GetInt("currentPlayer");
    num = selected >= 0 && selected <= lastVehicle() ? selected : kFreeVehicle;
    ShowVehicle(num);
}

void Store_Script::onNext() {
    Click();
    if (vehicles.empty()) return;
    // With six vehicles 4 goes to 5 and 5 wraps to 0; a num out of range wraps too, so Offer gets
    // a valid index.
    const bool wraps = num < kFreeVehicle || num >= lastVehicle();
    Offer(wraps ? kFreeVehicle : num + 1);
    num = wraps ? kFreeVehicle : num + 1;
}

void Store_Script::onPrev() {
    Click();
    if (vehicles.empty()) return;
    const bool wraps = num <= kFreeVehicle || num > lastVehicle();
    Offer(wraps ? lastVehicle() : num - 1);
    num = wraps ? lastVehicle() : num - 1;
}

void Store_Script::onPurchase() {
    Click();
    if (num <= kFreeVehicle || num > lastVehicle()) return;
    const Vehicle& vehicle = vehicles[num];
    // Paying comes first: if it is refused, no key is stored and the buttons stay as they were.
    if (!shell::Coins::Spend(vehicle.price)) {
        if (MenuManager::instance) Show(MenuManager::instance->notEnoghCoinsPanel, true);
        return;
    }
    Show(buyBtn, false);
    Prefs().SetInt(vehicle.key, 1);
    Show(startBtn, true);
    Prefs().SetInt("currentPlayer", num);
    Show(WatchVideoBtn, false);
}

void Store_Script::ShowVehicle(int target) {
    for (const auto& player : players) Show(player, false);
    if (target < static_cast<int>(players.size())) Show(players[target], true);
}

void Store_Script::Offer(int target) {
    ShowVehicle(target);
    // Vehicle 0 counts as owned before its key is looked at.
    const bool owned = target == kFreeVehicle || Prefs().GetInt(vehicles[target].key) == 1;
    Show(buyBtn, !owned);
    Show(WatchVideoBtn, !owned);
    Show(startBtn, owned);
    if (owned) {
        Prefs().SetInt("currentPlayer", target);
        return;
    }
    if (price) price->text = std::to_string(vehicles[target].price);
}

}  // namespace menu
