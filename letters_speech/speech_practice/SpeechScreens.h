#pragma once

#include <string>
#include <vector>

#include "engine/math/Color.h"
#include "engine/math/Vector2.h"
#include "letters_speech/presenter/Presenter.h"

namespace engine {
class Button;
class GameObject;
class Image;
class Text;
class Transform;
}  // namespace engine

// The item (question) screen and the listening screen the speech practice and the quiz are laid out on,
// with a layout of their own for a landscape and a portrait window (the canvas is 1280 wide either way,
// and taller in portrait).
class SpeechScreens {
public:
    static constexpr engine::Color kBackground{0.82f, 0.93f, 1.0f, 1};

    struct Layout {
        engine::Vector2 greeting;
        float greetingSize;
        engine::Vector2 presenter;  // the showing, clapping and listening poses
        float presenterSize;
        engine::Vector2 item;    // the item's figure, pulsing
        engine::Vector2 word;    // the text under it
        engine::Vector2 prompt;  // the listening screen's "Say '...'"
        engine::Vector2 ring;    // its countdown ring
        float navigationX;       // previous and next, either side of the item
    };
    static const Layout& Current();

    struct ItemScreen {
        engine::GameObject* screen = nullptr;
        engine::GameObject* pulsing = nullptr;
        engine::Transform* parent = nullptr;
        engine::Image* targetSprite = nullptr;
        engine::Text* targetText = nullptr;
        engine::Button *next = nullptr, *previous = nullptr, *back = nullptr;
        Presenter::Pose show, clap;
    };
    static ItemScreen BuildItemScreen(engine::Transform* canvas, const Layout& layout, const std::string& art);

    struct ListenScreen {
        engine::GameObject* screen = nullptr;
        engine::Text* targetText = nullptr;
        engine::Text* timer = nullptr;
        engine::Image* loader = nullptr;
        engine::Image* picture = nullptr;  // what the ring holds (the quiz shows its question there)
        engine::Transform* pictures = nullptr;
        engine::Button *back = nullptr, *correct = nullptr, *wrong = nullptr;
        std::vector<engine::GameObject*> anims;
        Presenter::Pose pose;
    };
    static ListenScreen BuildListenScreen(engine::Transform* canvas, const Layout& layout, const std::string& art);
    // A label of its own, centred `position` away from the parent's centre.
    static engine::Text* Label(const std::string& name, engine::Transform* parent, engine::Vector2 position,
                               engine::Vector2 size, const std::string& text, int fontSize);
};
