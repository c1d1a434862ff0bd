#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "menu/CarCustom.h"
#include "services/RewardRow.h"
#include "shell/PauseControls.h"

namespace menu {

// The look choice for the bus being driven, on a gameplay scene's pause
// panel: paint, decal or wrap, with a badge on each and an ad badge on a
// locked decal or wrap. Choosing a locked look shows it and asks at once for
// a rewarded ad; the reward unlocks and keeps it. The scene's controller
// holds the ad flags and the click.
class ChangerCar : public engine::Component {
public:
    // The scene controller's look-ad flags and button click.
    struct Controller {
        bool* decal = nullptr;
        bool* wrap = nullptr;
        std::function<void()> click;
    };

    static engine::Ref<ChangerCar> instance;

    engine::Ref<engine::Image> paint_base_img;
    engine::Ref<engine::Image> decal_base_img;
    engine::Ref<engine::GameObject> ad_label_decal;
    engine::Ref<engine::Image> wrap_base_img;
    engine::Ref<engine::GameObject> ad_label_wrap;
    std::string selected_img;
    std::string unselected_img;
    // Every bus's looks; set by the scene.
    CarCustom* CarData = nullptr;
    // The scene's controller; set by the gameplay scene's builder, which
    // sits above the menu.
    std::function<Controller()> sceneController;

    void Start() override;

    void change_blank();
    void change_decal();
    void change_wrap();
    void ClickSave();
    void Load();
    void ad_reward_decal();
    void ad_reward_wrap();
    // A gameplay controller's rows for the looks' rewarded ads: each pays the
    // scene's ChangerCar once while its flag (the controller's) is up.
    static std::vector<services::RewardRow> LookRewardRows(bool& decal, bool& wrap);
    void check_car_state();

    // The pause panel's look row, bound to this component, and its badges back.
    shell::PauseControls::Looks Handlers();
    void Wire(const shell::PauseControls::View& view);

private:
    Controller SceneController() const;
    void Show(std::shared_ptr<const engine::Texture> Carinfo::*look);
    void Choose(std::shared_ptr<const engine::Texture> Carinfo::*look, bool* Controller::*flag, const char* state);
    void Reward(const char* state);
};

}  // namespace menu
