#pragma once

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

// The templates "Loader" (UILoader) and "SplashLoader": a dimmed screen with a star that turns in steps,
// a line of text under it and, for the splash one, the content version at the bottom. Both start hidden.
class LoaderTemplate {
public:
    static constexpr const char* kPath = "Loader";
    static constexpr const char* kSplashPath = "SplashLoader";

    static engine::GameObject* Build(engine::Transform* parent);
    static engine::GameObject* BuildSplash(engine::Transform* parent);
};
