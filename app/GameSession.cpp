/*
 * Brings up the engine, its settings and the first scene, then runs the game one fixed step at a
 * time. The constructor leaves scene 0 loaded, and StepFrame does nothing once finished() holds.
 * Each step runs the engine, retries unsaved data, updates the warning and lets the recorder close
 * the frame, in that order.
 */
#include "app/GameSession.h"

#include <stdexcept>

#include "app/FlightRecorder.h"
#include "app/GameHints.h"
#include "app/Inspectables.h"
#include "app/QuitSignals.h"
#include "app/SceneBuilders.h"
#include "driving/DrivingInspectables.h"
#include "engine/core/Application.h"
#include "engine/core/DataRoot.h"
#include "engine/core/Device.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/vehicle/VehicleInspectables.h"
#include "menu/DataManager.h"
#include "menu/MenuManager.h"
#include "parking/ParkingInspectables.h"
#include "services/DeploySettings.h"

namespace app {

GameSession::GameSession(const GameOptions& options)
    : engine_(std::make_unique<engine::Engine>(engine::EngineOptions{options.dataDir, options.seed, options.headless,
                                                                     options.logToStderr, options.verboseLog})),
      seed_(options.seed) {
    engine::Log::Tagged("Data", "game data from " + engine::DataRoot::Folder().string());
    std::string error;
    using services::DeploySettings;
    auto deploy = DeploySettings::Load(options.config.value_or(DeploySettings::DefaultFile()), error);
    // Thrown from the constructor, so ~GameSession does not run; the engine, already built as a
    // member, is still destroyed.
    if (!deploy) throw std::runtime_error(error);
    DeploySettings::Install(std::move(*deploy));
    InstallFrontEndHints();
    if (options.deviceMemoryMb) engine::Device::Get().OverrideSystemMemory(*options.deviceMemoryMb);
    saveWarning_.Update(0, false);
    menu::MenuManager::ResetSession();
    RegisterInspectables();
    engine::RegisterVehicleInspectables();
    parking::RegisterParkingInspectables();
    driving::RegisterDrivingInspectables();
    auto& scenes = engine::SceneManager::Get();
    // The builders must be known before scene 0 is asked for.
    RegisterSceneBuilders(scenes);
    scenes.LoadScene(0);
    scenes.ApplyPendingChanges();
}

GameSession::~GameSession() = default;

bool GameSession::finished() const {
    // A negative limit means no limit; a limit of 0 is finished before the first frame.
    return (frameLimit_ >= 0 && framesRun_ >= frameLimit_) || engine::Application::Get().quitRequested() ||
           quitSignal_ != 0;
}

void GameSession::StepFrame() {
    // A caller may step past the end without harm: neither the frame count nor the game moves.
    if (finished()) return;
    ++framesRun_;
    engine::FrameLoop::Get().Step(kFrameStep);
    // As the store retries its writes every frame, so do the looks.
    menu::DataManager::RetryUnsaved();
    // Comes after the retry, so data just saved no longer counts as unsaved.
    saveWarning_.Update(kFrameStep, menu::DataManager::unsaved());
    // After the engine's step, so the invariants see a completed frame and input that arrived
    // during it keeps that frame's number.
    if (recorder_) recorder_->EndFrame();
    // Read once per frame, so a quit signal lets the current frame end and stops the next.
    quitSignal_ = QuitSignals::Received();
}

FlightRecorder& GameSession::Record(long keepFrames) {
    // The session's own seed is passed on because Scenario prints it in the replay command.
    recorder_ = std::make_unique<FlightRecorder>(seed_, keepFrames);
    return *recorder_;
}

}  // namespace app
