/*
 * Adds the sign chime, rule zones, traffic and road coins to a city's scene. Build makes the zones
 * before the traffic, because TrafficSystem is configured with the signals they return. AddCoins
 * then sets up one object that holds the coin sound, the spinner and the generator. The generator
 * receives the coin spots and a function that makes one coin, and each coin made through it shares
 * the same mesh, burst, sound and spinner.
 */
#include "driving/CityTraffic.h"

#include <memory>
#include <string>

#include "driving/CoinGeneration.h"
#include "driving/CoinPicker.h"
#include "driving/CoinSoundPlayer.h"
#include "driving/CoinSpinner.h"
#include "driving/DrivingLayers.h"
#include "driving/Gameplay.h"
#include "driving/LaneMath.h"
#include "driving/RuleZoneBuilder.h"
#include "driving/TrafficSystem.h"
#include "engine/anim/ParticleSystem.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/core/Transform.h"
#include "engine/physics/SphereCollider.h"
#include "engine/render/MeshBuilder.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldPalette.h"
#include "engine/ui/Text.h"

namespace driving {
namespace {

constexpr engine::Color kCoinGlow{0.35f, 0.25f, 0.02f, 1};
constexpr float kSignSoundSeconds = 0.5f;
constexpr int kCoinSegments = 16;

// Null when the controller has no notification, so the zones are then built without a banner text.
engine::Text* BannerText(const Gameplay& gameplay) {
    return gameplay.Notification ? gameplay.Notification->gameObject().GetComponentInChildren<engine::Text>(true)
                                 : nullptr;
}

}  // namespace

void CityTraffic::Build(engine::Scene& scene, const std::shared_ptr<const CityMap>& city, Gameplay& gameplay) {
    auto& signSound = scene.CreateObject("SignSound").AddComponent<engine::AudioSource>();
    signSound.clip = engine::AudioClip::Named("sign_chime", kSignSoundSeconds);
    const auto zones = RuleZoneBuilder::Build(scene, *city, BannerText(gameplay), &signSound);
    // Without a spawner the city gets no TrafficSystem, but its zones and coins are still made.
    if (gameplay.traffic_spwaner)
        gameplay.traffic_spwaner->AddComponent<TrafficSystem>().Configure(city, zones.signals);
    AddCoins(scene, *city);
}

void CityTraffic::AddCoins(engine::Scene& scene, const CityMap& city) {
    auto& root = scene.CreateObject("CoinGeneration");
    auto& sound = root.AddComponent<engine::AudioSource>();
    auto& player = root.AddComponent<CoinSoundPlayer>();
    player.Src = &sound;
    player.clip = engine::AudioClip::Named("coin_pickup", kCoinSoundSeconds);
    // The quarter turn about the x axis tips the cylinder over, so the coin stands on its edge
    // instead of lying flat.
    auto mesh = engine::MeshBuilder()
                    .Cylinder({}, kCoinRadius, kCoinThickness, engine::WorldPalette::kCoinGold, kCoinSegments,
                              engine::Quaternion::AngleAxis(90, engine::Vector3::right()))
                    .Build();
    auto& spinner = root.AddComponent<CoinSpinner>();
    spinner.speed = kCoinSpin;
    auto& generation = root.AddComponent<CoinGeneration>();
    for (std::size_t i = 0; i < city.coinSpots.size(); ++i) {
        // Free drive starts on a road too: no coin is paid before the bus moves.
        if (LaneMath::Flat(city.coinSpots[i] - city.freeDriveStart).Length() < kCoinClearOfStart) continue;
        // The name keeps the index from the city's list, so skipped spots leave gaps in the
        // numbering.
        auto& spot = scene.CreateObject("CoinSpot" + std::to_string(i), &root);
        spot.transform().SetPosition(city.coinSpots[i]);
        generation.coin_points.emplace_back(&spot.transform());
    }
    // One burst serves every coin: it moves to the coin picked and plays again.
    auto& effect = scene.CreateObject("CoinBurst", &root).AddComponent<engine::ParticleSystem>();
    effect.kind = engine::ParticleKind::Stars;
    effect.duration = kBurstSeconds;
    const engine::Ref<engine::ParticleSystem> burst = &effect;
    const engine::Ref<CoinSoundPlayer> ring = &player;
    const engine::Ref<engine::GameObject> parent = &root;
    const engine::Ref<CoinSpinner> spin = &spinner;
    // This function is stored and outlives AddCoins, so it holds its own copies of the Refs and a
    // share of the mesh. The scene is held by reference and must still exist whenever a coin is
    // made.
    generation.coin = [&scene, mesh, burst, ring, parent, spin](engine::Vector3 at) -> engine::GameObject& {
        auto& coin = scene.CreateObject("RoadCoin", parent.get());
        coin.layer = kBusSensorLayer;
        coin.transform().SetPosition(at);
        // Only the look spins: a trigger that stays still costs the physics nothing.
        auto& look = scene.CreateObject("Spin", &coin);
        auto& renderer = look.AddComponent<engine::MeshRenderer>();
        renderer.shape = mesh;
        renderer.material.emission = kCoinGlow;
        if (spin) spin->Add(look.transform());
        auto& trigger = coin.AddComponent<engine::SphereCollider>();
        // 0.7 m times 1.5 gives a reach of 1.05 m, so the bus picks up a coin slightly before
        // touching its drawn edge.
        trigger.SetRadius(kCoinRadius * 1.5f);
        trigger.SetTrigger(true);
        coin.AddComponent<CoinPicker>().coin_particle = [burst, ring](engine::Vector3 where) {
            // The Refs are tested at pick-up time, so a coin whose burst or sound player has gone
            // is still picked, only without that effect.
            if (burst) {
                burst->transform().SetPosition(where);
                burst->Play();
            }
            if (ring) ring->PlaySound();
        };
        return coin;
    };
}

}  // namespace driving
