/*
 * Keeps the current bus's paint, decal or wrap in step with its buttons, badges and body. Start
 * loads the record into the static `data`, then check_car_state dresses the bus and draws the
 * marks from it. After that a look is passed by name: blank_ad and current_btn_state show it,
 * save_data stores it if it may be kept, and Reward unlocks and equips it in one go. The bus is
 * read from MenuManager::currentItemIndex at each call, so Covers has to pass before the record is
 * indexed.
 */
#include "menu/Customization.h"

#include "menu/CarCustom.h"
#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "services/AdsManager.h"

namespace menu {
namespace {

// A negative index would wrap to a huge number here, so call this only after Covers has passed.
std::size_t Bus() { return static_cast<std::size_t>(MenuManager::currentItemIndex); }

// The three lists may differ in length, so each has to reach the bus: index 3 with lists of 5, 5
// and 3 entries is not covered.
bool Covers(const CarData& record) {
    const int bus = MenuManager::currentItemIndex;
    if (bus < 0) return false;
    const auto at = static_cast<std::size_t>(bus);
    return at < record.car_decal.size() && at < record.car_wrap.size() && at < record.car_state.size();
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object) object->SetActive(active);
}

void SetSprite(const engine::Ref<engine::Image>& image, const std::string& sprite) {
    if (image) image->sprite = sprite;
}

// A look's badge: equipped, unlocked, or locked.
const std::string& Badge(const Customization& c, bool unlocked, bool equipped) {
    if (!unlocked) return c.unselected_img;
    return equipped ? c.selected_img : c.open_img;
}

}  // namespace

engine::Ref<Customization> Customization::instace;
CarData Customization::data;

// The store's in-memory text goes too, or the next Load of a run with no data folder would bring
// the old looks back. A file on disk stays.
void Customization::ResetSession() {
    data = {};
    DataManager::Forget();
}

void Customization::Start() {
    instace = this;
    // Has to come before check_car_state, which reads `data`.
    Load();
    check_car_state();
}

// The pointer looks into `data`, so don't hold it across a Load or ResetSession, which replace the
// lists.
const std::string* Customization::CurrentState() { return Covers(data) ? &data.car_state[Bus()] : nullptr; }

void Customization::Load() { data = DataManager::load(initial); }

void Customization::ClickSave() { DataManager::Save_file(data); }

void Customization::save_data(const std::string& last) {
    if (!Covers(data)) return;
    const std::size_t bus = Bus();
    if (last == kDecal || last == kWrap) {
        // A locked look is left out of the record, so a preview never becomes the saved state.
        const bool unlocked = last == kDecal ? data.car_decal[bus] : data.car_wrap[bus];
        if (!unlocked) return;
        data.car_state[bus] = last;
        ClickSave();
        Load();
        return;
    }
    // Paint has no lock to check. Its marks are redrawn after the reload, so they show the record
    // as loaded.
    if (last != kBlank) return;
    data.car_state[bus] = CarData::kPaintState;
    ClickSave();
    Load();
    blank_ad(kBlank);
    current_btn_state(kBlank);
}

void Customization::check_car_state() {
    const std::string* state = CurrentState();
    auto* menu = MenuManager::instance.get();
    if (!state || !menu) return;
    std::string name;
    if (*state == CarData::kWrapState) {
        SetSprite(wrap_base_img, selected_img);
        menu->car_wrap_set();
        name = kWrap;
    } else if (*state == CarData::kDecalState) {
        SetSprite(decal_base_img, selected_img);
        menu->car_decal_set();
        name = kDecal;
    } else if (state->empty()) {
        SetSprite(paint_base_img, selected_img);
        menu->car_blank_set();
        name = kBlank;
    } else {
        // A state that is none of the three leaves the body and marks as they are.
        return;
    }
    current_btn_state(name);
    blank_ad(name);
}

void Customization::Highlight(const Look& look, bool chosen) {
    if (*look.button)
        if (auto* image = (*look.button)->gameObject().GetComponent<engine::Image>())
            image->sprite = chosen ? selected_sprt : nonselected_srp;
    const engine::Color tint = chosen ? select_clr : unselecte_clr;
    if (*look.label) (*look.label)->color = tint;
    if (*look.icon) (*look.icon)->color = tint;
    if (*look.box) (*look.box)->color = tint;
}

// The highlight follows `name`, which may be a preview, while the badges follow the saved state.
// With an unlocked decal saved and a locked wrap previewed, the wrap button lights up, yet the
// decal badge stays equipped and the wrap badge locked.
void Customization::current_btn_state(const std::string& name) {
    const Look looks[] = {{&_blank_, &_paint, &_paint_icon, &_paint_box},
                          {&_decal_, &_decal, &_decal_icon, &_decal_box},
                          {&_wrap_, &_wrap, &_wrap_icon, &_wrap_box}};
    const char* names[] = {kBlank, kDecal, kWrap};
    // An unknown name keeps the present highlight instead of clearing all three buttons.
    const bool known = name == kBlank || name == kDecal || name == kWrap;
    for (std::size_t i = 0; known && i < std::size(looks); ++i) Highlight(looks[i], name == names[i]);
    if (!Covers(data)) return;
    const std::size_t bus = Bus();
    const std::string& state = data.car_state[bus];
    SetSprite(decal_base_img, Badge(*this, data.car_decal[bus], state == CarData::kDecalState));
    SetSprite(wrap_base_img, Badge(*this, data.car_wrap[bus], state == CarData::kWrapState));
    if (!state.empty())
        SetSprite(paint_base_img, open_img);
    else if (name == kBlank)
        SetSprite(paint_base_img, selected_img);
}

void Customization::blank_ad(const std::string& name) {
    if (!Covers(data)) return;
    const std::size_t bus = Bus();
    bool locked = false;
    if (name == kDecal)
        locked = !data.car_decal[bus];
    else if (name == kWrap)
        locked = !data.car_wrap[bus];
    else if (name != kBlank)
        return;
    // Paint counts as unlocked, so it shows the equipped mark and hides both ad buttons.
    SetActive(_equpied_btn, !locked);
    SetActive(_decal_btn, locked && name == kDecal);
    SetActive(_wrap_btn, locked && name == kWrap);
}

void Customization::watch_ad(const std::string& name) {
    auto* menu = MenuManager::instance.get();
    // The flag is set before the ad is requested, so it is in place however soon the ad answers.
    if (menu && name == kDecal) menu->decal = true;
    if (menu && name == kWrap) menu->wrap = true;
    if (services::AdsManager::Instance) services::AdsManager::Instance->ShowRewardedVideoAd();
}

void Customization::Reward(const char* look) {
    if (!Covers(data)) return;
    const std::size_t bus = Bus();
    const bool decal = std::string(look) == kDecal;
    (decal ? data.car_decal : data.car_wrap)[bus] = true;
    // Lock and state change before the redraws below, which read them to swap the ad button for
    // the equipped mark.
    data.car_state[bus] = look;
    blank_ad(look);
    current_btn_state(look);
    if (auto* menu = MenuManager::instance.get()) decal ? menu->car_decal_set() : menu->car_wrap_set();
    ClickSave();
}

void Customization::ad_reward_decal() { Reward(kDecal); }

void Customization::ad_reward_wrap() { Reward(kWrap); }

void Customization::erase_decal_wrap() {
    const std::string* state = CurrentState();
    if (state && state->empty() && MenuManager::instance) MenuManager::instance->car_blank_set();
}

}  // namespace menu
