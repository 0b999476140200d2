#pragma once

#include "arrangement_games/kids_music/CommonKeyButton.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerExitHandler.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace com::Merrowin::KidsMusic {

// A piano key: lit while a finger is on it, with a note effect on every press.
class PianoCommonKeyButton : public CommonKeyButton, public engine::IPointerExitHandler {
public:
    // The intro lights a key this long.
    static constexpr double kIntroLitSeconds = 0.2;

    engine::Ref<engine::Image> KeyImage;
    engine::SpritePtr NormalSprite;
    engine::SpritePtr ClickedSprite;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    // The panel's intro.
    void OnButtonClick();

private:
    void Press();
    void Show(const engine::SpritePtr& sprite);
};

}  // namespace com::Merrowin::KidsMusic
