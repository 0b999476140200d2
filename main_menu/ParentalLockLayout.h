#pragma once

#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector2.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
class RectTransform;
class Text;
}  // namespace engine

// Fits the parental gate's panel to the screen's shape: the code words beside the keypad on a wide
// screen, above it on a tall one. Re-arranges when the screen turns.
class ParentalLockLayout : public engine::Component {
public:
    struct Slot {
        engine::Vector2 position;
        engine::Vector2 size;
    };
    struct Arrangement {
        Slot panel;
        Slot close;
        Slot title;
        Slot hint;
        Slot words;
        engine::Vector2 keypadCentre;
        float keySize;
        float keyGap;
        int wordSize;
        int digitSize;
    };
    static const Arrangement& Wide();
    static const Arrangement& Tall();

    // Set in the template.
    engine::Ref<engine::Image> panel;
    engine::Ref<engine::Image> wordsBox;
    engine::Ref<engine::RectTransform> close;
    engine::Ref<engine::RectTransform> title;
    engine::Ref<engine::RectTransform> hint;
    engine::Ref<engine::Text> words;
    std::vector<engine::Ref<engine::Text>> digits;
    // The keys of 1 to 9, laid out three by three from the top left.
    std::vector<engine::Ref<engine::RectTransform>> keys;
    engine::SpritePtr widePanel, tallPanel, wideWordsBox, tallWordsBox;

    void Arrange(bool tall);
    // The shape it is arranged for (none yet: nothing arranged).
    std::optional<bool> ArrangedTall() const { return tall_; }
    // Whether the current screen is taller than wide.
    static bool ScreenIsTall();

protected:
    void Awake() override;
    void LateUpdate() override;

private:
    std::optional<bool> tall_;
};
