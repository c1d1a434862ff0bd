#include "menu/LevelsPanel.h"

#include "engine/core/PrefsStore.h"
#include "menu/LevelGrid.h"
#include "menu/MenuManager.h"
#include "shell/Progress.h"

namespace menu {
namespace {

// One scroll position per row of ten, top row first.
constexpr std::array<float, LevelsPanel::kScrollEntries> kRowPositions = {
    1.0f, 0.8850001f, 0.779f, 0.6650001f, 0.55f, 0.445f, 0.343f, 0.228f, 0.122f, 0.01600003f, 0.6811f};

void SetGridPressable(bool pressable) {
    if (MenuManager::instance) LevelGrid::SetAllPressable(MenuManager::instance->levels, pressable);
}

}  // namespace

engine::Ref<LevelsPanel> LevelsPanel::instance;

LevelsPanel::LevelsPanel() : scrollview(kRowPositions) {}

void LevelsPanel::OnEnable() { SetGridPressable(false); }

void LevelsPanel::Start() {
    instance = this;
    ScrollToCurrentRow();
    if (MenuManager::instance) MenuManager::instance->LevelUiUpdate();
    SetGridPressable(false);
}

void LevelsPanel::Update() { LevelGrid::PressOpenLevels(levels, shell::Progress::Read(shell::Progress::kParking)); }

// Progress outside the grid's rows leaves the scroll bar where it is.
void LevelsPanel::ScrollToCurrentRow() {
    const int progress = shell::Progress::Read(shell::Progress::kParking);
    if (!scrollRect || progress < 0 || progress >= kLevelsPerRow * kRows) return;
    scrollRect->SetValue(scrollview[progress / kLevelsPerRow]);
}

}  // namespace menu
