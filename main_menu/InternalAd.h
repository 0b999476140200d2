#pragma once

// The house promotion panel, as far as the ad kit's house interstitial needs it (the house-promotions
// work completes it: the promotions, their pictures and the store link). Made from a template; kept across
// scene loads once made.

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"

class InternalAd : public engine::Component {
public:
    static InternalAd* Instance() { return instance_.Get(); }

    // Runs after the panel closed; the ad services add their completion here.
    engine::Event<> onClose;

    // Shows the panel.
    void ShowAd() { GetGameObject()->SetActive(true); }
    // Destroys the panel's object, then runs onClose.
    void OnClose() {
        engine::Object::Destroy(GetGameObject());
        onClose.Invoke();
    }

protected:
    void Awake() override {
        instance_ = this;
        // Only a root can be kept; a panel placed under a kept container is kept with it.
        if (!GetTransform()->Parent()) engine::Object::DontDestroyOnLoad(GetGameObject());
    }

private:
    static inline engine::Ref<InternalAd> instance_;
};
