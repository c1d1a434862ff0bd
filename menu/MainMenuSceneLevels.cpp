#include <fmt/format.h>

#include <algorithm>

#include "engine/anim/Animator.h"
#include "engine/ui/Button.h"
#include "engine/ui/Scrollbar.h"
#include "engine/ui/RectTransform.h"
#include "menu/LevelGrid.h"
#include "menu/LevelsPanel.h"
#include "menu/LevelsPanel_Driving.h"
#include "menu/MainMenuScene.h"
#include "menu/MenuAssets.h"
#include "menu/MenuManager.h"
#include "menu/ModesManager.h"
#include "menu/ScrollContent.h"
#include "shell/UiBuilder.h"

namespace menu {
namespace {

constexpr engine::Vector2 kModeSize{260, 200};
constexpr float kModeRow = 60;
constexpr float kModeSpacing = 290;
constexpr float kFirstMode = -1.5f;
constexpr engine::Vector2 kCounterSize{90, 40};
constexpr float kCounterRow = -90;
constexpr float kCounterHalf = 45;
constexpr engine::Vector2 kGridPosition{0, -20};
constexpr engine::Vector2 kScrollbarPosition{600, -20};
constexpr float kScrollbarWidth = 30;
constexpr float kScrollTop = 1;
constexpr engine::Vector2 kNextPosition{560, -300};
constexpr engine::Vector2 kNextSize{120, 80};
constexpr float kMarkShare = 0.4f;  // of a level button's side
constexpr float kPulseSeconds = 1;
constexpr float kPulseScale = 1.08f;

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
    pulse.tracks.push_back({&button.transform(), engine::AnimationClip::Property::LocalScale,
                            {{0, rest}, {kPulseSeconds / 2, grown}, {kPulseSeconds, rest}}});
    animator.AddClip(std::move(pulse));
    animator.Play("pulse");
}

// Children by index, as the grid reads them: open mark, number, unlocked
// plate, ad badge, lock mark; then the level's highlight.
void AddLevelButton(shell::UiBuilder& ui, engine::GameObject& content, const MenuAssets::Grid& layout,
                    const std::vector<std::string>& frames, int index, const char* handler,
                    std::function<void()> onClick, Grid grid) {
    const int column = index % layout.columns;
    const int row = index / layout.columns;
    const int rows = (layout.levels + layout.columns - 1) / layout.columns;
    const engine::Vector2 position{(column - (layout.columns - 1) / 2.0f) * layout.spacing.x,
                                   ((rows - 1) / 2.0f - row) * layout.spacing.y};
    auto& button = ui.Button(content, fmt::format("{}:{}", handler, index), position, layout.buttonSize,
                             std::move(onClick));
    button.interactable = false;
    auto& object = button.gameObject();
    if (LevelGrid::kLockedFrame < static_cast<int>(frames.size()))
        object.GetComponent<engine::Image>()->sprite = frames[LevelGrid::kLockedFrame];
    const engine::Vector2 mark = layout.buttonSize * kMarkShare;
    ui.Image(object, "openMark", "level_open_mark", {}, mark).gameObject().SetActive(false);
    ui.Label(object, "number", std::to_string(index + 1), {}, layout.buttonSize);
    ui.Image(object, "unlockedPlate", "level_plate", {}, layout.buttonSize).gameObject().SetActive(false);
    ui.Image(object, "adBadge", "level_ad_badge", {}, mark).gameObject().SetActive(false);
    ui.Image(object, "lockMark", "level_lock", {}, mark).gameObject().SetActive(false);
    auto& shine = ui.Image(object, "Shine", "level_shine", {}, layout.buttonSize).gameObject();
    shine.SetActive(false);
    AddPulse(object);
    grid.buttons.push_back(&button);
    grid.highlights.push_back(&shine);
}

float ContentHeight(const MenuAssets::Grid& layout) {
    const int rows = (layout.levels + layout.columns - 1) / layout.columns;
    return rows * layout.spacing.y;
}

}  // namespace

