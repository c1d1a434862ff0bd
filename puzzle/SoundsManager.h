/*
 * Gives game code one method per sound effect and holds the clips in public fields. A method
 * passes the caller's source and its clip to Play; the coin, bonus and kill methods first let
 * AnyOf draw a clip from a list. Awake publishes the component in instance, which other classes
 * use to reach it.
 */
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace puzzle {

// The puzzle's sound effects. Every play replaces the source's clip and plays
// it from the start at full volume; a missing clip or source, or a muted
// source, is skipped silently.
class SoundsManager : public engine::Component {
public:
    using Clip = std::shared_ptr<engine::AudioClip>;
    // Empty until a SoundsManager has run Awake, so TouchSelector checks it before use. A later
    // Awake replaces the earlier component.
    static engine::Ref<SoundsManager> instance;

    Clip levelWinSound;
    Clip levelFailSound;
    // One clip is drawn at random for each play; an empty list makes the call silent.
    std::vector<Clip> coinCollectSounds;
    std::vector<Clip> bonusCollectSounds;
    Clip buttonClipSound;
    Clip gemCollectSound;
    std::vector<Clip> humanKillSounds;
    Clip selectionSound;
    Clip hitSound;
    Clip backGroundSound;
    Clip achivementSound;
    // The play methods do not use this source by themselves; a caller passes it in, as
    // TouchSelector does for the selection sound.
    engine::Ref<engine::AudioSource> AS;
    Clip Road;
    Clip Mud;
    Clip confeetti;

    void Awake() override;

    void PlayLevelWinSound(engine::AudioSource* source) { Play(source, levelWinSound); }
    void PlayLevelFailSound(engine::AudioSource* source) { Play(source, levelFailSound); }
    void PlayHitSound(engine::AudioSource* source) { Play(source, hitSound); }
    void RoadFlip(engine::AudioSource* source) { Play(source, Road); }
    void PlayCoinCollectSound(engine::AudioSource* source) { Play(source, AnyOf(coinCollectSounds)); }
    void PlayBonusCollectSound(engine::AudioSource* source) { Play(source, AnyOf(bonusCollectSounds)); }
    void PlayHumanKillSounds(engine::AudioSource* source) { Play(source, AnyOf(humanKillSounds)); }
    void PlayButtonClipSound(engine::AudioSource* source) { Play(source, buttonClipSound); }
    void PlayGemCollectSound(engine::AudioSource* source) { Play(source, gemCollectSound); }
    void PlaySelectionSound(engine::AudioSource* source) { Play(source, selectionSound); }
    void PlayBackGroundSound(engine::AudioSource* source) { Play(source, backGroundSound); }
    void PlayAchivementSound(engine::AudioSource* source) { Play(source, achivementSound); }
    void MudFlip(engine::AudioSource* source) { Play(source, Mud); }
    void WinConfeetti(engine::AudioSource* source) { Play(source, confeetti); }

private:
    static Clip AnyOf(const std::vector<Clip>& clips);
    static void Play(engine::AudioSource* source, const Clip& clip);
};

}  // namespace puzzle
