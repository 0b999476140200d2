#pragma once

#include <memory>
#include <string>
#include <vector>

#include "MainCamera.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/math/Color.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace rendertest {

// Collects every log line while alive.
class LogCapture {
public:
    LogCapture() {
        previous_ =
            engine::Log::SetSink([this](engine::Log::Level, std::string_view line) { lines.emplace_back(line); });
    }
    ~LogCapture() { engine::Log::SetSink(previous_); }
    std::vector<std::string> lines;

private:
    engine::Log::Sink previous_;
};

inline std::shared_ptr<engine::Texture> SolidTexture(engine::Color32 color, int width = 100, int height = 100) {
    auto texture = engine::Texture::Create(width, height, "solid");
    texture->Fill(color);
    texture->Apply();
    return texture;
}

// A square sprite of `size` world units (100 pixels per unit), pivot in the middle.
inline engine::SpritePtr SolidSprite(engine::Color32 color, float size = 1.0f) {
    const int pixels = static_cast<int>(size * 100.0f);
    return engine::Sprite::Create(SolidTexture(color, pixels, pixels));
}

inline engine::SpriteRenderer* AddSprite(const std::string& name, engine::SpritePtr sprite, engine::Vector3 position,
                                         engine::Transform* parent = nullptr) {
    auto* object = engine::GameObject::Create(name, parent);
    object->GetTransform()->SetPosition(position);
    auto* renderer = object->AddComponent<engine::SpriteRenderer>();
    renderer->SetSprite(std::move(sprite));
    return renderer;
}

// A main camera at (0, 0, -10), size 5, on a black background, and a screen of the given size.
inline engine::Camera* AddMainCamera(engine::World& world, int width = 200, int height = 100) {
    world.Service<engine::Screen>().SetResolution(width, height);
    auto* camera = testsupport::PlaceMainCamera();
    camera->SetBackgroundColor(engine::Color::Black());
    return camera;
}

constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kGreen{0, 255, 0, 255};
constexpr engine::Color32 kBlue{0, 0, 255, 255};
constexpr engine::Color32 kBlack{0, 0, 0, 255};

}  // namespace rendertest

#include "engine/render/Renderer.h"

namespace rendertest {

// The captured screen's pixel under a world point, through the main camera.
inline engine::Color32 PixelAtWorld(const engine::Texture& shot, engine::Vector2 world) {
    const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({world.x, world.y, 0});
    return shot.GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y));
}

inline engine::Color32 CaptureAt(engine::World& world, engine::Vector2 point) {
    auto shot = world.Service<engine::Renderer>().CaptureScreen();
    return shot ? PixelAtWorld(*shot, point) : engine::Color32(0, 0, 0, 0);
}

}  // namespace rendertest
