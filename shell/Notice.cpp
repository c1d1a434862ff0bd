/*
 * Builds a message card under a holder object and hides it again after a countdown. The component
 * sits on the holder and switches only the card, so the holder stays active; Show fills in the
 * words and Update runs the time down.
 */
#include "shell/Notice.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Image.h"
#include "shell/UiBuilder.h"

namespace shell {
namespace {

constexpr engine::Vector2 kSize{640, 70};

}  // namespace

Notice& Notice::Build(UiBuilder& ui, engine::GameObject& parent, const std::string& name, engine::Vector2 position) {
    auto& holder = ui.Group(parent, name, position, kSize);
    auto& notice = holder.AddComponent<Notice>();
    auto& card = ui.Image(holder, "Card", UiTheme::Sprite::kCard, {}, kSize);
    card.raycastTarget = false;
    notice.card = &card.gameObject();
    notice.text = &ui.Label(card.gameObject(), "Text", "", {}, kSize);
    card.gameObject().SetActive(false);
    return notice;
}

void Notice::Show(const std::string& words) {
    if (text) text->text = words;
    if (card) card->SetActive(true);
    // Words shown while the card is already up get the full time again.
    left_ = kSeconds;
}

void Notice::Update() {
    if (!card || !card->activeSelf()) return;
    left_ -= engine::Time::Get().unscaledDeltaTime();
    if (left_ <= 0) card->SetActive(false);
}

}  // namespace shell
