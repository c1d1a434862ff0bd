#pragma once

namespace engine {
class GameObject;
class Scene;
}  // namespace engine

namespace menu {

// The object that holds the banner's strip: a rectangle over the banner's
// zone at the top right of the canvas, carrying DummyBannerBar. The first
// scene that shows a banner makes it; from then on it is kept across loads,
// and a scene built later finds that one instead of making another.
class BannerBar {
public:
    static constexpr const char* kName = "BannerBar";

    // The kept bar, or a new one in `scene` when none is kept yet.
    static engine::GameObject& Place(engine::Scene& scene);
};

}  // namespace menu
