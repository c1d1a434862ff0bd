/*
 * Puts together the puzzle scene's objects and wires them to each other. Build fetches the lots
 * and hands them on; BuildWith creates the managers, sounds, panels, input and camera in turn, and
 * the levels last. The lots are held in a shared pointer because each level entry builds its lot
 * later, long after these functions have returned. MenuHooks stands apart: it gives the menu
 * functions it can call without a puzzle scene.
 */
#include "puzzle/ParkingJamScene.h"

#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "puzzle/DelegateEventChannel.h"
#include "puzzle/GameData.h"
#include "puzzle/GameManager.h"
#include "puzzle/GameOverManager.h"
#include "puzzle/LevelCompleteManager.h"
#include "puzzle/LevelInfo.h"
#include "puzzle/LevelManager.h"
#include "puzzle/LoadingCheck.h"
#include "puzzle/LotCamera.h"
#include "puzzle/LotStars.h"
#include "puzzle/PuzzleLotBuilder.h"
#include "puzzle/PuzzleLotTable.h"
#include "puzzle/SoundsManager.h"
#include "puzzle/SwapDetection.h"
#include "puzzle/TouchSelector.h"

namespace puzzle {
namespace {

constexpr float kShortClip = 0.3f;
constexpr float kJingle = 2.5f;
constexpr float kMusicSeconds = 90;
constexpr float kConfettiSeconds = 3;

// Unless told otherwise a clip lasts 0.3 seconds; the long horn asks for twice that, 0.6.
std::shared_ptr<engine::AudioClip> Clip(const std::string& name, float seconds = kShortClip) {
    return engine::AudioClip::Named(name, seconds);
}

}  // namespace

void ParkingJamScene::Build(engine::Scene& scene) {
    std::string error;
    const auto lots = PuzzleLotTable::Kept(error);
    // An empty list is logged but does not stop the build: the scene comes up with a level manager
    // that has no levels.
    if (lots->empty()) engine::Log::Tagged("ParkingJamScene", "no puzzle lots: " + error);
    BuildWith(scene, lots);
}

void ParkingJamScene::BuildWith(engine::Scene& scene, const std::vector<PuzzleLot>& lots) {
    // Copies the caller's lots, so the vector passed in need not outlive this call.
    BuildWith(scene, std::make_shared<const std::vector<PuzzleLot>>(lots));
}

// Creation order is start order: the UI subscribes to the level manager's
// event at its start, so the level manager, which raises it at its own
// start, comes last.
void ParkingJamScene::BuildWith(engine::Scene& scene, const Lots& lots) {
    auto& game = scene.CreateObject("GameManager").AddComponent<GameManager>();
    game.gameOverManager = &scene.CreateObject("GameOverManager").AddComponent<GameOverManager>();
    game.levelCompleteManager = &scene.CreateObject("LevelCompleteManager").AddComponent<LevelCompleteManager>();
    scene.CreateObject("GameData").AddComponent<GameData>();
    BuildSounds(scene);
    // The panels' buttons keep a reference to the game manager, so it must exist before them and
    // live as long as they do.
    BuildUi(scene, game);
    auto& input = scene.CreateObject("SwapDetection");
    // The lots are built with this same shared channel in BuildLevels; change one and the other
    // must follow.
    input.AddComponent<SwapDetection>().player_transfer = &DelegateEventChannel::Shared();
    input.AddComponent<TouchSelector>();
    BuildCamera(scene);
    BuildLevels(scene, lots);
}

void ParkingJamScene::BuildSounds(engine::Scene& scene) {
    auto& object = scene.CreateObject("SoundsManager");
    auto& sounds = object.AddComponent<SoundsManager>();
    // The audio source sits on the same object as the sounds, and the panels' click sound plays
    // through it.
    sounds.AS = &object.AddComponent<engine::AudioSource>();
    sounds.levelWinSound = Clip("level_win", kJingle);
    sounds.levelFailSound = Clip("level_fail_alarm", kJingle);
    sounds.coinCollectSounds = {Clip("coin_collect_a"), Clip("coin_collect_b")};
    sounds.bonusCollectSounds = {Clip("bonus_coin")};
    sounds.buttonClipSound = Clip("button_click");
    sounds.gemCollectSound = Clip("gem_coin");
    sounds.humanKillSounds = {Clip("horn_short"), Clip("horn_long", 2 * kShortClip)};
    sounds.selectionSound = Clip("selection_click");
    sounds.hitSound = Clip("hit_horn");
    sounds.backGroundSound = Clip("puzzle_music", kMusicSeconds);
    sounds.achivementSound = Clip("achievement_cheer", kJingle);
    sounds.Road = Clip("road_beep");
    sounds.Mud = Clip("mud_engine");
    sounds.confeetti = Clip("confetti_cheer", kJingle);
}

void ParkingJamScene::BuildCamera(engine::Scene& scene) {
    auto& camera = scene.CreateObject("Main Camera");
    camera.tag = engine::Camera::kMainCameraTag;
    camera.AddComponent<engine::Camera>();
    camera.AddComponent<LotCamera>();
}

// Each lot is built when the level manager first reaches for it.
void ParkingJamScene::BuildLevels(engine::Scene& scene, const Lots& lots) {
    auto& confetti = scene.CreateObject("Confetti");
    auto& burst = confetti.AddComponent<engine::ParticleSystem>();
    burst.kind = engine::ParticleKind::Confetti;
    burst.duration = kConfettiSeconds;
    // The burst starts switched off. One confetti object is shared by the whole scene, and each
    // lot is handed it when it is built.
    confetti.SetActive(false);
    auto& manager = scene.CreateObject("LevelManager").AddComponent<LevelManager>();
    // A Ref, not a plain reference, because the entry may run after the confetti object has been
    // destroyed; it then yields no level.
    const engine::Ref<engine::GameObject> burstAt(&confetti);
    for (std::size_t i = 0; i < lots->size(); ++i)
        manager.Levels.push_back(
            engine::LazyRef<LevelInfo>::InSceneOf(manager, [lots, i, burstAt](engine::Scene& scene) {
                if (!burstAt) return static_cast<LevelInfo*>(nullptr);
                auto& lot = PuzzleLotBuilder::Build(scene, (*lots)[i], DelegateEventChannel::Shared(), *burstAt);
                return lot.GetComponent<LevelInfo>();
            }));
}

menu::PuzzleHooks ParkingJamScene::MenuHooks() {
    const auto loadingArt = [](engine::GameObject& panel, engine::GameObject& jamArt, engine::GameObject& otherArt) {
        auto& art = panel.AddComponent<LoadingCheck>();
        art.loading_child_jam = &jamArt;
        art.loading_child_normal = &otherArt;
    };
    // Total reads only the preferences store, so the menu can show stars before a puzzle scene has
    // been built.
    return {loadingArt, LotStars::Total, LotStars::kMostStars};
}

}  // namespace puzzle
