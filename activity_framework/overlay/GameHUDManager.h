#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/Component.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

namespace engine {
class Canvas;
class GameObject;
}  // namespace engine

namespace com::Merrowin::Core {

// The overlay of a game scene: back, Done and tutorial buttons. SP is the one that woke last. The
// overlay's own Done action is the first Done listener; the phases add theirs after it.
class GameHUDManager : public engine::Component {
public:
    // The Done button grows to this and back before the overlay's completion runs.
    static constexpr float kDonePulseScale = 1.2f;
    static constexpr double kDonePulseLegSeconds = 0.4;

    static inline engine::Ref<GameHUDManager> SP;

    // Set in the scene.
    engine::Ref<engine::GameObject> glowEffect;
    engine::Ref<engine::GameObject> sparkelEffect;
    engine::Ref<engine::Canvas> _canvas;
    engine::Ref<engine::GameObject> tutorialButton;
    engine::Ref<engine::GameObject> backButton;
    engine::Ref<engine::GameObject> doneButton;
    engine::Ref<engine::GameObject> DoneButtonEffects;
    engine::Ref<engine::GameObject> TargetPointerobject;
    // Set by every SetActiveDoneButton, showing or hiding; the guided menus clear and read it.
    bool doneButtonEnabled = false;

    // Without a Done button nothing is added (and the key is empty).
    engine::HandlerKey AddOnDoneClickedListener(std::function<void()> action);
    template <class T>
    void AddOnDoneClickedListener(T* target, void (T::*method)());
    void RemoveDoneButtonListener(const engine::HandlerKey& key);
    template <class T>
    void RemoveDoneButtonListener(T* target, void (T::*method)());

    virtual void SetActiveDoneButton(bool active);
    void SetActiveTutorialButton(bool active);
    void SetActiveBackButton(bool active);
    void DisablebackButton();
    void SetActiveCanvas(bool enabled);
    engine::Vector3 GetDoneButtonPosition() const;

    void OnTutotrialClicked();
    void OnBackButtonClicked();
    void OnDoneButtonClicked();
    // The Done completion, once the button's pulse has played.
    void OnDoneClicked();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    void AddDoneListener(const engine::HandlerKey& key, std::function<void()> action,
                         engine::ObjectRegistry::Key owner = {});
};

}  // namespace com::Merrowin::Core

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"

namespace com::Merrowin::Core {

template <class T>
void GameHUDManager::AddOnDoneClickedListener(T* target, void (T::*method)()) {
    // A listener of a destroyed phase is skipped.
    engine::ObjectRegistry::Key owner{};
    if constexpr (std::is_base_of_v<engine::Object, T>) owner = target->RegistryKey();
    AddDoneListener(
        engine::HandlerKey::ForMethod(target, method), [target, method] { (target->*method)(); }, owner);
}

template <class T>
void GameHUDManager::RemoveDoneButtonListener(T* target, void (T::*method)()) {
    RemoveDoneButtonListener(engine::HandlerKey::ForMethod(target, method));
}

}  // namespace com::Merrowin::Core
