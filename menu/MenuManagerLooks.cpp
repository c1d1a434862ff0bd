#include "menu/Customization.h"
#include "menu/MenuManager.h"

namespace menu {

// The texture changes first, even for a locked look; save_data keeps only an unlocked one.
void MenuManager::ShowLook(std::shared_ptr<const engine::Texture> Carinfo::*look, const char* name) {
    if (CarData)
        if (const Carinfo* info = CarData->info(currentItemIndex)) CarData->Show(currentItemIndex, info->*look);
    if (auto* customization = Customization::instace.get()) customization->save_data(name);
}

void MenuManager::car_blank_set() { ShowLook(&Carinfo::blank_mat, Customization::kBlank); }

void MenuManager::car_decal_set() { ShowLook(&Carinfo::Decal_mat, Customization::kDecal); }

void MenuManager::car_wrap_set() { ShowLook(&Carinfo::wrap_mat, Customization::kWrap); }

}  // namespace menu
