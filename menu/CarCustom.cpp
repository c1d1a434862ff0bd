/*
 * Keeps one body material per bus and hands that same material to each bus object dressed by Wear,
 * so a texture set by Show appears on all of them at once. Show reaches the textures' entry
 * through info, which paints them on first use; Wear paints nothing.
 */
#include "menu/CarCustom.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/vehicle/BusModel.h"
#include "engine/vehicle/BusTable.h"
#include "menu/LiveryPainter.h"

namespace menu {

CarCustom::CarCustom(std::vector<engine::BusSpec> buses) : buses_(std::move(buses)), info_(buses_.size()) {
    for (std::size_t i = 0; i < buses_.size(); ++i) {
        info_[i].car_body_mat = std::make_shared<engine::Material>();
        info_[i].car_body_mat->color = engine::BusModel::PaintOf(buses_[i]);
    }
}

CarCustom& CarCustom::Get() {
    // Built once, on the first call. A load error is logged and the looks are made from whatever
    // rows came back.
    static CarCustom custom = [] {
        std::string error;
        auto buses = engine::BusTable::Load(engine::BusTable::DefaultFile(), error);
        if (!error.empty()) engine::Log::Tagged("CarCustom", error);
        return CarCustom(std::move(buses));
    }();
    return custom;
}

const Carinfo* CarCustom::info(int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= info_.size()) return nullptr;
    Carinfo& entry = info_[static_cast<std::size_t>(index)];
    // blank_mat doubles as the mark that this bus has been painted, so all three textures must be
    // filled together.
    if (!entry.blank_mat) {
        const LiveryPainter painter(buses_[static_cast<std::size_t>(index)]);
        entry.blank_mat = painter.Paint();
        entry.Decal_mat = painter.Decal();
        entry.wrap_mat = painter.Wrap();
    }
    return &entry;
}

void CarCustom::Show(int index, const std::shared_ptr<const engine::Texture>& texture) {
    const Carinfo* entry = info(index);
    if (!entry) return;
    // The texture carries the colour now.
    entry->car_body_mat->color = engine::Color::white();
    entry->car_body_mat->mainTexture = texture;
}

void CarCustom::Wear(engine::GameObject& bus, int index) {
    if (index < 0 || static_cast<std::size_t>(index) >= info_.size()) return;
    auto* body = bus.Find(engine::BusModel::kBodyName);
    auto* renderer = body ? body->GetComponent<engine::MeshRenderer>() : nullptr;
    // A bus without the body part or its renderer is left as it was.
    if (renderer) renderer->sharedMaterial = info_[static_cast<std::size_t>(index)].car_body_mat;
}

}  // namespace menu
