#pragma once

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/FrameLoop.h"
#include "engine/core/GameObject.h"
#include "engine/core/LazyRef.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"

namespace testing_support {

constexpr double kFrame = 1.0 / 60.0;

// A fresh engine per test with helpers to build objects and step frames.
class EngineFixture : public ::testing::Test {
protected:
    // Declared before the engine: components still write to it while the
    // engine's scenes are torn down.
    std::vector<std::string> journal;
    engine::Engine engine_;

    engine::Scene& scene() { return engine::SceneManager::Get().GetActiveScene(); }
    engine::GameObject& Create(const std::string& name, engine::GameObject* parent = nullptr) {
        return scene().CreateObject(name, parent);
    }
    void Step(int frames = 1) {
        for (int i = 0; i < frames; ++i) engine::FrameLoop::Get().Step(kFrame);
    }
    void StepSeconds(double seconds) { Step(static_cast<int>(std::lround(seconds * 60.0))); }
    // How many objects of the active scene, active or not, carry a T.
    template <class T>
    int CountWith() {
        int count = 0;
        for (const auto& object : scene().objects()) count += object->GetComponent<T>() ? 1 : 0;
        return count;
    }
};

// The places of the entries built so far.
template <class T>
std::vector<int> BuiltEntries(const std::vector<engine::LazyRef<T>>& entries) {
    std::vector<int> built;
    for (std::size_t i = 0; i < entries.size(); ++i)
        if (entries[i].built()) built.push_back(static_cast<int>(i));
    return built;
}

// Writes "<label>.<Hook>" to a shared journal for every lifecycle call.
class Recorder : public engine::Component {
public:
    Recorder(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}

    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void FixedUpdate() override { Note("FixedUpdate"); }
    void Update() override { Note("Update"); }
    void LateUpdate() override { Note("LateUpdate"); }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* hook) { journal_.push_back(label_ + "." + hook); }
    std::vector<std::string>& journal_;
    std::string label_;
};

}  // namespace testing_support
