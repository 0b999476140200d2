#pragma once

#include "arrangement_games/kids_music/CommonMusicButton.h"

namespace com::Merrowin::KidsMusic {

// A drum pad: it dips under the stick and springs back to its resting size.
class DrumCommonButton : public CommonMusicButton {
public:
    static constexpr float kPressedScale = 0.65f;
    static constexpr float kRestingScale = 0.7f;
    static constexpr double kBounceLegSeconds = 0.3;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    // The panel's intro: the note and its effect, no bounce, no tutorial step.
    void OnButtonClick();
};

}  // namespace com::Merrowin::KidsMusic
