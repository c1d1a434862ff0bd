#include <gtest/gtest.h>

#include "engine/core/Engine.h"
#include "engine/core/SceneManager.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"

namespace {

using engine::Camera;

class RenderTest : public ::testing::Test {
protected:
    Camera& AddCamera(const char* name, const char* tag = "Untagged") {
        auto& object = engine::SceneManager::Get().GetActiveScene().CreateObject(name);
        object.tag = tag;
        return object.AddComponent<Camera>();
    }

    engine::Engine engine;
};

TEST_F(RenderTest, MainCameraPrefersTheTaggedOneThenAnyActiveOne) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera& mirror = AddCamera("RearView");
    EXPECT_EQ(Camera::main(), &mirror);
    Camera& follow = AddCamera("FollowCamera", Camera::kMainCameraTag);
    EXPECT_EQ(Camera::main(), &follow);
    follow.gameObject().SetActive(false);
    EXPECT_EQ(Camera::main(), &mirror);
    mirror.SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
}

TEST_F(RenderTest, MeshIsVisibleOnlyWhenEnabledAndActive) {
    auto& object = engine::SceneManager::Get().GetActiveScene().CreateObject("Cone");
    auto& mesh = object.AddComponent<engine::MeshRenderer>();
    EXPECT_TRUE(mesh.visible());
    mesh.SetEnabled(false);
    EXPECT_FALSE(mesh.visible());
    mesh.SetEnabled(true);
    object.SetActive(false);
    EXPECT_FALSE(mesh.visible());
}

}  // namespace
