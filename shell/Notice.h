#pragma once

#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector2.h"
#include "engine/ui/Text.h"

namespace shell {

class UiBuilder;

// A short line of news over the screen ("No browser could be opened") that
// takes no taps and goes by itself after kSeconds of real time.
class Notice : public engine::Component {
public:
    static constexpr float kSeconds = 3;

    engine::Ref<engine::GameObject> card;
    engine::Ref<engine::Text> text;

    // A hidden notice named `name` under `parent`, centred at `position`.
    static Notice& Build(UiBuilder& ui, engine::GameObject& parent, const std::string& name, engine::Vector2 position);

    void Show(const std::string& words);
    void Update() override;

private:
    float left_ = 0;
};

}  // namespace shell
