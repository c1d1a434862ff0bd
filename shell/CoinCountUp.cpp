/*
 * The count lives as a component on the label's own object: Run sets both ends and the clock, then
 * Update advances the clock and has Show write the value for it, until kSeconds is reached.
 */
#include "shell/CoinCountUp.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"

namespace shell {

void CoinCountUp::Run(engine::Text& label, int from, int to) {
    auto& object = label.gameObject();
    // One counter per label, since two would write different numbers into the same text.
    auto* count = object.GetComponent<CoinCountUp>();
    if (!count) count = &object.AddComponent<CoinCountUp>();
    count->from_ = from;
    count->to_ = to;
    // A label out of sight has nothing to show counting: it holds the new balance at once.
    count->elapsed_ = object.activeInHierarchy() ? 0 : kSeconds;
    count->Show();
}

void CoinCountUp::Update() {
    if (elapsed_ >= kSeconds) return;
    elapsed_ = std::min(kSeconds, elapsed_ + engine::Time::Get().unscaledDeltaTime());
    Show();
}

void CoinCountUp::Show() const {
    auto* label = gameObject().GetComponent<engine::Text>();
    if (!label) return;
    const double share = static_cast<double>(elapsed_) / kSeconds;
    // Subtracts as double, so distant balances can't overflow int; 100 to 200 at half time shows
    // 150.
    const double shown = from_ + (static_cast<double>(to_) - from_) * share;
    label->text = std::to_string(static_cast<long long>(std::lround(shown)));
}

}  // namespace shell
