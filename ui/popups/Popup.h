#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"

namespace engine {
class Animator;
}

class BaseScene;

// Base of every popup: linked to the host that opened it, raises its open and close events, watches the
// back key while shown and gives the game its time scale back when it closes.
class Popup : public engine::Component {
public:
    engine::Ref<BaseScene> parentScene;
    engine::Event<> onOpen;
    engine::Event<> onClose;
    engine::Ref<engine::Animator> animator;
    std::function<void()> openSubMenu;
    // True while a result popup is enabled.
    static inline bool ResultPopup = false;

    // `action` runs once the popup's object is gone.
    void Close(std::function<void()> action = {});

    virtual void OnAndroindBackButton();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnEnable() override;
    void OnDisable() override;

    engine::Routine DestroyPopup(std::function<void()> action);
    // The running game's phase is its result or game-over step.
    static bool InResultPhase();
    // The one tap sound of every popup button.
    static void PlayClickSound();
    static std::string ActiveSceneName();

private:
    bool closed_ = false;
};
