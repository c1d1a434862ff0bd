/*
 * Turns calls from the scene builders into objects of one scene, complete with transform, image,
 * text and listener. Canvas, Panel and Popup stretch over their parent, while the sized elements
 * go through Placed, which creates the child and sets its position and size. Image, Label and
 * Button add their components to that, and the captioned and icon buttons are put together from
 * Button, Caption and Icon. The methods return references to what they made, so a caller can
 * change colour, alignment or tap handling afterwards.
 */
#include "shell/UiBuilder.h"

#include <algorithm>
#include <cmath>

#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace shell {
namespace {

constexpr float kCaptionShare = 0.36f;  // of a button's height
constexpr float kCaptionPadding = 12;   // each side of a caption
constexpr float kIconCaptionGap = 8;
constexpr float kCoinSide = 44;
constexpr float kCardTitleInset = 56;  // from the card's top edge
constexpr float kCardTitleHeight = 60;
constexpr engine::Vector2 kCardMessageSize{680, 160};
constexpr float kCardMessageRow = 40;

// With the anchors on the parent's corners, sizeDelta is the difference from the parent's size, so
// zero makes the rectangle follow the parent exactly.
void Stretch(engine::RectTransform& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
}

// The text shrinks with low buttons and stops growing at kCaptionSize: a height of 64 gives 23.04,
// rounded to 23, and 76 gives 27.36, rounded to 27, unless the cap is lower.
int CaptionSize(engine::Vector2 button) {
    return std::min(UiTheme::kCaptionSize, static_cast<int>(std::lround(button.y * kCaptionShare)));
}

}  // namespace

engine::GameObject& UiBuilder::Canvas(const std::string& name) {
    auto& canvas = scene_.CreateObject(name);
    canvas.AddComponent<engine::Canvas>();
    Stretch(canvas.AddComponent<engine::RectTransform>());
    return canvas;
}

engine::GameObject& UiBuilder::Panel(engine::GameObject& parent, const std::string& name, bool active,
                                     const std::string& title) {
    auto& panel = scene_.CreateObject(name, &parent);
    Stretch(panel.AddComponent<engine::RectTransform>());
    panel.AddComponent<engine::Image>().sprite = UiTheme::Sprite::kPanel;
    panel.SetActive(active);
    // An empty title adds no heading, so the panel then has no "PanelTitle" child.
    if (!title.empty()) Title(panel, title);
    return panel;
}

engine::GameObject& UiBuilder::Popup(engine::GameObject& parent, const std::string& name, const std::string& title,
                                     const std::string& message) {
    auto& popup = scene_.CreateObject(name, &parent);
    Stretch(popup.AddComponent<engine::RectTransform>());
    auto& scrim = popup.AddComponent<engine::Image>();
    scrim.sprite = UiTheme::Sprite::kScrim;
    scrim.color = UiTheme::kScrim;
    // A popup starts hidden, and the caller activates it when it is wanted; its children are added
    // regardless.
    popup.SetActive(false);
    Image(popup, "Card", UiTheme::Sprite::kCard, {}, UiTheme::kPopupCardSize);
    // Card and texts are siblings under the popup, so rows are measured from the card's centre. On
    // a card 400 high the title sits at 200 - 56 = 144, and its box of 60 begins 26 below the
    // card's top edge.
    const float titleRow = UiTheme::kPopupCardSize.y / 2 - kCardTitleInset;
    auto& heading = Label(popup, "Title", title, {0, titleRow},
                          {UiTheme::kPopupCardSize.x - 2 * kCardTitleInset, kCardTitleHeight}, UiTheme::kHeadingSize);
    heading.color = UiTheme::kAccent;
    Label(popup, "Message", message, {0, kCardMessageRow}, kCardMessageSize);
    return popup;
}

engine::GameObject& UiBuilder::Group(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                     engine::Vector2 size) {
    return Placed(parent, name, position, size);
}

// The common step of the sized elements. It leaves the anchors as the RectTransform has them and
// sets only position and size, which Caption and Icon later read back from a button.
engine::GameObject& UiBuilder::Placed(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                      engine::Vector2 size) {
    auto& object = scene_.CreateObject(name, &parent);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return object;
}

engine::Button& UiBuilder::Button(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size, std::function<void()> onClick) {
    auto& object = Placed(parent, name, position, size);
    // The image shares the button's object, so code that holds the button can fetch it with
    // GetComponent and swap the sprite, as the pause panel's selectors do.
    object.AddComponent<engine::Image>().sprite = UiTheme::Sprite::kButton;
    auto& button = object.AddComponent<engine::Button>();
    button.AddListener(std::move(onClick));
    return button;
}

engine::Button& UiBuilder::CaptionButton(engine::GameObject& parent, const std::string& name,
                                         const std::string& caption, engine::Vector2 position, engine::Vector2 size,
                                         std::function<void()> onClick) {
    auto& button = Button(parent, name, position, size, std::move(onClick));
    Caption(button.gameObject(), caption);
    return button;
}

engine::Button& UiBuilder::IconButton(engine::GameObject& parent, const std::string& name, const char* icon,
                                      engine::Vector2 position, engine::Vector2 size, std::function<void()> onClick) {
    auto& button = Button(parent, name, position, size, std::move(onClick));
    Icon(button.gameObject(), icon);
    return button;
}

