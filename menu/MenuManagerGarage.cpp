/*
 * Runs the garage: browsing the bus table, buying a bus, storing the chosen one and moving the
 * thumbnail strip. currentItemIndex is the bus on show, while the stored "currentPlayer" is the
 * bus to play, and the two differ while a locked bus is on show. Ownership is kept in the store
 * and mirrored into isUnlocked by OpenGarage, which has to run before browsing and buying can rely
 * on that flag. A browsing press hides the old model, moves the index, starts the delayed redraw
 * and reveal, and then stores the new bus if it is owned.
 */
#include <string>

#include <fmt/format.h>

#include "menu/Customization.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"
#include "services/Shortcuts.h"
#include "shell/Coins.h"

namespace menu {
namespace {

using services::Prefs;

// The thumbnail strip's arithmetic is laid out for fifteen buses.
constexpr float kStripBuses = 15;
constexpr float kStripNextStep = 0.07f;
constexpr float kStripPrevStep = -0.071428575f;  // -1/14
constexpr float kStripNextLimit = 0.99f;
constexpr float kStripStart = 0;
constexpr float kStripEnd = 1;
constexpr float kStripSecondBus = 0.1f;
constexpr float kStripBus13 = 0.9f;
constexpr float kStripBus14 = 0.95f;
constexpr int kSecondBus = 1;
constexpr int kBus13 = 13;
constexpr int kBus14 = 14;
constexpr float kSettleSeconds = 0.2f;
constexpr float kSecondBusSeconds = 0.1f;
constexpr float kModelRevealSeconds = 0.2f;
constexpr double kCaptionsDelay = 0.001;
constexpr double kButtonsDelay = 0.01;

std::string CarKey(int index) { return "Car " + std::to_string(index); }

// Read from the store, so it holds before the garage was first opened too.
bool Owned(const Cars& car, int index) { return car.price == 0 || Prefs().GetInt(CarKey(index)) != 0; }

void SetCaption(const Cars& car, const char* caption) {
    if (car.detailsTabTxt) car.detailsTabTxt->text = caption;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetFill(const engine::Ref<engine::Image>& bar, float value) {
    if (bar) bar->SetFillAmount(value);
}

}  // namespace

// Null when the index is outside the table, so callers test it unless they have just put the index
// in range. The pointer leads into carInfo itself, so setting isUnlocked through it changes the
// table.
Cars* MenuManager::CurrentCar() {
    if (currentItemIndex < 0 || currentItemIndex >= static_cast<int>(carInfo.size())) return nullptr;
    return &carInfo[currentItemIndex];
}

void MenuManager::OnGarageBtnClick() {
    BtnClickSound();
    OpenGarage();
}

void MenuManager::OpenGarage() {
    HidePanels();
    SetActive(StorePanel, true);
    for (int i = 0; i < static_cast<int>(carInfo.size()); ++i) {
        auto& car = carInfo[i];
        // Owned already accepts a price of 0. Writing the key as well keeps the bus owned if it is
        // given a price later.
        if (car.price == 0) Prefs().SetInt(CarKey(i), 1);
        car.isUnlocked = Owned(car, i);
        SetActive(car.lockImg, !car.isUnlocked);
    }
    ActiveCarModel();
    StartRoutine(UpdateShopUI());
    // ActiveCarModel has already stored an owned bus, so current_pos reads this very index. A
    // locked bus is not stored, so its place comes from the index instead: bus 6 gives 6 / 15 =
    // 0.4.
    const auto* car = CurrentCar();
    if (car && car->isUnlocked) {
        current_pos();
        return;
    }
    SetStrip(static_cast<float>(currentItemIndex) / kStripBuses);
}

// Out of a current bus past the table, next goes to the first bus and
// previous to the last.
void MenuManager::ChangeNext() {
    if (carInfo.empty()) return;
    BtnClickSound();
    // Has to come before the index moves, because it hides whichever model the index points to.
    HideCurrentModel();
    const int count = static_cast<int>(carInfo.size());
    // With fifteen buses, 3 goes to 4, while 14 and -1 both go to 0.
    currentItemIndex = currentItemIndex < 0 || currentItemIndex >= count - 1 ? 0 : currentItemIndex + 1;
    const float strip = car_thumbnail ? car_thumbnail->value() : kStripStart;
    if (strip < kStripNextLimit) {
        const float moved = strip + kStripNextStep;
        // Fourteen steps from 0 bring the strip to about 0.98, still under the limit. The next
        // press wraps the index to 0 and would move the strip to 1.05, so it returns to the start
        // instead.
        SetStrip(moved > kStripEnd && currentItemIndex == 0 ? kStripStart : moved);
    } else {
        SetStrip(kStripStart);
        SetStripLater("StripToStart", kStripStart, kSettleSeconds);
    }
    StartRoutine(UpdateShopUI());
    StartRoutine(CarModel(kModelRevealSeconds));
    // No null test is needed: the table is not empty and the index was just put in range.
    if (CurrentCar()->isUnlocked) SelectCar();
}

void MenuManager::ChangePrev() {
    if (carInfo.empty()) return;
    BtnClickSound();
    HideCurrentModel();
    const int count = static_cast<int>(carInfo.size());
    // An index equal to the count needs no case of its own, since subtracting one already gives
    // the last bus.
    currentItemIndex = currentItemIndex <= 0 || currentItemIndex > count ? count - 1 : currentItemIndex - 1;
    const float strip = car_thumbnail ? car_thumbnail->value() : kStripStart;
    // Fifteen buses have fourteen gaps, so fourteen steps of 1/14 lead from the end back to the
    // start. A strip already at the start jumps to the end.
    SetStrip(strip > kStripStart ? strip + kStripPrevStep : kStripEnd);
    StartRoutine(UpdateShopUI());
    StartRoutine(CarModel(kModelRevealSeconds));
    if (CurrentCar()->isUnlocked) SelectCar();
}

void MenuManager::CarButtonThumbnails(int x) {
    BtnClickSound();
    if (x == currentItemIndex || x < 0 || x >= static_cast<int>(carInfo.size())) return;
    HideCurrentModel();
    currentItemIndex = x;
    current_pos();
    StartRoutine(CarModel(kModelRevealSeconds));
    StartRoutine(UpdateShopUI());
    if (CurrentCar()->isUnlocked) SelectCar();
}

// An owned bus is never paid for again, even when a second press lands
// before the buy button has gone.
void MenuManager::BuyAnItem() {
    BtnClickSound();
    auto* car = CurrentCar();
    if (!car || car->isUnlocked) return;
    // Nothing is unlocked until the coins have been taken. A refused payment leaves both the key
    // and the flag as they were.
    if (!shell::Coins::Spend(car->price)) {
        SetActive(notEnoghCoinsPanel, true);
        return;
    }
    Prefs().SetInt(CarKey(currentItemIndex), 1);
    car->isUnlocked = true;
    StartRoutine(UpdateShopUI());
    SelectCar();
}

void MenuManager::AskToBuy() {
    auto* car = CurrentCar();
    if (!car || car->isUnlocked) return;
    const int balance = shell::Coins::Balance();
    // Too few coins skips the confirmation: BuyAnItem plays the click and its refused payment
    // opens the panel. With 500 coins and a price of 300, the message below says 200 will be left.
    if (balance < car->price) return BuyAnItem();
    BtnClickSound();
    if (buyConfirmMessage)
        buyConfirmMessage->text = fmt::format("Buy this bus for {} coins?\nYou will have {} coins left.", car->price,
                                              balance - car->price);
    SetActive(buyConfirmPanel, true);
}

void MenuManager::FreeCarAd() {
    // Set before the ad is shown, because the reward row for a free bus pays only while this flag
    // is up.
    freeCarAd = true;
    services::AdsManager::Instance->ShowRewardedVideoAd();
}

// Only owned buses of the table are ever stored: the gameplay scenes index
// their bus lists with it, and a locked one would leave the garage without
// START. PLAY after browsing to a locked bus keeps the last owned one.
void MenuManager::SelectCar() {
    const auto* car = CurrentCar();
    if (car && Owned(*car, currentItemIndex)) Prefs().SetInt("currentPlayer", currentItemIndex);
}

// Unlocks the bus on show without taking coins. OnFreeCarReward uses it to finish its work.
void MenuManager::UpdateUI() {
    auto* car = CurrentCar();
    if (!car) return;
    Prefs().SetInt(CarKey(currentItemIndex), 1);
    car->isUnlocked = true;
    StartRoutine(UpdateShopUI());
    SelectCar();
}

void MenuManager::ActiveCarModel() {
    // Hides every model, not just the current one, so a single bus is up after the delayed reveal.
    for (const auto& car : carInfo) SetActive(car.carModel, false);
    StartRoutine(CarModel(kModelRevealSeconds));
    const auto* car = CurrentCar();
    if (car && car->isUnlocked) SelectCar();
}

// Reads the current bus when it resumes, so after quick presses the last one wins.
engine::Routine MenuManager::CarModel(float t) {
    co_await engine::WaitSeconds{t};
    if (const auto* car = CurrentCar()) SetActive(car->carModel, true);
    if (auto* customization = Customization::instace.get()) customization->check_car_state();
}

engine::Routine MenuManager::UpdateShopUI() {
    co_await engine::WaitSeconds{kCaptionsDelay};
    for (int i = 0; i < static_cast<int>(carInfo.size()); ++i) {
        // Each caption goes back to SELECT first, which clears the old SELECTED or LOCKED. After
        // the second wait only the current bus gets its own caption.
        SetCaption(carInfo[i], "SELECT");
        if (carInfo[i].button_sprite)
            carInfo[i].button_sprite->sprite = i == currentItemIndex ? selected_car : not_selected_car;
    }
    co_await engine::WaitSeconds{kButtonsDelay};
    // Looked up after the last wait, so the buttons, price and bars follow the bus on show now,
    // not the one from when the routine began.
    const auto* car = CurrentCar();
    const bool owned = car && car->isUnlocked;
    SetActive(startBtn, owned);
    SetActive(watchVideoBtn, car && !owned);
    SetActive(buyBtn, car && !owned);
    if (!car) co_return;
    SetActive(car->lockImg, !owned);
    if (owned) {
        SetCaption(*car, "SELECTED");
    } else {
        if (carPrice) carPrice->text = std::to_string(car->price);
        SetCaption(*car, "LOCKED");
    }
    specs_value();
}

void MenuManager::specs_value() {
    const auto* car = CurrentCar();
    if (!car) return;
    SetFill(power, car->power);
    SetFill(handling, car->handling);
    SetFill(grip, car->grip);
}

// Follows the stored selection, not the bus on show.
void MenuManager::current_pos() {
    // Only 0, 1, 13 and 14 move the strip here. For another stored bus, such as 6, it stays where
    // it is.
    const int selected = Prefs().GetInt("currentPlayer");
    if (selected == 0) {
        SetStrip(kStripStart);
        SetStripLater("StripToStart", kStripStart, kSettleSeconds);
        return;
    }
    if (selected >= kSecondBus && currentItemIndex == 0) return;
    if (selected == kBus13) SetStrip(kStripBus13);
    if (selected == kBus14) SetStrip(kStripBus14);
    // The strip is set at once and again after 0.2 seconds. Bus 13 stays at 0.9, while bus 14 goes
    // from 0.95 to 1.
    if (selected == kBus13 || selected == kBus14)
        Invoke(
            "SettleStripOnLastBuses", [this] { SettleStripOnLastBuses(); }, kSettleSeconds);
    if (selected == kSecondBus) SetStripLater("StripToSecondBus", kStripSecondBus, kSecondBusSeconds);
}

void MenuManager::SettleStripOnLastBuses() {
    // Reads the stored selection again when the delay ends, so a choice made in between counts.
    SetStrip(Prefs().GetInt("currentPlayer") == kBus13 ? kStripBus13 : kStripEnd);
}

void MenuManager::HideCurrentModel() {
    if (const auto* car = CurrentCar()) SetActive(car->carModel, false);
}

void MenuManager::SetStrip(float value) {
    if (car_thumbnail) car_thumbnail->SetValue(value);
}

void MenuManager::SetStripLater(const std::string& name, float value, float delaySeconds) {
    // The value is captured by copy, since the parameter is gone by the time the delayed call
    // runs.
    Invoke(
        name, [this, value] { SetStrip(value); }, delaySeconds);
}

}  // namespace menu
