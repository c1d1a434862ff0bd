/*
 * Copies the current bus's body texture and colours to a flat sample each frame, and captions it
 * by comparing textures.
 */
#include "menu/LookSwatch.h"

#include "menu/CarCustom.h"
#include "menu/MenuManager.h"

namespace menu {
namespace {

// A body with no texture yet wears its table colour, its paint.
const char* LookName(const Carinfo& info) {
    const auto& shown = info.car_body_mat->mainTexture;
    // Without the null test, an untextured body would match a decal slot that is empty too.
    if (shown && shown == info.Decal_mat) return LookSwatch::kDecalName;
    if (shown && shown == info.wrap_mat) return LookSwatch::kWrapName;
    return LookSwatch::kPaintName;
}

}  // namespace

void LookSwatch::Update() {
    const MenuManager* menu = MenuManager::instance.get();
    // Until everything exists, the sample keeps what it last had.
    if (!copier || !menu || !menu->CarData) return;
    const Carinfo* info = menu->CarData->info(MenuManager::currentItemIndex);
    if (!info) return;
    const engine::Material& body = *info->car_body_mat;
    copier->tex = body.mainTexture;
    copier->mat.color = body.color;
    copier->mat.emission = body.emission;
    if (caption) caption->text = LookName(*info);
}

}  // namespace menu
