/*
 * Keeps one event logger alive across scenes and shields its callers from SDK exceptions. Start
 * launches the dependency check, Update collects the answer into app, and LogEvent can be called
 * at any time without waiting for it.
 */
#include "services/EventLogManager.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/sdk/EventAnalytics.h"

namespace services {

engine::Ref<EventLogManager> EventLogManager::Instance;

void EventLogManager::Awake() {
    if (!Instance)
        Instance = this;
    else
        gameObject().scene().Destroy(gameObject());
    engine::SceneManager::Get().DontDestroyOnLoad(gameObject());
}

void EventLogManager::Start() {
    try {
        InitializeEventAnalytics();
    } catch (const std::exception& e) {
        DebugLog(std::string("Exception Generated") + e.what());
    }
}

// Polled each frame because the check's answer arrives later, from another thread.
void EventLogManager::Update() { check_.Collect(app); }

void EventLogManager::InitializeEventAnalytics() { check_.Start(); }

void EventLogManager::LogEvent(const std::string& name) {
    try {
        engine::EventAnalytics::Get().LogEvent(name);
        // Reached only if the SDK call did not throw; otherwise the debug log gets the exception's
        // text instead.
        DebugLog("Logging an Event: " + name);
    } catch (const std::exception& e) {
        DebugLog(std::string("Exception Generated") + e.what());
    }
}

void EventLogManager::DebugLog(const std::string& line) const {
    if (ShowDebugLogs) engine::Log::Get().Write(line);
}

}  // namespace services
