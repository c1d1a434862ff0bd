/*
 * Changes the look of the current bus and keeps the choice in the record shared with the garage,
 * Customization::data. A chosen look appears on the body at once; paint or an unlocked look is
 * also recorded and saved, while a locked one asks for a rewarded ad. When that ad pays, the rows
 * from LookRewardRows reach the live component through `instance`, which unlocks the look, saves
 * and reloads. Wire supplies the badges and the looks table, so it has to run before Start.
 */
#include "menu/ChangerCar.h"

#include "menu/Customization.h"
#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"
#include "shell/UiTheme.h"

namespace menu {
namespace {

CarData& Record() { return Customization::data; }

int Bus() { return MenuManager::currentItemIndex; }

// Guards the indexing into the record: the bus must lie within all three lists, whose lengths can
// differ. An empty record covers no bus.
bool Covers(const CarData& record) {
    if (Bus() < 0) return false;
    const auto at = static_cast<std::size_t>(Bus());
    return at < record.car_decal.size() && at < record.car_wrap.size() && at < record.car_state.size();
}

// An empty ref is passed over, so a panel lacking a badge still works.
void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

}  // namespace

engine::Ref<ChangerCar> ChangerCar::instance;

// Without a scene controller the result has null flags and an empty click, which callers test
// before use.
ChangerCar::Controller ChangerCar::SceneController() const {
    return sceneController ? sceneController() : Controller{};
}

// A run with no menu visit yet (a level started straight away) reads the file first.
void ChangerCar::Start() {
    instance = this;
    if (!Covers(Record())) Load();
    // If even the loaded record lacks this bus, the badges stay as the scene built them.
    if (!Covers(Record())) return;
    const auto bus = static_cast<std::size_t>(Bus());
    SetActive(ad_label_decal, !Record().car_decal[bus]);
    SetActive(ad_label_wrap, !Record().car_wrap[bus]);
    check_car_state();
}

// `look` is a pointer to member that picks which of the entry's textures to show; a bus past the
// table has no entry and is left alone.
void ChangerCar::Show(std::shared_ptr<const engine::Texture> Carinfo::*look) {
    if (!CarData) return;
    if (const Carinfo* info = CarData->info(Bus())) CarData->Show(Bus(), info->*look);
}

void ChangerCar::change_blank() {
    Show(&Carinfo::blank_mat);
    // Paint has no lock to check, so it is recorded directly. The member CarData hides the type of
    // that name here, hence the menu:: in front.
    if (Covers(Record())) Record().car_state[static_cast<std::size_t>(Bus())] = menu::CarData::kPaintState;
    check_car_state();
    ClickSave();
    if (const auto controller = SceneController(); controller.click) controller.click();
}

void ChangerCar::Choose(std::shared_ptr<const engine::Texture> Carinfo::*look, bool* Controller::*flag,
                        const char* state) {
    Show(look);
    const Controller controller = SceneController();
    // Raised before the ad is requested, so the reward can tell which look to pay for.
    if (controller.*flag) *(controller.*flag) = true;
    if (controller.click) controller.click();
    if (!Covers(Record())) return;
    const auto bus = static_cast<std::size_t>(Bus());
    const bool decal = std::string(state) == menu::CarData::kDecalState;
    const bool unlocked = decal ? Record().car_decal[bus] : Record().car_wrap[bus];
    if (!unlocked) {
        // A locked look is only previewed on the body: the record, the file and the badges keep
        // the previous choice until Reward runs.
        if (services::AdsManager::Instance) services::AdsManager::Instance->ShowRewardedVideoAd();
        return;
    }
    Record().car_state[bus] = state;
    check_car_state();
    ClickSave();
}

void ChangerCar::change_decal() { Choose(&Carinfo::Decal_mat, &Controller::decal, menu::CarData::kDecalState); }

void ChangerCar::change_wrap() { Choose(&Carinfo::wrap_mat, &Controller::wrap, menu::CarData::kWrapState); }

void ChangerCar::ClickSave() { DataManager::Save_file(Record()); }

void ChangerCar::Load() {
    // Without a looks table, the current record's length sizes the initial one.
    const std::size_t buses = CarData ? CarData->size() : Record().car_state.size();
    Record() = DataManager::load(menu::CarData::Initial(buses));
}

// Unlocks the look and makes it the worn one in a single save. The body is not touched, because
// Choose has already shown the texture.
void ChangerCar::Reward(const char* state) {
    if (!Covers(Record())) return;
    const auto bus = static_cast<std::size_t>(Bus());
    const bool decal = std::string(state) == menu::CarData::kDecalState;
    (decal ? Record().car_decal : Record().car_wrap)[bus] = true;
    Record().car_state[bus] = state;
    ClickSave();
    // Reading back what was just saved keeps the shared record in step with the file.
    Load();
    check_car_state();
}

void ChangerCar::ad_reward_decal() { Reward(menu::CarData::kDecalState); }

void ChangerCar::ad_reward_wrap() { Reward(menu::CarData::kWrapState); }

// The rows hold references to the caller's flags, so the flags must outlive them. The component is
// looked up only when a row pays, not when it is made.
std::vector<services::RewardRow> ChangerCar::LookRewardRows(bool& decal, bool& wrap) {
    const auto pay = [](bool& flag, void (ChangerCar::*reward)()) {
        return services::RewardRow{[&flag] { return flag; },
                                   [&flag, reward] {
                                       // Lowered before paying, so one ad pays once; with no live
                                       // component the reward is dropped.
                                       flag = false;
                                       if (auto* changer = instance.get()) (changer->*reward)();
                                   }};
    };
    return {pay(decal, &ChangerCar::ad_reward_decal), pay(wrap, &ChangerCar::ad_reward_wrap)};
}

void ChangerCar::check_car_state() {
    if (!Covers(Record())) return;
    const std::string& state = Record().car_state[static_cast<std::size_t>(Bus())];
    const bool wrap = state == menu::CarData::kWrapState, decal = state == menu::CarData::kDecalState,
               paint = state.empty();
    // An unknown state leaves the badges as they were instead of clearing all three.
    if (!wrap && !decal && !paint) return;
    SetSprite(wrap_base_img, wrap ? selected_img : unselected_img);
    SetSprite(decal_base_img, decal ? selected_img : unselected_img);
    SetSprite(paint_base_img, paint ? selected_img : unselected_img);
    // A look being worn needs no ad, so its ad badge goes; this method does not bring one back.
    if (wrap) SetActive(ad_label_wrap, false);
    if (decal) SetActive(ad_label_decal, false);
}

// The handlers capture this component, so they must not be called after it is gone.
shell::PauseControls::Looks ChangerCar::Handlers() {
    return {[this] { change_blank(); }, [this] { change_decal(); }, [this] { change_wrap(); }};
}

void ChangerCar::Wire(const shell::PauseControls::View& view) {
    paint_base_img = view.paintBadge;
    decal_base_img = view.decalBadge;
    ad_label_decal = view.decalAd;
    wrap_base_img = view.wrapBadge;
    ad_label_wrap = view.wrapAd;
    selected_img = shell::UiTheme::Icon::kCheck;
    unselected_img = shell::UiTheme::Icon::kRing;
    // Points at the looks shared for the whole run, so a change here shows on the same body
    // material the garage uses.
    CarData = &CarCustom::Get();
}

}  // namespace menu
