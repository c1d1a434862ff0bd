/*
 * Picks between two loading pictures once, at start, from the menu's ParkingJam flag; either
 * reference may be unset.
 */
#include "puzzle/LoadingCheck.h"

#include "menu/MenuManager.h"

namespace puzzle {

void LoadingCheck::Start() {
    if (menu::MenuManager::ParkingJam) {
        if (loading_child_jam) loading_child_jam->SetActive(true);
        if (loading_child_normal) loading_child_normal->SetActive(false);
        return;
    }
    if (loading_child_normal) loading_child_normal->SetActive(true);
}

}  // namespace puzzle