void MainMenuScene::BuildModePanel(shell::UiBuilder& ui, engine::GameObject& canvas, MenuManager& menu) {
    auto& panel = ui.Panel(canvas, "ModePanel", false);
    menu.ModePanel = &panel;
    auto& counters = panel.AddComponent<ModesManager>();
    struct Mode {
        const char* handler;
        void (MenuManager::*select)();
        engine::Ref<engine::Text>* completed;
        engine::Ref<engine::Text>* total;
    };
    const Mode modes[] = {
        {"SelectParkingMode", &MenuManager::SelectParkingMode, &counters.parkingModeComplted,
         &counters.parkingModeTotal},
        {"SelectDrivingMode", &MenuManager::SelectDrivingMode, &counters.drivingModeComplted,
         &counters.drivinggModeTotal},
        {"SelectFreeMode", &MenuManager::SelectFreeMode, nullptr, nullptr},
        {"SelectParkingJamMode", &MenuManager::SelectParkingJamMode, &counters.jamModeComplted, &counters.jamModeTotal},
    };
    float x = kFirstMode * kModeSpacing;
    for (const auto& mode : modes) {
        auto& button = ui.Button(panel, mode.handler, {x, kModeRow}, kModeSize,
                                 [&menu, select = mode.select] { (menu.*select)(); });
        if (mode.completed) {
            auto& object = button.gameObject();
            *mode.completed = &ui.Label(object, "Completed", "00", {-kCounterHalf, kCounterRow}, kCounterSize);
            *mode.total = &ui.Label(object, "Total", "", {kCounterHalf, kCounterRow}, kCounterSize);
        }
        x += kModeSpacing;
    }
    BackButton(ui, panel, menu);
}

void MainMenuScene::BuildParkingGrid(engine::Scene& scene, engine::GameObject& canvas, MenuManager& menu,
                                     const MenuAssets& assets) {
    shell::UiBuilder ui(scene);
    auto& panel = ui.Panel(canvas, "LevelPanel", false);
    menu.LevelPanel = &panel;
    menu.levelsFrame = assets.levelFrames;
    const auto& layout = assets.parkingGrid;
    const float height = ContentHeight(layout);
    const float width = layout.columns * layout.spacing.x;
    auto& content = Group(scene, panel, "Grid", kGridPosition, {width, height});
    for (int i = 0; i < layout.levels; ++i)
        AddLevelButton(ui, content, layout, assets.levelFrames, i, "SelectLevel", [&menu, i] { menu.SelectLevel(i); },
                       {menu.levels, menu.Shines});

    // The scroll bar's 1 is the top row; the content moves up as it falls to 0.
    auto& bar = Group(scene, panel, "scrollRect", kScrollbarPosition, {kScrollbarWidth, layout.visibleHeight});
    bar.AddComponent<engine::Image>().sprite = "scrollbar";
    auto& scrollbar = bar.AddComponent<engine::Scrollbar>();
    scrollbar.direction = engine::Scrollbar::Direction::BottomToTop;
    scrollbar.SetValue(kScrollTop);
    auto& scroll = panel.AddComponent<ScrollContent>();
    scroll.scrollbar = &scrollbar;
    scroll.content = content.GetComponent<engine::RectTransform>();
    const float overflow = std::max(0.0f, height - layout.visibleHeight);
    scroll.atOne = {kGridPosition.x, kGridPosition.y - overflow / 2};
    scroll.atZero = {kGridPosition.x, kGridPosition.y + overflow / 2};

    auto& grid = panel.AddComponent<LevelsPanel>();
    grid.levels = menu.levels;
    grid.scrollRect = &scrollbar;
    ui.Button(panel, "OnLevelNextBtnClick", kNextPosition, kNextSize, [&menu] { menu.OnLevelNextBtnClick(); });
    BackButton(ui, panel, menu);
}

void MainMenuScene::BuildDrivingGrid(engine::Scene& scene, engine::GameObject& canvas, MenuManager& menu,
                                     const MenuAssets& assets) {
    shell::UiBuilder ui(scene);
    auto& panel = ui.Panel(canvas, "LevelPanel_Driving", false);
    menu.LevelPanel_Driving = &panel;
    const auto& layout = assets.drivingGrid;
    auto& content = Group(scene, panel, "Grid", kGridPosition,
                          {layout.columns * layout.spacing.x, ContentHeight(layout)});
    for (int i = 0; i < layout.levels; ++i)
        AddLevelButton(ui, content, layout, assets.levelFrames, i, "SelectLevel_Driving",
                       [&menu, i] { menu.SelectLevel_Driving(i); }, {menu.drivingLevels, menu.drivingShines});
    panel.AddComponent<LevelsPanel_Driving>();
    BackButton(ui, panel, menu);
}

}  // namespace menu
