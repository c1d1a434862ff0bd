/*
 * Recolours the Next image and disables its animator from the last level on, skipping whichever is
 * unset.
 */
#include "driving/TaxiModeCompleteion.h"

#include "driving/Gameplay.h"
#include "menu/MenuManager.h"

namespace driving {

void TaxiModeCompleteion::OnEnable() {
    if (menu::MenuManager::LevelNum2 < Gameplay::kLastLevel) return;
    if (Next) Next->color = Next_color;
    if (Next_anim) Next_anim->SetEnabled(false);
}

}  // namespace driving
