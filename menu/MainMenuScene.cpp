/*
 * Builds the main menu in code: one canvas, a MenuManager, and the panels, popups and sounds that
 * the manager works with. Each step creates its objects and stores pointers to them in the
 * manager, whose methods the buttons call. The handlers look those pointers up when clicked, so a
 * button may open a popup that is built in a later step. The order of steps also sets what is
 * drawn on top, with popups after panels and the link notice after both. The manager has to
 * outlive the buttons, as they hold it by reference.
 */
#include "menu/MainMenuScene.h"

#include <fmt/format.h>

#include <cctype>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "menu/BannerBar.h"
#include "menu/MenuAssets.h"
#include "menu/MenuManager.h"
#include "menu/PuzzleHooks.h"
#include "services/DeploySettings.h"
#include "shell/ControlScheme.h"
#include "shell/Notice.h"
#include "shell/UiBuilder.h"
#include "utilities/PanelMotion.h"
#include "utilities/ShowPercentage.h"

namespace menu {
namespace {

using shell::UiTheme;
using Icon = UiTheme::Icon;

constexpr float kSliderColumn = 60;
constexpr float kSliderLabelColumn = -340;
constexpr engine::Vector2 kSliderLabelSize{200, 56};
constexpr engine::Vector2 kPercentSize{100, 56};
// Percentage adds this to half the slider's width and half the label's width.
constexpr float kPercentGap = 40;      // clear of the knob at the slider's end
constexpr float kRowIconOffset = 130;  // left of a row label's centre
constexpr engine::Vector2 kRowIconSize{48, 48};
constexpr float kVolumeRow = 130;
constexpr float kMusicRow = 50;
constexpr engine::Vector2 kSelectorSize{260, 80};
// The two selectors stand 290 apart and are 260 wide, which leaves a gap of 30.
constexpr float kSelectorLeft = -20;
constexpr float kSelectorRight = 270;
constexpr float kControlRow = -60;
constexpr float kGearRow = -170;
constexpr engine::Vector2 kBarPosition{0, -250};
constexpr engine::Vector2 kBarSize{900, 36};
constexpr engine::Vector2 kLoadingTextPosition{0, -190};
constexpr engine::Vector2 kLoadingTextSize{600, 50};
constexpr float kMusicSeconds = 120;
constexpr float kClickSeconds = 0.15f;

constexpr engine::Vector2 kClosePosition{330, 170};
constexpr engine::Vector2 kLogoPosition{40, 150};
constexpr engine::Vector2 kLogoSize{560, 120};
constexpr engine::Vector2 kJamArtPosition{0, 180};
constexpr engine::Vector2 kJamArtSize{150, 150};
constexpr engine::Vector2 kJamTitlePosition{0, 50};
constexpr engine::Vector2 kLogoBusPosition{-320, 150};
constexpr engine::Vector2 kLogoBusSize{130, 130};
constexpr engine::Vector2 kPlayPosition{0, 0};
constexpr engine::Vector2 kMainButton{270, 88};
constexpr float kMainRow = -130;
// Main buttons are 270 wide, so columns 300 apart leave a gap of 30; kLinkSpacing does the same
// for the row below.
constexpr float kMainColumn = 300;
constexpr float kLinkRow = -250;
constexpr float kLinkSpacing = 300;
constexpr engine::Vector2 kPopupActionPosition{0, -110};
constexpr engine::Vector2 kShopOfferPosition{0, 0};
constexpr engine::Vector2 kShopOfferSize{420, 110};
// The quit card sits right of centre, clear of the MREC the back chain shows at the bottom left.
constexpr engine::Vector2 kQuitCardShift{70, 0};
constexpr float kQuitButtonColumn = 170;
constexpr float kQuitButtonRow = -110;
constexpr engine::Vector2 kNoticePosition{0, -170};

// Makes one choice of a settings row and returns the button's own image, which the menu keeps to
// show which choice is selected. The argument is part of the object's name, since both buttons of
// a row share a handler and would otherwise have the same name. It has to agree with the value
// that onClick passes.
engine::Image& Selector(shell::UiBuilder& ui, engine::GameObject& panel, const char* handler, int argument,
                        const char* caption, engine::Vector2 position, std::function<void()> onClick) {
    auto& button = ui.CaptionButton(panel, fmt::format("{}:{}", handler, argument), caption, position, kSelectorSize,
                                    std::move(onClick));
    return *button.gameObject().GetComponent<engine::Image>();
}

void RowLabel(shell::UiBuilder& ui, engine::GameObject& panel, const std::string& name, const char* icon,
              const std::string& text, float row) {
    ui.RowLabel(panel, name, text, {kSliderLabelColumn, row}, kSliderLabelSize);
    // Rows without an icon pass null and end up with the label alone.
    if (!icon) return;
    auto& image = ui.Image(panel, name + "Icon", icon, {kSliderLabelColumn - kRowIconOffset, row}, kRowIconSize);
    // The icon is decoration and must not catch touches.
    image.raycastTarget = false;
    image.color = UiTheme::kAccent;
}

// The slider's value as a percentage at its right end, kept up to date as it moves.
void Percentage(shell::UiBuilder& ui, engine::GameObject& panel, engine::Slider& slider, float row) {
    const std::string name = slider.gameObject().name() + "Percent";
    // Works out the label's centre from the slider's centre: for a slider 400 wide that is 60 +
    // 200 + 40 + 50 = 350.
    const float column = kSliderColumn + UiTheme::kSliderSize.x / 2 + kPercentGap + kPercentSize.x / 2;
    auto& label = ui.Label(panel, name, "0%", {column, row}, kPercentSize);
    // Aligned left so that the text keeps its distance from the slider whether it reads 5% or
    // 100%.
    label.alignment = engine::Text::Alignment::MiddleLeft;
    auto& shows = label.gameObject().AddComponent<utilities::ShowPercentage>();
    shows.Percent_txt = &label;
    // The listener holds both objects by reference, so the label must live as long as the slider;
    // here they share a panel. The label keeps its first text until the slider reports a change.
    slider.AddListener([&shows, &slider](float) { shows.OValueChange(slider); });
}

// "moreGames" reads "More games".
std::string LinkCaption(const std::string& name) {
    std::string caption;
    for (const char c : name) {
        // A capital after the start opens a new word and is lowered; at the very start it falls
        // through to the line that capitalises the first letter. Consecutive capitals are split
        // one by one, so "myURL" reads "My u r l". The casts matter because these functions do not
        // accept negative char values.
        if (std::isupper(static_cast<unsigned char>(c)) && !caption.empty()) {
            caption += ' ';
            caption += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
            continue;
        }
        caption += caption.empty() ? static_cast<char>(std::toupper(static_cast<unsigned char>(c))) : c;
    }
    return caption;
}

}  // namespace

void MainMenuScene::Build(engine::Scene& scene) {
    shell::UiBuilder ui(scene);
    auto& canvas = ui.Canvas("Canvas");
    // Created before the panels, since their steps fill its fields and bind their buttons to it.
    auto& menu = scene.CreateObject("MenuManager").AddComponent<MenuManager>();
    const MenuAssets assets = MenuAssets::Load(MenuAssets::DefaultFile());

    // These steps run in drawing order. A new full panel belongs before BuildPopups, or it would
    // cover the popups.
    BuildMainPanel(ui, canvas, menu);
    BuildModePanel(ui, canvas, menu);
    BuildParkingGrid(scene, canvas, menu, assets);
    BuildDrivingGrid(scene, canvas, menu, assets);
    BuildSettings(ui, canvas, menu);
    BuildGarage(scene, canvas, menu, assets);
    BuildShopAndQuit(ui, canvas, menu);
    BuildLoading(ui, canvas, menu);
    BuildPopups(ui, canvas, menu);
    // Over everything, clear of the link buttons.
    menu.linkNotice = &shell::Notice::Build(ui, canvas, "LinkNotice", kNoticePosition);
    BuildSounds(scene, menu);
    // The menu is the first scene to show the banner.
    BannerBar::Place(scene);
}

void MainMenuScene::BuildMainPanel(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& panel = ui.Panel(canvas, "MainPanel", true);
    menu.MainPanel = &panel;
    auto& logo = ui.Label(panel, "Logo", "BUSLINE", kLogoPosition, kLogoSize, UiTheme::kLogoSize);
    logo.color = UiTheme::kAccent;
    ui.Image(panel, "LogoBus", Icon::kBus, kLogoBusPosition, kLogoBusSize).raycastTarget = false;
    // Play leads on into the garage; its start button leads to the modes.
    std::vector<engine::Transform*> buttons;
    // Collects the transform of each button passed through it, in the order they are made. The
    // list is handed to PopIn once the row of links is complete, so a button added after that call
    // would not take part.
    const auto pops = [&buttons](engine::Button& button) { buttons.push_back(&button.transform()); };
    pops(ui.IconCaptionButton(panel, "OnPlayBtnClick", Icon::kPlay, "PLAY", kPlayPosition, UiTheme::kLargeButton,
                              [&menu] {
                                  // Both calls belong to one press: the manager handles the play
                                  // button first, and the garage is opened after that.
                                  menu.OnPlayBtnClick();
                                  menu.OpenGarage();
                              }));
    pops(ui.IconCaptionButton(panel, "OnGarageBtnClick", Icon::kBus, "Garage", {-kMainColumn, kMainRow}, kMainButton,
                              [&menu] { menu.OnGarageBtnClick(); }));
    pops(ui.IconCaptionButton(panel, "OnShopBtnClick", Icon::kShop, "Shop", {0, kMainRow}, kMainButton,
                              [&menu] { menu.OnShopBtnClick(); }));
    pops(ui.IconCaptionButton(panel, "OnSettingBtnClick", Icon::kSettings, "Settings", {kMainColumn, kMainRow},
                              kMainButton, [&menu] { menu.OnSettingBtnClick(); }));
    // Buttons that send the player out of the app skip the app-open ad on the way back.
    pops(ui.IconCaptionButton(panel, "RateUs", Icon::kStar, "Rate us", {-kLinkSpacing, kLinkRow}, kMainButton, [&menu] {
        // Has to come before the call that leaves the app, as the link buttons below do it too.
        menu.cancelopenadd();
        menu.RateUs();
    }));
    // The first link takes the middle of the row, beside "Rate us" at -300, and each further one
    // goes 300 to the right. Two links fill the row evenly; a third would stand at 600.
    float x = 0;
    for (const auto& link : services::DeploySettings::Current().links) {
        // Copied, not a structured binding: clang's fuzzing build cannot capture one.
        const std::string address = link.second;
        // The link's key serves twice, as part of the object's name and, through LinkCaption, as
        // the visible text. The address is captured by value because the handler runs long after
        // this loop has ended.
        pops(ui.CaptionButton(panel, "OpenLink:" + link.first, LinkCaption(link.first), {x, kLinkRow}, kMainButton,
                              [&menu, address] {
                                  menu.cancelopenadd();
                                  menu.OpenLink(address);
                              }));
        x += kLinkSpacing;
    }
    utilities::PanelMotion::PopIn(panel, buttons);
    // The balance and the back button are left out of the list above, so they do not pop in with
    // the others.
    CashLabel(ui, panel, menu);
    BackButton(ui, panel, menu);
}

void MainMenuScene::BuildSettings(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& panel = ui.Panel(canvas, "SettingsPanel", false, "Settings");
    menu.SettingsPanel = &panel;
    RowLabel(ui, panel, "SoundLabel", Icon::kSound, "Sound", kVolumeRow);
    // The pointer has to be set before Percentage runs, which dereferences it on the next line.
    menu.vol = &ui.Slider(panel, "vol", {kSliderColumn, kVolumeRow}, UiTheme::kSliderSize);
    Percentage(ui, panel, *menu.vol, kVolumeRow);
    RowLabel(ui, panel, "MusicLabel", Icon::kMusic, "Music", kMusicRow);
    menu.musicSlider = &ui.Slider(panel, "musicSlider", {kSliderColumn, kMusicRow}, UiTheme::kSliderSize);
    Percentage(ui, panel, *menu.musicSlider, kMusicRow);
    using shell::ControlScheme;
    // A reference, so the sprites and images set below land in the manager itself and not in a
    // copy.
    auto& s = menu.selectors;
    s.selectedSprite = UiTheme::Sprite::kSelected;
    s.deSelectedSprite = UiTheme::Sprite::kDeselected;
    RowLabel(ui, panel, "ControlLabel", nullptr, "Steering", kControlRow);
    // The same constant is used for the button's name and in its handler, and the image goes into
    // the field for that choice. If the three disagree, the highlight and the setting drift apart.
    s.steeringImage = &Selector(ui, panel, "ChangeControl", ControlScheme::kSteeringWheel, "Wheel",
                                {kSelectorLeft, kControlRow},
                                [&menu] { menu.ChangeControl(ControlScheme::kSteeringWheel); });
    s.ButtonImage = &Selector(ui, panel, "ChangeControl", ControlScheme::kTouchButtons, "Buttons",
                              {kSelectorRight, kControlRow},
                              [&menu] { menu.ChangeControl(ControlScheme::kTouchButtons); });
    RowLabel(ui, panel, "GearLabel", nullptr, "Gears", kGearRow);
    // The gear row repeats the pattern of the steering row with its own handler and its own pair
    // of images.
    s.manual_gear = &Selector(ui, panel, "change_gear_system", ControlScheme::kManualGear, "Manual",
                              {kSelectorLeft, kGearRow},
                              [&menu] { menu.change_gear_system(ControlScheme::kManualGear); });
    s.auto_gear = &Selector(ui, panel, "change_gear_system", ControlScheme::kAutomaticGear, "Automatic",
                            {kSelectorRight, kGearRow},
                            [&menu] { menu.change_gear_system(ControlScheme::kAutomaticGear); });
    BackButton(ui, panel, menu);
}

void MainMenuScene::BuildShopAndQuit(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& shop = ui.Panel(canvas, "ShopPanel", false, "Shop");
    menu.ShopPanel = &shop;
    // The popup does not exist yet at this point. The handler reads the pointer from the manager
    // on the click, by when BuildPopups has set it; copying the pointer here would capture it too
    // early.
    ui.IconCaptionButton(shop, "OpenFreeCoins", Icon::kVideo, "Free coins", kShopOfferPosition, kShopOfferSize,
                         [&menu] { menu.freeCoinsPanel->SetActive(true); });
    CashLabel(ui, shop, menu);
    BackButton(ui, shop, menu);

    auto& quit = ui.Popup(canvas, "QuitPanel", "Leaving?", "Quit the game?");
    menu.QuitPanel = &quit;
    ui.CaptionButton(quit, "OnQuitBtnClick", "Quit", {-kQuitButtonColumn, kQuitButtonRow}, UiTheme::kWideButton,
                     [&menu] { menu.OnQuitBtnClick(); });
    ui.CaptionButton(quit, "BackBtnFun", "Stay", {kQuitButtonColumn, kQuitButtonRow}, UiTheme::kWideButton,
                     [&menu] { menu.BackBtnFun(); });
    // Moves everything on the card at once, so it must follow the last button; a part added later
    // would stay behind. The buttons go from -170 and 170 to -100 and 240. Each child needs a
    // RectTransform, as the result is used without a check.
    for (auto* part : quit.children()) {
        auto& at = part->GetComponent<engine::RectTransform>()->anchoredPosition;
        at = at + kQuitCardShift;
    }
}

void MainMenuScene::BuildLoading(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& loading = ui.Panel(canvas, "LoadingPanel", false);
    menu.LoadingPanel = &loading;
    // The puzzle shows its own art while it loads.
    auto& normal = ui.Group(loading, "loading_child_normal", {}, {});
    auto& logo = ui.Label(normal, "Logo", "BUSLINE", kLogoPosition, kLogoSize, UiTheme::kLogoSize);
    logo.color = UiTheme::kAccent;
    auto& jam = ui.Group(loading, "loading_child_jam", {}, {});
    ui.Image(jam, "JamArt", Icon::kJam, kJamArtPosition, kJamArtSize).raycastTarget = false;
    ui.Label(jam, "JamTitle", "Parking jam", kJamTitlePosition, kLogoSize, UiTheme::kHeadingSize).color =
        UiTheme::kAccent;
    // The ordinary picture is the default, and the other starts hidden.
    jam.SetActive(false);
    // The hook is optional. It receives both groups and the panel, and it runs before the text and
    // the bar are made, so these come after whatever it adds.
    if (const auto& puzzle = PuzzleHooks::Current(); puzzle.loadingArt) puzzle.loadingArt(loading, jam, normal);
    ui.Label(loading, "LoadingText", "Loading...", kLoadingTextPosition, kLoadingTextSize, UiTheme::kHeadingSize);
    ui.Image(loading, "LoadingTrack", UiTheme::Sprite::kTrack, kBarPosition, kBarSize).raycastTarget = false;
    // Same position and size as the track, so the filled part grows exactly over it. It is a
    // Filled image that starts at 0, and the manager gets the pointer to move it on.
    auto& bar = ui.Image(loading, "LoadingImg", "loading_fill", kBarPosition, kBarSize);
    bar.type = engine::Image::ImageType::Filled;
    bar.SetFillAmount(0);
    menu.LoadingImg = &bar;
}

// Popups come last so they draw over every panel.
void MainMenuScene::BuildPopups(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& complete = ui.Popup(canvas, "ParkingCompltPopup", "Well driven!", "Every parking level complete!");
    menu.ParkingCompltPopup = &complete;
    CloseButton(ui, complete);

    auto& offer = ui.Popup(canvas, "freeCoinsPanel", "Free coins", "Watch a video for free coins");
    menu.freeCoinsPanel = &offer;
    ui.IconCaptionButton(offer, "WatchVideo", Icon::kVideo, "Watch", kPopupActionPosition, UiTheme::kWideButton,
                         [&menu] { menu.WatchVideo(); });
    CloseButton(ui, offer);

    // Unlike the offer, this popup gets no close button. Its action pays the coins and then puts
    // away both this popup and the offer behind it.
    auto& claim = ui.Popup(canvas, "rewardedCoinsPanel", "Free coins",
                           fmt::format("You earned {} free coins", MenuManager::kClaimedCoins));
    // The text above takes the amount from the manager's constant, so the figure shown follows a
    // change there.
    menu.rewardedCoinsPanel = &claim;
    ui.IconCaptionButton(claim, "ClaimCoins", Icon::kCoin, "Collect", kPopupActionPosition, UiTheme::kWideButton,
                         [&menu] {
                             menu.ClaimCoins();
                             menu.rewardedCoinsPanel->SetActive(false);
                             menu.freeCoinsPanel->SetActive(false);
                         });

    // Parking and driving each have an offer of their own because the handlers differ: one calls
    // FreeLevelAd, the other FreeLevelDriveAd.
    auto& parkingOffer = ui.Popup(canvas, "rewardedLevelsPanel", "Next level", "Watch a video to open the next level");
    menu.rewardedLevelsPanel = &parkingOffer;
    ui.IconCaptionButton(parkingOffer, "FreeLevelAd", Icon::kVideo, "Watch", kPopupActionPosition, UiTheme::kWideButton,
                         [&menu] { menu.FreeLevelAd(); });
    CloseButton(ui, parkingOffer);

    auto& drivingOffer = ui.Popup(canvas, "rewardedLevelsPanel2", "Next level", "Watch a video to open the next level");
    menu.rewardedLevelsPanel2 = &drivingOffer;
    ui.IconCaptionButton(drivingOffer, "FreeLevelDriveAd", Icon::kVideo, "Watch", kPopupActionPosition,
                         UiTheme::kWideButton, [&menu] { menu.FreeLevelDriveAd(); });
    CloseButton(ui, drivingOffer);

    auto& noCoins = ui.Popup(canvas, "notEnoghCoinsPanel", "Not enough coins",
                             "Win levels or watch a video in the shop to earn more.");
    // Colours a single text, the one the search returns first; the others keep their colour.
    noCoins.GetComponentInChildren<engine::Text>(true)->color = UiTheme::kWarning;
    menu.notEnoghCoinsPanel = &noCoins;
    CloseButton(ui, noCoins);

    // The message is empty at first. Its text object is looked up by the name "Message" and kept
    // in the manager so the wording can be set for the bus in question. The name has to match the
    // one the popup gives that object, as the result of Find is used unchecked.
    auto& confirm = ui.Popup(canvas, "buyConfirmPanel", "Buy this bus?", "");
    menu.buyConfirmPanel = &confirm;
    menu.buyConfirmMessage = confirm.Find("Message")->GetComponent<engine::Text>();
    ui.IconCaptionButton(confirm, "ConfirmBuy", Icon::kCoin, "Buy", {-kQuitButtonColumn, kQuitButtonRow},
                         UiTheme::kWideButton, [&menu] {
                             // Buy puts the question away before the purchase runs, so anything
                             // the purchase opens does not appear together with it. Cancel only
                             // hides it.
                             menu.buyConfirmPanel->SetActive(false);
                             menu.BuyAnItem();
                         });
    ui.CaptionButton(confirm, "Close", "Cancel", {kQuitButtonColumn, kQuitButtonRow}, UiTheme::kWideButton,
                     [&menu] { menu.buyConfirmPanel->SetActive(false); });
}

void MainMenuScene::BuildSounds(engine::Scene& scene, MenuManager& menu) {
    auto& music = scene.CreateObject("musicSourc").AddComponent<engine::AudioSource>();
    music.clip = engine::AudioClip::Named("menu_music", kMusicSeconds);
    music.loop = true;
    music.playOnAwake = true;
    // Keeps the music apart from the listener's volume, in line with the separate Music slider in
    // the settings.
    music.ignoreListenerVolume = true;
    menu.musicSourc = &music;
    // This source is given no clip of its own; the click sound is stored beside it in BtnClip.
    menu.BtnClickSource = &scene.CreateObject("BtnClickSource").AddComponent<engine::AudioSource>();
    menu.BtnClip = engine::AudioClip::Named("button_click", kClickSeconds);
}

// Every back button calls the same method without saying which panel it sits on, so the manager
// has to work out for itself where to go.
void MainMenuScene::BackButton(shell::UiBuilder& ui, engine::GameObject& panel, MenuManager& menu) {
    ui.IconButton(panel, "BackBtnFun", Icon::kBack, UiTheme::kBackPosition, UiTheme::kIconButton,
                  [&menu] { menu.BackBtnFun(); });
}

void MainMenuScene::CashLabel(shell::UiBuilder& ui, engine::GameObject& panel, MenuManager& menu) {
    // Several panels show the balance, so the labels are gathered in a list; a change of the
    // balance has to reach every entry.
    menu.CashTxt.push_back(&ui.CoinBalance(panel));
}

void MainMenuScene::CloseButton(shell::UiBuilder& ui, engine::GameObject& popup) {
    ui.IconButton(popup, "Close", Icon::kClose, kClosePosition, UiTheme::kIconButton,
                  [&popup] { popup.SetActive(false); });
}

engine::GameObject& MainMenuScene::Group(engine::Scene& scene, engine::GameObject& parent, const std::string& name,
                                         engine::Vector2 position, engine::Vector2 size) {
    // The scene creates the object under the given parent, and the caller gets a reference to
    // fill. The RectTransform is added here because position and size in the canvas depend on it.
    auto& group = scene.CreateObject(name, &parent);
    auto& rect = group.AddComponent<engine::RectTransform>();
    rect.anchoredPosition = position;
    rect.sizeDelta = size;
    return group;
}

}  // namespace menu
