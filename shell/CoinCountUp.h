#pragma once

#include "engine/core/Component.h"
#include "engine/ui/Text.h"

namespace shell {

// Counts a coin label up (or down) from one balance to another over
// kSeconds of real time, so a reward is seen landing in the wallet; it
// runs on a paused panel too. A label out of sight takes the new balance at once.
class CoinCountUp : public engine::Component {
public:
    static constexpr float kSeconds = 0.8f;

    // Starts the count on the label's object (a count under way restarts from `from`).
    static void Run(engine::Text& label, int from, int to);

    void Update() override;

private:
    void Show() const;

    int from_ = 0;
    int to_ = 0;
    float elapsed_ = kSeconds;
};

}  // namespace shell
