/*
 * Sets up a small fixed screen and a main camera in a test world, then reads colours back from a
 * captured frame by world position. Capture stores the picture and At looks only at that stored
 * copy, so a change to the scene shows after the next Capture. Square makes plain coloured sprites
 * to put in view, and the colour constants are opaque values to compare pixels with.
 */
#pragma once

#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/Screen.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture.h"

namespace particletest {

// A 200 x 200 screen seen by a main camera at the origin (size 5: 20 pixels per unit) on black, and
// reads of the captured screen under world points.
class ScreenProbe {
public:
    explicit ScreenProbe(engine::World& world, engine::Color background = engine::Color::Black()) : world_(world) {
        world.Service<engine::Screen>().SetResolution(200, 200);
        auto* object = engine::GameObject::Create("Main Camera");
        object->SetTag("MainCamera");
        object->GetTransform()->SetPosition({0, 0, -10});
        // The orthographic size is left at its default, so the 20 pixels per unit hold only while
        // that default is 5.
        object->AddComponent<engine::Camera>()->SetBackgroundColor(background);
    }

    void Capture() { shot_ = world_.Service<engine::Renderer>().CaptureScreen(); }
    engine::Color32 At(engine::Vector2 point) const {
        // The point (-1.5, 0) lands on pixel (100 - 1.5 * 20, 100) = (70, 100). A main camera must
        // exist, as the result of Main is used unchecked.
        const engine::Vector3 s = engine::Camera::Main()->WorldToScreenPoint({point.x, point.y, 0});
        // Before the first capture the answer is transparent black, which differs from kBlack by
        // its alpha, so a forgotten Capture cannot pass for a black background.
        return shot_ ? shot_->GetPixel32(static_cast<int>(s.x), static_cast<int>(s.y)) : engine::Color32(0, 0, 0, 0);
    }
    engine::Color32 CaptureAt(engine::Vector2 point) {
        Capture();
        return At(point);
    }

    // A square of one colour, `size` world units wide, as a sprite renderer at `position`.
    static engine::SpriteRenderer* Square(engine::Color32 color, engine::Vector3 position, float size = 1.0f) {
        const int pixels = static_cast<int>(size * 100.0f);
        auto texture = engine::Texture::Create(pixels, pixels, "square");
        texture->Fill(color);
        texture->Apply();
        auto* renderer = engine::GameObject::Create("square")->AddComponent<engine::SpriteRenderer>();
        renderer->GetTransform()->SetPosition(position);
        renderer->SetSprite(engine::Sprite::Create(texture));
        return renderer;
    }

private:
    engine::World& world_;
    std::shared_ptr<engine::Texture> shot_;
};

constexpr engine::Color32 kBlack{0, 0, 0, 255};
constexpr engine::Color32 kRed{255, 0, 0, 255};
constexpr engine::Color32 kBlue{0, 0, 255, 255};
constexpr engine::Color32 kGreen{0, 255, 0, 255};
constexpr engine::Color32 kWhite{255, 255, 255, 255};

}  // namespace particletest
