#pragma once

#include <string>

#include "engine/core/Color.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "menu/CarData.h"

namespace menu {

// The garage's look buttons for the current bus: paint, decal and wrap, each
// with its state badge (equipped, unlocked, locked), the equipped mark, and
// a watch-an-ad button for a locked decal or wrap. Choosing a locked look
// shows it on the model as a preview; only an unlocked one is kept.
//
// The record it loads is the run's: the gameplay scenes read and replace it
// after the menu is gone.
class Customization : public engine::Component {
public:
    static constexpr const char* kBlank = "blank";
    static constexpr const char* kDecal = "decal";
    static constexpr const char* kWrap = "wrap";

    static engine::Ref<Customization> instace;
    // The run-wide record, in memory.
    static CarData data;
    static void ResetSession();

    // The scene's record for a fresh install.
    CarData initial;
    engine::Ref<engine::GameObject> _decal_btn;
    engine::Ref<engine::GameObject> _wrap_btn;
    engine::Ref<engine::GameObject> _equpied_btn;
    engine::Ref<engine::Button> _decal_;
    engine::Ref<engine::Button> _wrap_;
    engine::Ref<engine::Button> _blank_;
    std::string selected_sprt;
    std::string nonselected_srp;
    engine::Color select_clr;
    engine::Color unselecte_clr;
    engine::Ref<engine::Text> _decal;
    engine::Ref<engine::Image> _decal_icon;
    engine::Ref<engine::Image> _decal_box;
    engine::Ref<engine::Text> _paint;
    engine::Ref<engine::Image> _paint_icon;
    engine::Ref<engine::Image> _paint_box;
    engine::Ref<engine::Text> _wrap;
    engine::Ref<engine::Image> _wrap_icon;
    engine::Ref<engine::Image> _wrap_box;
    engine::Ref<engine::Image> paint_base_img;
    engine::Ref<engine::Image> decal_base_img;
    engine::Ref<engine::Image> wrap_base_img;
    std::string selected_img;
    std::string open_img;
    std::string unselected_img;

    void Start() override;

    void Load();
    void ClickSave();
    void save_data(const std::string& last);
    void check_car_state();
    void current_btn_state(const std::string& name);
    void blank_ad(const std::string& name);
    void watch_ad(const std::string& name);
    void ad_reward_decal();
    void ad_reward_wrap();
    void erase_decal_wrap();

    // The current bus's saved look ("", "decal" or "wrap"), or null when the
    // record has no entry for it.
    static const std::string* CurrentState();

private:
    struct Look {
        engine::Ref<engine::Button>* button;
        engine::Ref<engine::Text>* label;
        engine::Ref<engine::Image>* icon;
        engine::Ref<engine::Image>* box;
    };
    void Highlight(const Look& look, bool chosen);
    void Reward(const char* look);
};

}  // namespace menu
