/*
 * Builds the mode choice and the two level grids of the main menu as objects in the scene. The
 * mode panel hands its counter texts to a ModesManager. Both grids go through AddLevelButton,
 * which creates one locked-looking button per level and appends it and its highlight to the lists
 * MenuManager owns. Those lists are what ties a level's index to its button, so levels must be
 * added in ascending order, and the parking panel takes its copy of the list only after the loop.
 * Clicks go back to MenuManager with a zero-based level index.
 */
#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/Text.h"
#include "menu/LevelGrid.h"
#include "menu/LevelsPanel.h"
#include "menu/LevelsPanel_Driving.h"
#include "menu/MainMenuScene.h"
#include "menu/MenuAssets.h"
#include "menu/MenuManager.h"
#include "menu/ModesManager.h"
#include "menu/ScrollContent.h"
#include "shell/UiBuilder.h"
#include "shell/UiTheme.h"
#include "utilities/PanelMotion.h"
#include "utilities/Snister.h"

namespace menu {
namespace {

using shell::UiTheme;
using Icon = UiTheme::Icon;

constexpr engine::Vector2 kModeSize{270, 300};
constexpr float kModeRow = -20;
constexpr float kModeSpacing = 295;
// In steps of kModeSpacing: four cards centred on the panel start 1.5 steps left of the middle, at
// -442.5, -147.5, 147.5 and 442.5. A fifth card would need -2 here.
constexpr float kFirstMode = -1.5f;
constexpr engine::Vector2 kModeIconPosition{0, 55};
constexpr float kModeIconShare = 0.42f;  // of the card's height
constexpr engine::Vector2 kModeTitlePosition{0, -50};
constexpr engine::Vector2 kModeTitleSize{250, 44};
constexpr engine::Vector2 kCounterSize{110, 40};
constexpr float kCounterRow = -105;
// Half of kCounterSize.x, so the two counter boxes touch at the card's centre line: one spans -110
// to 0, the other 0 to 110.
constexpr float kCounterHalf = 55;
// The puzzle card's stars, in its top right corner.
constexpr engine::Vector2 kStarsIconPosition{62, 122};
constexpr engine::Vector2 kStarsIconSize{34, 34};
constexpr engine::Vector2 kStarsTextPosition{106, 122};
constexpr engine::Vector2 kStarsTextSize{56, 34};
constexpr int kStarsFont = 22;
constexpr engine::Vector2 kGridPosition{-20, -30};
// Same height on the panel as kGridPosition, and the bar is built as tall as the grid's window, so
// their ends line up.
constexpr engine::Vector2 kScrollbarPosition{590, -30};
constexpr engine::Vector2 kDrivingGridPosition{0, -70};
constexpr float kScrollTop = 1;
constexpr engine::Vector2 kNextPosition{584, -304};
constexpr float kMarkShare = 0.34f;   // of a level button's side
constexpr float kNumberShare = 0.4f;  // the number's size, of the side
constexpr float kPlateShare = 0.12f;  // the unlocked plate's height, of the side
constexpr engine::Color kShineTint{1, 1, 1, 0.22f};
constexpr float kPulseSeconds = 1;
constexpr float kPulseScale = 1.08f;
// The mode cards rise into place from below as the panel opens.
constexpr engine::Vector2 kModeRise{0, -160};

// The lists a new level button is appended to. They are references into MenuManager, so passing
// this by value still fills the manager's own lists; entry i of both belongs to level i.
struct Grid {
    std::vector<engine::Ref<engine::Button>>& buttons;
    std::vector<engine::Ref<engine::GameObject>>& highlights;
};

// A looping pulse the grid turns on for the current and the next level.
void AddPulse(engine::GameObject& button) {
    auto& animator = button.AddComponent<engine::Animator>();
    engine::AnimationClip pulse;
    pulse.name = "pulse";
    pulse.duration = kPulseSeconds;
    pulse.loop = true;
    const engine::Vector3 rest = engine::Vector3::one();
    const engine::Vector3 grown{kPulseScale, kPulseScale, kPulseScale};
    // Scale 1 at 0 s, 1.08 at 0.5 s and 1 again at 1 s. The first and last keys are equal, so the
    // loop restarts without a jump.
    pulse.tracks.push_back({&button.transform(),
                            engine::AnimationClip::Property::LocalScale,
                            {{0, rest}, {kPulseSeconds / 2, grown}, {kPulseSeconds, rest}}});
    animator.AddClip(std::move(pulse));
    animator.Play("pulse");
}

// Children by index, as the grid reads them: open mark, number, unlocked
// plate, ad badge, lock mark; then the level's highlight.
void AddLevelButton(shell::UiBuilder& ui, engine::GameObject& content, const MenuAssets::Grid& layout,
                    const std::vector<std::string>& frames, int index, const char* handler,
                    std::function<void()> onClick, Grid grid) {
    // Places the button on a grid centred on the content, row 0 at the top. With 12 levels in 5
    // columns there are 3 rows: index 0 lands 2 steps left and 1 step up, index 7 (column 2, row
    // 1) exactly in the middle. Columns must be at least 1, which both ReadGrid and the Grid
    // default keep.
    const int column = index % layout.columns;
    const int row = index / layout.columns;
    const int rows = (layout.levels + layout.columns - 1) / layout.columns;
    const engine::Vector2 position{(column - (layout.columns - 1) / 2.0f) * layout.spacing.x,
                                   ((rows - 1) / 2.0f - row) * layout.spacing.y};
    auto& button = ui.Button(content, fmt::format("{}:{}", handler, index), position, layout.buttonSize,
                             std::move(onClick));
    // A level starts unclickable with its marks hidden; nothing in the building code unlocks it.
    button.interactable = false;
    auto& object = button.gameObject();
    // The frame list comes from the data file and its length is not checked there, so a short list
    // leaves the button its own sprite instead of reading past the end.
    if (LevelGrid::kLockedFrame < static_cast<int>(frames.size()))
        object.GetComponent<engine::Image>()->sprite = frames[LevelGrid::kLockedFrame];
    // The marks sit in the corners and the plate along the bottom, so the
    // number reads in every state.
    const engine::Vector2 side = layout.buttonSize;
    const engine::Vector2 mark = side * kMarkShare;
    // Offset of a mark's centre that puts its edges flush with the button's. For a side of 100 the
    // mark is 34 and the offset 33, so it ends at 33 + 17 = 50.
    const engine::Vector2 corner = (side - mark) * 0.5f;
    const auto markImage = [&](const char* name, const char* icon, engine::Vector2 at) {
        auto& image = ui.Image(object, name, icon, at, mark);
        // The image lies over the button, so it must let touches through to it.
        image.raycastTarget = false;
        image.gameObject().SetActive(false);
    };
    markImage("openMark", Icon::kStar, {corner.x, corner.y});
    // The number sits in a holder of its own, so the greying of a locked
    // level (which empties its children's texts) leaves it readable by the lock.
    auto& holder = ui.Group(object, "numberPlate", {}, side);
    // Players count from 1 while the handler name and the click use the zero-based index: level 0
    // shows "1".
    auto& number = ui.Label(holder, "number", std::to_string(index + 1), {}, side,
                            static_cast<int>(side.y * kNumberShare));
    number.color = UiTheme::kDarkInk;
    const float plate = side.y * kPlateShare;
    // The plate floats 4 pixels above the bottom edge and leaves 8 on each side. For a side of 100
    // it is 12 high, centred at -44 + 4 = -40, and spans -46 to -34.
    auto& unlocked = ui.Image(object, "unlockedPlate", UiTheme::Sprite::kTrack, {0, (plate - side.y) / 2 + 4},
                              {side.x - 16, plate});
    unlocked.raycastTarget = false;
    unlocked.gameObject().SetActive(false);
    // Shares the top right corner with the open mark, so only one of the two can be shown legibly.
    // The order of these calls sets the child indices; a new child belongs after the highlight.
    markImage("adBadge", Icon::kVideo, {corner.x, corner.y});
    markImage("lockMark", Icon::kLock, {corner.x, -corner.y});
    auto& shineImage = ui.Image(object, "Shine", "glow", {}, side);
    shineImage.color = kShineTint;
    shineImage.raycastTarget = false;
    auto& shine = shineImage.gameObject();
    shine.SetActive(false);
    AddPulse(object);
    // A level still locked when the grid opens shows greyed.
    object.AddComponent<utilities::Snister>();
    grid.buttons.push_back(&button);
    grid.highlights.push_back(&shine);
}

// Height of all rows, the last partly filled one included: 12 levels in 5 columns at a spacing of
// 120 give 3 * 120 = 360. No levels give 0.
float ContentHeight(const MenuAssets::Grid& layout) {
    const int rows = (layout.levels + layout.columns - 1) / layout.columns;
    return rows * layout.spacing.y;
}

}  // namespace

// Creates one card per row of a local table and stores each counter text through the pointers in
// that row, so ModesManager has its labels once the loop ends. The manager component must
// therefore exist before the table is written.
void MainMenuScene::BuildModePanel(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& panel = ui.Panel(canvas, "ModePanel", false, "Choose a mode");
    menu.ModePanel = &panel;
    auto& counters = panel.AddComponent<ModesManager>();
    // One card. Null text pointers mean the card has no such counter; completed and total are
    // given together or not at all, because only completed is tested.
    struct Mode {
        const char* handler;
        const char* title;
        const char* icon;
        void (MenuManager::*select)();
        engine::Ref<engine::Text>* completed;
        engine::Ref<engine::Text>* total;
        engine::Ref<engine::Text>* stars = nullptr;
    };
    const Mode modes[] = {
        {"SelectParkingMode", "Parking", Icon::kParking, &MenuManager::SelectParkingMode, &counters.parkingModeComplted,
         &counters.parkingModeTotal},
        {"SelectDrivingMode", "City routes", Icon::kRoute, &MenuManager::SelectDrivingMode,
         &counters.drivingModeComplted, &counters.drivinggModeTotal},
        {"SelectFreeMode", "Free drive", Icon::kRoad, &MenuManager::SelectFreeMode, nullptr, nullptr},
        {"SelectParkingJamMode", "Parking jam", Icon::kJam, &MenuManager::SelectParkingJamMode,
         &counters.jamModeComplted, &counters.jamModeTotal, &counters.jamStars},
    };
    float x = kFirstMode * kModeSpacing;
    std::vector<engine::RectTransform*> cards;
    for (const auto& mode : modes) {
        // The method pointer is copied into the click because the table is gone once this method
        // returns. The menu is held by reference and must outlive the button.
        auto& button = ui.Button(panel, mode.handler, {x, kModeRow}, kModeSize,
                                 [&menu, select = mode.select] { (menu.*select)(); });
        auto& object = button.gameObject();
        cards.push_back(object.GetComponent<engine::RectTransform>());
        ui.Icon(object, mode.icon, kModeIconPosition, kModeIconShare);
        ui.Label(object, "Caption", mode.title, kModeTitlePosition, kModeTitleSize, UiTheme::kHeadingSize).color =
            UiTheme::kDarkInk;
        if (mode.completed) {
            // "12" and "/100" meet in the middle and read as one counter.
            auto& done = ui.Label(object, "Completed", "0", {-kCounterHalf, kCounterRow}, kCounterSize);
            done.alignment = engine::Text::Alignment::MiddleRight;
            done.color = UiTheme::kDarkInk;
            *mode.completed = &done;
            // Blank until a total is written to it, so no made-up limit is shown.
            auto& total = ui.Label(object, "Total", "", {kCounterHalf, kCounterRow}, kCounterSize);
            total.alignment = engine::Text::Alignment::MiddleLeft;
            total.color = UiTheme::kDarkInk;
            *mode.total = &total;
        }
        if (mode.stars) {
            ui.Image(object, "StarsIcon", Icon::kStar, kStarsIconPosition, kStarsIconSize).raycastTarget = false;
            auto& stars = ui.Label(object, "Stars", "0", kStarsTextPosition, kStarsTextSize, kStarsFont);
            stars.alignment = engine::Text::Alignment::MiddleLeft;
            stars.color = UiTheme::kDarkInk;
            *mode.stars = &stars;
        }
        x += kModeSpacing;
    }
    // Needs the finished card list, so it comes after the loop.
    utilities::PanelMotion::SlideIn(panel, cards, kModeRise);
    BackButton(ui, panel, menu);
}

// Nests a content object as tall as all rows in a window that shows only visibleHeight of it, then
// lets the scroll bar or a drag move the content behind the window.
void MainMenuScene::BuildParkingGrid(engine::Scene& scene, engine::GameObject& canvas, MenuManager& menu,
                                     const MenuAssets& assets) {
    shell::UiBuilder ui(scene);
    auto& panel = ui.Panel(canvas, "LevelPanel", false, "Parking levels");
    menu.LevelPanel = &panel;
    menu.levelsFrame = assets.levelFrames;
    const auto& layout = assets.parkingGrid;
    const float height = ContentHeight(layout);
    const float width = layout.columns * layout.spacing.x;
    auto& window = Group(scene, panel, "GridWindow", kGridPosition, {width, layout.visibleHeight});
    // Clips the rows that lie outside the window; without it they would draw over the rest of the
    // panel.
    window.AddComponent<engine::RectMask>();
    auto& content = Group(scene, window, "Grid", {}, {width, height});
    for (int i = 0; i < layout.levels; ++i)
        AddLevelButton(ui, content, layout, assets.levelFrames, i, "SelectLevel", [&menu, i] { menu.SelectLevel(i); },
                       {menu.levels, menu.Shines});

    // The scroll bar's 1 is the top row; the content moves up as it falls to 0.
    auto& bar = Group(scene, panel, "scrollRect", kScrollbarPosition,
                      {UiTheme::kScrollbarThickness, layout.visibleHeight});
    bar.AddComponent<engine::Image>().sprite = "scrollbar";
    auto& scrollbar = bar.AddComponent<engine::Scrollbar>();
    scrollbar.direction = engine::Scrollbar::Direction::BottomToTop;
    scrollbar.SetValue(kScrollTop);
    auto& scroll = panel.AddComponent<ScrollContent>();
    scroll.scrollbar = &scrollbar;
    scroll.content = content.GetComponent<engine::RectTransform>();
    // How much of the content does not fit. With 600 of content and a window of 400 it is 200: at
    // y -100 the content's top edge meets the window's top at 200, and at y 100 the bottom edges
    // meet at -200. When everything fits it is 0, both ends coincide and the content stays put.
    const float overflow = std::max(0.0f, height - layout.visibleHeight);
    scroll.atOne = {0, -overflow / 2};
    scroll.atZero = {0, overflow / 2};
    scroll.ScrollByDrag(window);

    // The window pops in rather than the content, whose position the scroll bar drives.
    utilities::PanelMotion::PopIn(panel, {&window.transform()});
    auto& grid = panel.AddComponent<LevelsPanel>();
    // Must follow the loop above, which fills menu.levels.
    grid.levels = menu.levels;
    grid.scrollRect = &scrollbar;
    ui.IconButton(panel, "OnLevelNextBtnClick", Icon::kNext, kNextPosition, UiTheme::kIconButton,
                  [&menu] { menu.OnLevelNextBtnClick(); });
    BackButton(ui, panel, menu);
}

// The plain variant of the parking grid: no window, mask or scroll bar, and visibleHeight is not
// read, so all rows have to fit on the panel. It fills the driving lists and leaves
// menu.levelsFrame to BuildParkingGrid.
void MainMenuScene::BuildDrivingGrid(engine::Scene& scene, engine::GameObject& canvas, MenuManager& menu,
                                     const MenuAssets& assets) {
    shell::UiBuilder ui(scene);
    auto& panel = ui.Panel(canvas, "LevelPanel_Driving", false, "City route levels");
    menu.LevelPanel_Driving = &panel;
    const auto& layout = assets.drivingGrid;
    auto& content = Group(scene, panel, "Grid", kDrivingGridPosition,
                          {layout.columns * layout.spacing.x, ContentHeight(layout)});
    for (int i = 0; i < layout.levels; ++i)
        AddLevelButton(ui, content, layout, assets.levelFrames, i, "SelectLevel_Driving",
                       [&menu, i] { menu.SelectLevel_Driving(i); }, {menu.drivingLevels, menu.drivingShines});
    utilities::PanelMotion::PopIn(panel, {&content.transform()});
    panel.AddComponent<LevelsPanel_Driving>();
    BackButton(ui, panel, menu);
}

}  // namespace menu
