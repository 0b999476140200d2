#pragma once

#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Toggle.h"
#include "ui/pages/Page.h"

namespace Kestrelwood::UI {

// A terms page: the play button turns golden while the terms toggle is on, and Yes quits the app. The
// page stack never opens it; a scene that carries it wires the toggle and the buttons.
class TermsAndConditionsUIPanel : public Kestrelwood::Common::Page {
public:
    static constexpr double kFadeSeconds = 0.3;
    static constexpr double kMoveSeconds = 0.4;
    static constexpr double kMoveStaggerSeconds = 0.1;

    void OnPageClosed() override;

    void OnClickYes();
    void OnToggleChanged();

    // Set in the scene. The three lists are matched by index.
    engine::Ref<engine::Toggle> _termsAndConditionsToggle;
    engine::Ref<engine::Image> _buttonImage;
    engine::SpritePtr _greyButton;
    engine::SpritePtr _greyPlayIcon;
    engine::SpritePtr _goldenButton;
    engine::SpritePtr _goldenPlayIcon;
    std::vector<engine::Ref<engine::GameObject>> _movingObjs;
    std::vector<engine::Ref<engine::GameObject>> _movingObjsFrom;
    std::vector<engine::Ref<engine::GameObject>> _movingObjsTo;

protected:
    // The back key does nothing on this page.
    void BackKeyPressed() {}

    // The entry motion: after this frame, each moving object jumps to its start, the page's canvas group
    // (on this object) fades in regardless of the time scale, and the objects glide one after another to
    // their places. Nothing in the app starts it.
    engine::Routine EntryRoutine();
};

}  // namespace Kestrelwood::UI
