#pragma once

namespace engine {
class Scene;
}

namespace shell {

// Builds the splash: the ad service's object, the loading panel with its
// bar, the privacy panel with its accept button and policy link.
class SplashScene {
public:
    static void Build(engine::Scene& scene);
};

}  // namespace shell
