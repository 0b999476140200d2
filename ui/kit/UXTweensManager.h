/*
 * Hands the pages one common set of tween values through a component that ManagerFactory looks up.
 * The getters return values fixed in code, apart from the object curve, which is set in the scene.
 */
#pragma once

#include "engine/core/Component.h"
#include "engine/tween/Ease.h"
#include "engine/tween/KeyframeCurve.h"
#include "ui/pages/ManagerFactory.h"

namespace Kestrelwood::Common {

// The tween timings and easings the pages share.
class UXTweensManager : public engine::Component {
public:
    // Callers must expect null: TermsAndConditionsUIPanel checks for it and keeps the default
    // ease.
    static UXTweensManager* instance() { return ManagerFactory::Get<UXTweensManager>(); }

    engine::Ease pageOpactiyAnimLTT() const { return engine::Ease::InOutExpo; }
    engine::Ease listObjTweenType() const { return engine::Ease::Linear; }
    // Refers into this component, so it is good only while the component lives.
    const engine::KeyframeCurve& objTweenAnimLTT() const { return _objTweenAnimLTT; }
    float pageSlideInLTDur() const { return 0.3f; }
    float listObjTweenLTDur() const { return 0.3f; }
    float objTweenLTDur() const { return 0.4f; }
    float nextObjLTDelay() const { return 0.1f; }
    float pageOpactiyAnimLTDur() const { return 0.3f; }
    float winningPlayerScaleAnimLTDur() const { return 0.3f; }

    // Set in the scene.
    engine::KeyframeCurve _objTweenAnimLTT;
};

}  // namespace Kestrelwood::Common
