#pragma once

#include "arrangement_games/kids_music/BaseMusicButton.h"
#include "engine/events/IPointerDownHandler.h"

namespace com::Merrowin::KidsMusic {

// A pad that sounds when a finger goes down on it.
class CommonMusicButton : public BaseMusicButton, public engine::IPointerDownHandler {
public:
    bool islocked = false;

    bool IsLocked() const override { return islocked; }
    void SetLocked(bool locked) override { islocked = locked; }

    void OnPointerDown(engine::PointerEventData& eventData) override;

protected:
    static constexpr PressSteps kPointerSteps{.checksLock = true, .advancesTutorial = true, .showsNoteEffect = false};
};

}  // namespace com::Merrowin::KidsMusic
