#include "shell/PlaceholderScene.h"

#include "engine/core/Scene.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "shell/BuildList.h"
#include "shell/DelayedSceneLoad.h"

namespace shell {
namespace {

constexpr float kSplashSeconds = 2.0f;
constexpr engine::Vector2 kButtonSize{360, 80};
constexpr float kButtonSpacing = 110;
constexpr float kTitleHeight = 120;
constexpr int kTitleFontSize = 48;

void Stretch(engine::RectTransform& rect) {
    rect.anchorMin = {0, 0};
    rect.anchorMax = {1, 1};
    rect.sizeDelta = {0, 0};
}

}  // namespace

engine::GameObject& PlaceholderScene::BuildCanvas(engine::Scene& scene) {
    auto& canvas = scene.CreateObject("Canvas");
    canvas.AddComponent<engine::Canvas>();
    Stretch(canvas.AddComponent<engine::RectTransform>());
    auto& title = scene.CreateObject("Title", &canvas);
    auto& titleRect = title.AddComponent<engine::RectTransform>();
    titleRect.anchorMin = {0, 1};
    titleRect.anchorMax = {1, 1};
    titleRect.sizeDelta = {0, kTitleHeight};
    titleRect.anchoredPosition = {0, -kTitleHeight};
    auto& text = title.AddComponent<engine::Text>();
    text.text = scene.name();
    text.fontSize = kTitleFontSize;
    return canvas;
}

void PlaceholderScene::BuildSplash(engine::Scene& scene) {
    auto& canvas = BuildCanvas(scene);
    canvas.AddComponent<DelayedSceneLoad>(kMenuScene, kSplashSeconds);
}

void PlaceholderScene::BuildWithLinks(engine::Scene& scene, const std::vector<std::string>& targets) {
    auto& canvas = BuildCanvas(scene);
    for (std::size_t i = 0; i < targets.size(); ++i) AddLinkButton(scene, canvas, targets[i], static_cast<int>(i));
}

void PlaceholderScene::AddLinkButton(engine::Scene& scene, engine::GameObject& canvas, const std::string& target,
                                     int slot) {
    auto& object = scene.CreateObject("LoadScene:" + target, &canvas);
    auto& rect = object.AddComponent<engine::RectTransform>();
    rect.sizeDelta = kButtonSize;
    rect.anchoredPosition = {0, -kButtonSpacing * static_cast<float>(slot)};
    object.AddComponent<engine::Image>().sprite = "button";
    object.AddComponent<engine::Button>().AddListener([target] { engine::SceneManager::Get().LoadScene(target); });
    auto& label = scene.CreateObject("Label", &object);
    Stretch(label.AddComponent<engine::RectTransform>());
    label.AddComponent<engine::Text>().text = target;
}

}  // namespace shell