engine::Button& UiBuilder::IconCaptionButton(engine::GameObject& parent, const std::string& name, const char* icon,
                                             const std::string& caption, engine::Vector2 position, engine::Vector2 size,
                                             std::function<void()> onClick) {
    auto& button = Button(parent, name, position, size, std::move(onClick));
    const float side = size.y * UiTheme::kIconShare;
    // The icon is a square set against the left padding: on a button 260 wide with a side of 50,
    // its centre is at -130 + 12 + 25 = -93 and it ends at -68.
    const float iconX = -size.x / 2 + kCaptionPadding + side / 2;
    Icon(button.gameObject(), icon, {iconX, 0});
    // Caption first spreads the text over the whole button; the lines below then narrow and shift
    // it. Its font size can stay, as it depends on the height alone.
    auto& text = Caption(button.gameObject(), caption);
    auto* rect = text.gameObject().GetComponent<engine::RectTransform>();
    // In the same example left is 12 + 50 + 8 = 70, so the text's centre moves 35 to the right and
    // its box is 260 - 70 - 12 = 178 wide, from -54 to 124, clear of the icon.
    const float left = kCaptionPadding + side + kIconCaptionGap;
    rect->anchoredPosition = {left / 2, 0};
    rect->sizeDelta = {size.x - left - kCaptionPadding, size.y};
    return button;
}

engine::Text& UiBuilder::Caption(engine::GameObject& button, const std::string& text) {
    // The button must already carry its RectTransform with the final size, because both the box
    // and the font size are worked out from it here.
    const engine::Vector2 size = button.GetComponent<engine::RectTransform>()->sizeDelta;
    auto& caption = Label(button, "Caption", text, {}, {size.x - 2 * kCaptionPadding, size.y}, CaptionSize(size));
    caption.color = UiTheme::kDarkInk;
    return caption;
}

engine::Image& UiBuilder::Icon(engine::GameObject& button, const char* icon, engine::Vector2 offset, float share) {
    const float side = button.GetComponent<engine::RectTransform>()->sizeDelta.y * share;
    auto& image = Image(button, "Icon", icon, offset, {side, side});
    // Tapping the icon should count as tapping the button, so the icon itself is no target.
    image.raycastTarget = false;
    return image;
}

engine::Text& UiBuilder::Label(engine::GameObject& parent, const std::string& name, const std::string& text,
                               engine::Vector2 position, engine::Vector2 size, int fontSize) {
    // The colour and alignment set here are defaults: Caption, Title and RowLabel call this first
    // and then overwrite what differs.
    auto& label = Placed(parent, name, position, size).AddComponent<engine::Text>();
    label.text = text;
    label.color = UiTheme::kInk;
    label.fontSize = fontSize;
    label.alignment = engine::Text::Alignment::MiddleCenter;
    return label;
}

engine::Text& UiBuilder::RowLabel(engine::GameObject& panel, const std::string& name, const std::string& text,
                                  engine::Vector2 position, engine::Vector2 size) {
    auto& label = Label(panel, name, text, position, size, UiTheme::kHeadingSize);
    // The position is still the centre of the box, but the words end at its right edge. Labels of
    // one size in one column therefore line up beside their controls, whatever their length.
    label.alignment = engine::Text::Alignment::MiddleRight;
    return label;
}

engine::Text& UiBuilder::Title(engine::GameObject& panel, const std::string& text) {
    auto& title = Label(panel, "PanelTitle", text, UiTheme::kTitlePosition, UiTheme::kTitleBox, UiTheme::kTitleSize);
    title.color = UiTheme::kAccent;
    return title;
}

// The frame, the coin and the label are siblings on the panel, so scenarios
// keep naming the label "Panel/CashTxt".
engine::Text& UiBuilder::CoinBalance(engine::GameObject& panel, engine::Vector2 position) {
    const engine::Vector2 size = UiTheme::kCoinsSize;
    Image(panel, "CoinBalance", UiTheme::Sprite::kCard, position, size).raycastTarget = false;
    // Offsets count from the frame's centre. For a frame 200 wide the coin's centre is at -100 +
    // 12 + 22 = -66.
    const float coinX = -size.x / 2 + kCaptionPadding + kCoinSide / 2;
    Image(panel, "CoinIcon", UiTheme::Icon::kCoin, position + engine::Vector2{coinX, 0}, {kCoinSide, kCoinSide})
        .raycastTarget = false;
    const float left = kCaptionPadding + kCoinSide + kIconCaptionGap;
    // Being a sibling of the frame, the label needs the frame's position added. With the same
    // width of 200, left is 64, which puts the label 32 to the right of centre and makes it 124
    // wide.
    auto& cash = Label(panel, "CashTxt", "0", position + engine::Vector2{left / 2, 0},
                       {size.x - left - kCaptionPadding, size.y}, UiTheme::kHeadingSize);
    cash.color = UiTheme::kAccent;
    return cash;
}

engine::Image& UiBuilder::Image(engine::GameObject& parent, const std::string& name, const std::string& sprite,
                                engine::Vector2 position, engine::Vector2 size) {
    // The tap setting stays as the component has it, so a purely decorative image needs
    // raycastTarget turned off by its caller.
    auto& image = Placed(parent, name, position, size).AddComponent<engine::Image>();
    image.sprite = sprite;
    return image;
}

engine::Slider& UiBuilder::Slider(engine::GameObject& parent, const std::string& name, engine::Vector2 position,
                                  engine::Vector2 size) {
    auto& object = Placed(parent, name, position, size);
    // The track image sits on the slider's own object, and no separate fill or handle object is
    // made.
    object.AddComponent<engine::Image>().sprite = "slider";
    return object.AddComponent<engine::Slider>();
}

}  // namespace shell
