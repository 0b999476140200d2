#pragma once

#include "arrangement_games/kids_music/BaseMusicButton.h"
#include "engine/events/IPointerClickHandler.h"
#include "engine/events/IPointerEnterHandler.h"

namespace com::Merrowin::KidsMusic {

// A key that sounds when a finger lands on it or slides onto it, and again when it is released over it.
class CommonKeyButton : public BaseMusicButton,
                        public engine::IPointerClickHandler,
                        public engine::IPointerEnterHandler {
public:
    bool islocked = false;

    bool IsLocked() const override { return islocked; }
    void SetLocked(bool locked) override { islocked = locked; }

    void OnPointerClick(engine::PointerEventData& eventData) override;
    void OnPointerEnter(engine::PointerEventData& eventData) override;

protected:
    // No look of its own and no note effect.
    static constexpr PressSteps kPointerSteps{.checksLock = true, .advancesTutorial = true, .showsNoteEffect = false};
};

}  // namespace com::Merrowin::KidsMusic
