#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <vector>

namespace engine {

class AdMediation;
class Application;
class Assets;
class AudioListener;
class Device;
class EventAnalytics;
class FrameLoop;
class FrameSystem;
class Input;
class Inspector;
class InvokeScheduler;
class Log;
class PhysicsWorld;
class PrefsStore;
class ProgressionAnalytics;
class Random;
class RoutineScheduler;
class SceneManager;
class Time;
class TweenManager;
class VehicleSettings;

struct EngineOptions {
    // Empty: the key-value store lives in memory only (unit tests).
    std::filesystem::path dataDir;
    std::uint32_t seed = 0;
    bool headless = true;
    // Warnings go to stderr as well as to memory and the log file.
    bool logToStderr = false;
    // Every line goes to stderr, not only the warnings.
    bool verboseLog = false;
};

// Owns every engine subsystem for one run. Exactly one exists at a time; the
// subsystems' static Get() accessors reach it through Current(). Members are
// destroyed scenes first, so components may still use the store and the log
// from OnDestroy.
class Engine {
public:
    explicit Engine(EngineOptions options = {});
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    static Engine& Current();
    static bool Exists();

    const EngineOptions& options() const { return options_; }

    Log& log() { return *log_; }
    Time& time() { return *time_; }
    Random& random() { return *random_; }
    PrefsStore& prefs() { return *prefs_; }
    Application& application() { return *application_; }
    Device& device() { return *device_; }
    Input& input() { return *input_; }
    AudioListener& audio() { return *audio_; }
    Assets& assets() { return *assets_; }
    Inspector& inspector() { return *inspector_; }
    RoutineScheduler& routines() { return *routines_; }
    InvokeScheduler& invokes() { return *invokes_; }
    TweenManager& tweens() { return *tweens_; }
    PhysicsWorld& physics() { return *physics_; }
    VehicleSettings& vehicleSettings() { return *vehicleSettings_; }
    AdMediation& adMediation() { return *adMediation_; }
    EventAnalytics& eventAnalytics() { return *eventAnalytics_; }
    ProgressionAnalytics& progressionAnalytics() { return *progressionAnalytics_; }
    SceneManager& scenes() { return *scenes_; }
    FrameLoop& loop() { return *loop_; }

private:
    EngineOptions options_;
    std::unique_ptr<Log> log_;
    std::unique_ptr<Time> time_;
    std::unique_ptr<Random> random_;
    std::unique_ptr<PrefsStore> prefs_;
    std::unique_ptr<Application> application_;
    std::unique_ptr<Device> device_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<AudioListener> audio_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<Inspector> inspector_;
    std::unique_ptr<RoutineScheduler> routines_;
    std::unique_ptr<InvokeScheduler> invokes_;
    std::unique_ptr<TweenManager> tweens_;
    std::unique_ptr<PhysicsWorld> physics_;
    std::unique_ptr<VehicleSettings> vehicleSettings_;
    std::unique_ptr<AdMediation> adMediation_;
    std::unique_ptr<EventAnalytics> eventAnalytics_;
    std::unique_ptr<ProgressionAnalytics> progressionAnalytics_;
    std::unique_ptr<SceneManager> scenes_;
    std::unique_ptr<FrameLoop> loop_;
};

}  // namespace engine
