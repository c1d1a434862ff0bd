#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/vehicle/BusSpec.h"
#include "menu/Carinfo.h"

namespace engine {
class GameObject;
}

namespace menu {

// The looks of every bus, in bus index order, shared by the menu and both
// gameplay scenes for the whole run: a look set on a bus's body material in
// the garage is what that bus wears in a level. A bus's textures are painted
// the first time its entry is asked for. Until a look is shown the body
// keeps its table colour, untextured.
class CarCustom {
public:
    explicit CarCustom(std::vector<engine::BusSpec> buses);

    // The run's looks of the default bus table.
    static CarCustom& Get();

    std::size_t size() const { return buses_.size(); }
    // The bus's entry, or null past the table.
    const Carinfo* info(int index);
    // Sets the bus's body to show `texture` (one of its entry's looks).
    void Show(int index, const std::shared_ptr<const engine::Texture>& texture);
    // Dresses a bus object built from its table row (its BodyModel part)
    // with the bus's shared body material.
    void Wear(engine::GameObject& bus, int index);

private:
    std::vector<engine::BusSpec> buses_;
    std::vector<Carinfo> info_;
};

}  // namespace menu
