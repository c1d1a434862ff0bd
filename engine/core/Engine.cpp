/*
 * Creates the engine's subsystems in a fixed order, publishes the one live Engine through a
 * file-level pointer, and takes everything down again. The constructor sets that pointer first,
 * builds each subsystem, then hands the loop the systems it calls every frame. The destructor
 * resets scenes, loop and several services by hand while Current() still works; the remaining
 * members follow by ordinary member destruction, the log last.
 */
#include "engine/core/Engine.h"

#include <cassert>

#include "engine/anim/TweenManager.h"
#include "engine/audio/AudioListener.h"
#include "engine/core/Application.h"
#include "engine/core/Assets.h"
#include "engine/core/Device.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Inspector.h"
#include "engine/core/InvokeScheduler.h"
#include "engine/core/Log.h"
#include "engine/core/PrefsStore.h"
#include "engine/core/Random.h"
#include "engine/core/RoutineScheduler.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/sdk/AdMediation.h"
#include "engine/sdk/EventAnalytics.h"
#include "engine/sdk/ProgressionAnalytics.h"
#include "engine/vehicle/VehicleSettings.h"

namespace engine {
namespace {

Engine* current = nullptr;

// An empty dataDir yields an empty path, not a bare file name relative to the working directory.
// With dataDir "save", "prefs.sqlite" becomes "save/prefs.sqlite".
std::filesystem::path InDataDir(const EngineOptions& options, const char* file) {
    return options.dataDir.empty() ? std::filesystem::path{} : options.dataDir / file;
}

}  // namespace

Engine::Engine(EngineOptions options) : options_(std::move(options)) {
    assert(!current && "only one Engine at a time");
    // Set before any subsystem is built, so Current() already works inside their constructors; an
    // accessor for one not yet built would still dereference null.
    current = this;
    if (!options_.dataDir.empty()) {
        std::error_code ignored;
        // The error_code overload keeps a filesystem failure from throwing here.
        std::filesystem::create_directories(options_.dataDir, ignored);
    }
    log_ = std::make_unique<Log>(InDataDir(options_, "busline.log"), options_.logToStderr, options_.verboseLog);
    time_ = std::make_unique<Time>();
    random_ = std::make_unique<Random>(options_.seed);
    // The store takes a reference to the log, so the log must be built earlier and outlive it.
    prefs_ = std::make_unique<PrefsStore>(InDataDir(options_, "prefs.sqlite"), *log_);
    application_ = std::make_unique<Application>(options_.dataDir, options_.headless);
    device_ = std::make_unique<Device>();
    input_ = std::make_unique<Input>();
    audio_ = std::make_unique<AudioListener>();
    assets_ = std::make_unique<Assets>();
    inspector_ = std::make_unique<Inspector>();
    routines_ = std::make_unique<RoutineScheduler>();
    invokes_ = std::make_unique<InvokeScheduler>();
    tweens_ = std::make_unique<TweenManager>();
    physics_ = std::make_unique<PhysicsWorld>();
    vehicleSettings_ = std::make_unique<VehicleSettings>();
    adMediation_ = std::make_unique<AdMediation>();
    eventAnalytics_ = std::make_unique<EventAnalytics>(InDataDir(options_, "analytics"));
    progressionAnalytics_ = std::make_unique<ProgressionAnalytics>(InDataDir(options_, "analytics"));
    loop_ = std::make_unique<FrameLoop>();
    scenes_ = std::make_unique<SceneManager>();
    // The order of these calls is the order in which each hook reaches the systems: physics, ads,
    // tweens.
    loop_->AddSystem(*physics_);
    loop_->AddSystem(*adMediation_);
    loop_->AddSystem(*tweens_);
}

Engine::~Engine() {
    // Scenes first, while everything their OnDestroy may use still exists.
    scenes_.reset();
    // The loop holds plain pointers to the three systems, so it goes before them.
    loop_.reset();
    adMediation_.reset();
    physics_.reset();
    tweens_.reset();
    invokes_.reset();
    routines_.reset();
    prefs_.reset();
    current = nullptr;
}

Engine& Engine::Current() {
    assert(current && "no Engine exists");
    return *current;
}

bool Engine::Exists() { return current != nullptr; }

}  // namespace engine
