#pragma once

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/HandlerKey.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenComponent.h"
#include "ui/transitions/ITransition.h"

// Plays the tween components of a screen in ordered groups. Entries of one order start together; an
// entry marked isNext starts the next order when it finishes. A group runs over orders that follow each
// other by less than 2 (0, 1, 2 are one group; a gap of 2 or more ends it); past its last order the run
// ends with `callback`, given that last order.
//
// Every step does nothing while IsTransitionOn is false (nothing in the app sets it).
class ScreenTransition : public engine::Component, public ITransition {
public:
    struct TweenInfo {
        std::string guid;
        engine::Ref<engine::TweenComponent> tween;
        int order = 0;
        // When this tween finishes, start the next order.
        bool isNext = false;
        // Its object is hidden until its order starts.
        bool disabledAtStart = false;
        engine::Event<> onFinished;
    };

    static constexpr const char* kMissingTweenLog = "<color=red>currentTween is Null</color>";
    static inline bool IsTransitionOn = false;

    engine::Event<> onInit;
    std::vector<TweenInfo> tweensOnActivate;
    int currentOrder = 0;
    int lastOrder = 0;
    Callback callback;

    void Activate() override;
    void Deactivate() override;
    void OnTransitionFinished(Callback finished) override;

    int CurrentOrder() const { return currentOrder; }
    // Plays the group starting at `order`.
    void CurrentOrder(int order);
    void IncrementOrder();
    // Puts the group starting at `order` back at its start without playing it.
    void InitGroup(int order);
    // Every tween component below this object (inactive ones too), as entries with default settings.
    void FindAllTweens();

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    struct FinishHook {
        engine::Ref<engine::TweenComponent> tween;
        engine::HandlerKey key;
    };

    void Init();
    void Execute();
    void OnTweenFinished(const std::string& guid);
    void SortByOrder();
    // The group starting at `order`: [first, end) of the sorted list, empty when no entry has that order.
    std::pair<std::size_t, std::size_t> Group(int order) const;
    // The group's last order; one below `order` for an empty group, so the run ends at once.
    int LastOrderOf(int order) const;
    void PutAtStart(TweenInfo& entry);
    void Play(TweenInfo& entry);
    void HookFinished(engine::TweenComponent* tween, const std::string& guid);
    void UnhookAll();

    std::vector<FinishHook> hooks_;
};
