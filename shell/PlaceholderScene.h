#pragma once

#include <string>
#include <vector>

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace shell {

// Stand-in scenes until each mode is built: a canvas with the scene's title
// and one button per scene it leads to, named "LoadScene:<scene>".
class PlaceholderScene {
public:
    static void BuildSplash(engine::Scene& scene);
    static void BuildWithLinks(engine::Scene& scene, const std::vector<std::string>& targets);

private:
    static engine::GameObject& BuildCanvas(engine::Scene& scene);
    static void AddLinkButton(engine::Scene& scene, engine::GameObject& canvas, const std::string& target, int slot);
};

}  // namespace shell
