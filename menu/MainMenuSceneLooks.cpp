/*
 * Builds the garage's controls for a bus's paint, decal and wrap, and the small card that previews
 * the look. Three look buttons are made from one helper, and their parts are handed to a
 * Customization component, which the clicks then call to redraw them. Below them the "Equipped"
 * mark and two ad buttons share one place. The preview card is independent of these: a copier
 * fills a render texture, and an image on the card shows one band of it.
 */
#include <functional>
#include <memory>

#include "engine/render/RenderTexture.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RawImage.h"
#include "engine/ui/Text.h"
#include "menu/Customization.h"
#include "menu/LookSwatch.h"
#include "menu/MainMenuScene.h"
#include "menu/MenuManager.h"
#include "shell/UiBuilder.h"
#include "shell/UiTheme.h"

namespace menu {
namespace {

using engine::Vector2;
using shell::UiTheme;
using Icon = UiTheme::Icon;

constexpr Vector2 kLookSize{96, 96};
constexpr float kLookRow = 32;
// Buttons are 96 wide, so a step of 102 leaves a gap of 6.
constexpr float kLookStep = 102;
constexpr Vector2 kIconOffset{0, 12};
constexpr float kIconShare = 0.5f;
constexpr Vector2 kLabelPosition{0, -26};
constexpr Vector2 kLabelSize{90, 28};
constexpr Vector2 kBoxPosition{0, -44};
constexpr Vector2 kBoxSize{70, 5};
constexpr Vector2 kBadgePosition{34, 34};
constexpr Vector2 kBadgeSize{30, 30};
// The one place shared by the "Equipped" mark and both ad buttons. At 64 high it spans -84 to -20,
// just under the look buttons, which end at 32 - 48 = -16.
constexpr Vector2 kMarkPosition{0, -52};
constexpr Vector2 kMarkSize{300, 64};
constexpr engine::Color kChosenInk = UiTheme::kDarkInk;
constexpr engine::Color kOtherInk{0.2f, 0.1f, 0.02f, 0.6f};
// Above the horn, clear of the banner: the bus's right side as a strip.
constexpr Vector2 kSwatchCardPosition{400, 150};
constexpr Vector2 kSwatchCardSize{240, 110};
constexpr Vector2 kSwatchPosition{0, 14};
constexpr Vector2 kSwatchSize{216, 54};
constexpr Vector2 kSwatchCaptionPosition{0, -34};
constexpr Vector2 kSwatchCaptionSize{200, 28};

// The parts of one look button that Customization needs later. The pointers do not own anything;
// the objects belong to the scene.
struct LookParts {
    engine::Button* button;
    engine::Text* label;
    engine::Image* icon;
    engine::Image* box;
    engine::Image* badge;
};

// Makes one look button in its unselected state, with the lock badge on it. Column 1 is the
// middle: columns 0, 1 and 2 land at x -102, 0 and 102.
LookParts LookButton(shell::UiBuilder& ui, engine::GameObject& looks, const char* handler, const char* icon,
                     const char* caption, int column, std::function<void()> onClick) {
    auto& button = ui.Button(looks, handler, {kLookStep * static_cast<float>(column - 1), kLookRow}, kLookSize,
                             std::move(onClick));
    auto& object = button.gameObject();
    object.GetComponent<engine::Image>()->sprite = UiTheme::Sprite::kDeselected;
    auto& image = ui.Icon(object, icon, kIconOffset, kIconShare);
    auto& label = ui.Label(object, "Label", caption, kLabelPosition, kLabelSize, UiTheme::kSmallSize);
    auto& box = ui.Image(object, "Box", UiTheme::Sprite::kTrack, kBoxPosition, kBoxSize);
    // The bar and the badge lie over the button and must not catch its touches.
    box.raycastTarget = false;
    auto& badge = ui.Image(object, "Badge", Icon::kLock, kBadgePosition, kBadgeSize);
    badge.raycastTarget = false;
    return {&button, &label, &image, &box, &badge};
}

// A look button shows its look and redraws the buttons for it.
std::function<void()> Choose(MenuManager& menu, Customization& c, void (MenuManager::*show)(), const char* look) {
    // The look is kept as a bare pointer, so it has to be a constant that lives as long as the
    // button; menu and c are held by reference under the same condition. The show method runs
    // first, so the redraw works from the state it leaves.
    return [&menu, &c, show, look] {
        menu.BtnClickSound();
        (menu.*show)();
        c.current_btn_state(look);
        c.blank_ad(look);
    };
}

// Click handler of an ad button: it only passes the request on to Customization, and the same
// lifetimes apply as for Choose.
std::function<void()> Watch(MenuManager& menu, Customization& c, const char* look) {
    return [&menu, &c, look] {
        menu.BtnClickSound();
        c.watch_ad(look);
    };
}

}  // namespace

// The Customization component goes on owner, not on the looks group, and is created first because
// every click handler below captures it.
void MainMenuScene::BuildLooks(shell::UiBuilder& ui, engine::GameObject& looks, engine::GameObject& owner,
                               MenuManager& menu, std::size_t buses) {
    auto& c = owner.AddComponent<Customization>();
    c.initial = CarData::Initial(buses);
    c.selected_sprt = UiTheme::Sprite::kSelected;
    c.nonselected_srp = UiTheme::Sprite::kDeselected;
    c.select_clr = kChosenInk;
    // The same dark tone family at 60% opacity, so the unchosen looks recede.
    c.unselecte_clr = kOtherInk;
    c.selected_img = Icon::kCheck;
    c.open_img = Icon::kUnlocked;
    c.unselected_img = Icon::kLock;

    const auto paint = LookButton(ui, looks, "car_blank_set", Icon::kPaint, "Paint", 0,
                                  Choose(menu, c, &MenuManager::car_blank_set, Customization::kBlank));
    const auto decal = LookButton(ui, looks, "car_decal_set", Icon::kDecal, "Decal", 1,
                                  Choose(menu, c, &MenuManager::car_decal_set, Customization::kDecal));
    const auto wrap = LookButton(ui, looks, "car_wrap_set", Icon::kWrap, "Wrap", 2,
                                 Choose(menu, c, &MenuManager::car_wrap_set, Customization::kWrap));
    // The paint look goes by two names: its handler and button field say blank, its label, icon
    // and box say paint. Keep the three groups in step, since each field has the same type as its
    // neighbours and a swap would still compile.
    c._blank_ = paint.button;
    c._paint = paint.label;
    c._paint_icon = paint.icon;
    c._paint_box = paint.box;
    c.paint_base_img = paint.badge;
    c._decal_ = decal.button;
    c._decal = decal.label;
    c._decal_icon = decal.icon;
    c._decal_box = decal.box;
    c.decal_base_img = decal.badge;
    c._wrap_ = wrap.button;
    c._wrap = wrap.label;
    c._wrap_icon = wrap.icon;
    c._wrap_box = wrap.box;
    c.wrap_base_img = wrap.badge;

    auto& mark = ui.Image(looks, "_equpied_btn", UiTheme::Sprite::kCard, kMarkPosition, kMarkSize);
    mark.raycastTarget = false;
    // Icon and caption divide the 300 by 64 mark: the icon is centred at -150 + 32 = -118, and the
    // caption is 236 wide, centred at 16, so it runs from -102 to 134.
    ui.Icon(mark.gameObject(), Icon::kCheck, {-kMarkSize.x / 2 + kMarkSize.y / 2, 0});
    ui.Label(mark.gameObject(), "Caption", "Equipped", {kMarkSize.y / 4, 0}, {kMarkSize.x - kMarkSize.y, kMarkSize.y});
    c._equpied_btn = &mark.gameObject();
    c._decal_btn = &ui.IconCaptionButton(looks, "watch_ad:decal", Icon::kVideo, "Unlock decal", kMarkPosition,
                                         kMarkSize, Watch(menu, c, Customization::kDecal))
                        .gameObject();
    c._wrap_btn = &ui.IconCaptionButton(looks, "watch_ad:wrap", Icon::kVideo, "Unlock wrap", kMarkPosition, kMarkSize,
                                        Watch(menu, c, Customization::kWrap))
                       .gameObject();
    // Only the "Equipped" mark is left showing at first, since all three occupy the same place.
    c._decal_btn->SetActive(false);
    c._wrap_btn->SetActive(false);
}

// The copier and the image on the strip hold the same render texture, so whatever is copied shows
// up without a further step. LookSwatch receives the copier and the caption it is to drive.
void MainMenuScene::BuildLookSwatch(shell::UiBuilder& ui, engine::GameObject& panel) {
    auto& card = ui.Image(panel, "LookSwatch", UiTheme::Sprite::kCard, kSwatchCardPosition, kSwatchCardSize);
    card.raycastTarget = false;
    auto& strip = ui.Group(card.gameObject(), "LookPreview", kSwatchPosition, kSwatchSize);
    auto& copier = strip.AddComponent<utilities::RenderToImage>();
    // The whole body texture is copied, one of its bands shown: a target pixel per shown pixel.
    copier.RTex = std::make_shared<engine::RenderTexture>(static_cast<int>(kSwatchSize.x),
                                                          static_cast<int>(kSwatchSize.y) * engine::Texture::kBands, 0);
    auto& shown = strip.AddComponent<engine::RawImage>();
    shown.texture = copier.RTex;
    // The band that starts at v = 0. If kBands were 4, the target would be 216 high and a quarter
    // of it, 54 rows, would fill the strip's 54 pixels.
    shown.uvRect = {0, 0, 1, 1.0f / engine::Texture::kBands};
    auto& swatch = card.gameObject().AddComponent<LookSwatch>();
    swatch.copier = &copier;
    swatch.caption = &ui.Label(card.gameObject(), "Caption", LookSwatch::kPaintName, kSwatchCaptionPosition,
                               kSwatchCaptionSize, UiTheme::kSmallSize);
}

}  // namespace menu
