#pragma once

#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

namespace menu {

// A six-vehicle store with keys of its own ("car1".."car5"; vehicle 0 is
// always owned). Its vehicle indices are the first six buses of the bus
// table, so a selection here is stored as "currentPlayer".
class Store_Script : public engine::Component {
public:
    struct Vehicle {
        std::string key;
        int price = 0;
    };
    static constexpr int kFreeVehicle = 0;

    static engine::Ref<Store_Script> instance;

    std::vector<engine::Ref<engine::GameObject>> players;
    engine::Ref<engine::GameObject> startBtn;
    engine::Ref<engine::GameObject> buyBtn;
    engine::Ref<engine::Text> price;
    engine::Ref<engine::GameObject> WatchVideoBtn;
    int num = 0;
    std::vector<Vehicle> vehicles;  // keys and prices, one per player object

    void Awake() override;

    void onNext();
    void onPrev();
    void onPurchase();
    void InitLoad();

private:
    int lastVehicle() const { return static_cast<int>(vehicles.size()) - 1; }
    void ShowVehicle(int target);
    void Offer(int target);
};

}  // namespace menu
