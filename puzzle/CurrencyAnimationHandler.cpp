/*
 * Plays a burst of coins flying to the counter from a pool made once in Awake. RunGemAnimation
 * starts each coin with a slightly longer delay and launches routines that hide it on landing,
 * play its sounds and, after the last landing, raise OnCoinsChanged so that the counter's text
 * catches up. The routines run side by side and are tied together only by the delays worked out in
 * that one loop.
 */
#include "puzzle/CurrencyAnimationHandler.h"

#include "engine/anim/Tween.h"
#include "engine/anim/TweenManager.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/RectTransform.h"
#include "puzzle/GameCurrencyHandler.h"

namespace puzzle {
namespace {

engine::Vector2 Flat(engine::Vector3 v) { return {v.x, v.y}; }

// Re-parents a UI object keeping where it shows on the canvas.
void KeepPlaceUnder(engine::GameObject& object, engine::GameObject& parent) {
    auto* rect = object.GetComponent<engine::RectTransform>();
    auto* parentRect = parent.GetComponent<engine::RectTransform>();
    // The place is measured before the parent changes, since the same anchored position means
    // another spot under another parent.
    const engine::Vector2 shown = rect ? rect->center() : engine::Vector2{};
    object.SetParent(&parent);
    // Adds back whatever the change of parent moved. A coin seen at (300, 200) that lands at (340,
    // 180) is shifted by (-40, 20).
    if (rect && parentRect) rect->anchoredPosition = rect->anchoredPosition + (shown - rect->center());
}

}  // namespace

engine::Ref<CurrencyAnimationHandler> CurrencyAnimationHandler::instance;

void CurrencyAnimationHandler::Awake() {
    instance = this;
    MakeCoins();
}

void CurrencyAnimationHandler::MakeCoins() {
    Coins.clear();
    // Without a template or parent the pool stays empty; a run then shows no coins but still
    // refreshes the counter after one flight time.
    if (!CoinTemplate || !CoinParent) return;
    for (int i = 0; i < CoinTotalCreation; ++i) {
        auto& coin = CoinTemplate(*CoinParent);
        // Coins wait hidden in the pool until Fly switches them on.
        coin.SetActive(false);
        if (auto* source = coin.GetComponent<engine::AudioSource>()) sound.emplace_back(source);
        Coins.emplace_back(&coin);
    }
}

void CurrencyAnimationHandler::RunGemAnimation(engine::Vector3 startPosition, engine::Vector3 targetPosition,
                                               engine::Vector3 startScale, engine::Vector3 endScale) {
    // The running delay. Four coins start at 0, 0.04, 0.08 and 0.12 seconds, so the last lands at
    // 1.12 and the refresh follows at 1.16.
    float d = 0;
    for (const auto& coin : Coins) {
        if (!coin) continue;
        Fly(*coin, startPosition, targetPosition, startScale, endScale, d);
        StartRoutine(DeactivateLater(coin, d + kFlightSeconds));
        d += kStagger;
        StartRoutine(CoinSounds());
    }
    StartRoutine(RefreshLater(d + kFlightSeconds));
}

void CurrencyAnimationHandler::Fly(engine::GameObject& coin, engine::Vector3 start, engine::Vector3 target,
                                   engine::Vector3 startScale, engine::Vector3 endScale, float delay) {
    coin.SetActive(true);
    // The coin may still sit under CoinTarget from an earlier run, so it goes back to CoinParent
    // before the start position is applied.
    coin.SetParent(CoinParent.get(), false);
    auto& random = engine::Random::Get();
    auto* rect = coin.GetComponent<engine::RectTransform>();
    const engine::Vector2 scatter{random.Range(-kScatterPixels, kScatterPixels),
                                  random.Range(-kScatterPixels, kScatterPixels)};
    if (rect) rect->anchoredPosition = Flat(start) + scatter;
    // Tweens left from an earlier run are paused so that they don't pull the coin against the new
    // ones.
    engine::TweenManager::Get().Pause(rect);
    engine::TweenManager::Get().Pause(&coin.transform());
    // From here the anchored position is relative to CoinTarget, which is also how the tween below
    // reads its target.
    if (CoinTarget) KeepPlaceUnder(coin, *CoinTarget);
    coin.transform().SetLocalScale(startScale);
    if (rect)
        engine::Tween::AnchorPos(*rect, Flat(target), kFlightSeconds).SetDelay(delay).SetEase(engine::Ease::Linear);
    coin.transform().SetLocalEulerAngles({});
    engine::Tween::Scale(coin.transform(), endScale, kFlightSeconds).SetDelay(delay).SetEase(engine::Ease::Linear);
}

// The routine holds its own reference and tests it after the wait, as the coin may be gone by
// then.
engine::Routine CurrencyAnimationHandler::DeactivateLater(engine::Ref<engine::GameObject> coin, float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (coin) coin->SetActive(false);
}

engine::Routine CurrencyAnimationHandler::CoinSounds() {
    for (int i = 0; i < kSoundsPerCoin; ++i) {
        co_await engine::WaitSeconds{kSoundPeriod};
        // Every coin's sounds go through the first source; one-shots overlap there without cutting
        // each other off.
        if (clip && !sound.empty() && sound.front()) sound.front()->PlayOneShot(clip);
    }
}

engine::Routine CurrencyAnimationHandler::RefreshLater(float seconds) {
    co_await engine::WaitSeconds{seconds};
    if (GameCurrencyHandler::instance) GameCurrencyHandler::instance->OnCoinsChanged.Invoke();
}

}  // namespace puzzle
