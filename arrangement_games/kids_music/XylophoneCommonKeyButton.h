#pragma once

#include "arrangement_games/kids_music/CommonKeyButton.h"

namespace com::Merrowin::KidsMusic {

// A xylophone bar. It never reads its lock, so the tutorial's locks leave the xylophone sounding.
class XylophoneCommonKeyButton : public CommonKeyButton {
public:
    static constexpr float kPressedScale = 0.65f;
    static constexpr float kRestingScale = 0.71301f;
    static constexpr double kBounceLegSeconds = 0.2;

    void OnPointerEnter(engine::PointerEventData& eventData) override;
    void OnPointerClick(engine::PointerEventData& eventData) override;
    // The panel's intro: the note and its effect only.
    void OnClickButton();
};

}  // namespace com::Merrowin::KidsMusic
