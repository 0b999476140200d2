#pragma once

#include "arrangement_games/kids_music/CommonKeyButton.h"
#include "engine/core/Ref.h"
#include "engine/events/IPointerExitHandler.h"
#include "engine/render/Sprite.h"

namespace engine {
class Image;
}

namespace com::Merrowin::KidsMusic {

// A guitar string: it glows while a finger is on it; its note effect rises from the guitar's sound hole.
class GuitarCommonKeyButton : public CommonKeyButton, public engine::IPointerExitHandler {
public:
    engine::Ref<engine::Image> KeyImage;
    engine::SpritePtr NormalSprite;
    engine::SpritePtr ClickedSprite;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerExit(engine::PointerEventData& eventData) override;
    // The panel's intro (invoked by name); the string stays lit until a pointer leaves it.
    void OnClick();

protected:
    // A string coming in while the tutorial runs brings the hand back.
    void Start() override;
    engine::Transform* NoteEffectParent() const override;

private:
    void Press();
    void Show(const engine::SpritePtr& sprite);
};

}  // namespace com::Merrowin::KidsMusic
