/*
 * Steps through a sorted list of tweens, one order at a time. Activate puts the entries at their
 * start and plays order 0; each played tween gets a finish handler that leads back through
 * OnTweenFinished to Execute, which plays the next order or reports the end. Between steps
 * currentOrder already holds the order to play next, and lastOrder is the limit of the run. Entry
 * ids are made only in Init, so FindAllTweens, which replaces the list, belongs before Activate.
 */
#include "ui/transitions/ScreenTransition.h"

#include <algorithm>
#include <any>

#include "engine/core/GameObject.h"
#include "engine/core/Guid.h"
#include "engine/core/Log.h"

void ScreenTransition::Awake() {
    if (IsTransitionOn) onInit.Invoke();
}

void ScreenTransition::OnDestroy() { UnhookAll(); }

void ScreenTransition::Activate() {
    if (!IsTransitionOn) return;
    Init();
}

void ScreenTransition::Deactivate() {
    if (!IsTransitionOn) return;
    // Only stops the tweens where they are: currentOrder and the finish handlers stay as they
    // were.
    for (auto& entry : tweensOnActivate) {
        if (engine::TweenComponent* tween = entry.tween.Get()) tween->SetEnabled(false);
    }
}

void ScreenTransition::OnTransitionFinished(Callback finished) {
    // A callback given while transitions are off is dropped, not kept for later.
    if (!IsTransitionOn) return;
    callback = std::move(finished);
}

void ScreenTransition::CurrentOrder(int order) {
    if (!IsTransitionOn) return;
    SortByOrder();
    currentOrder = order;
    lastOrder = LastOrderOf(order);
    Execute();
}

void ScreenTransition::IncrementOrder() {
    if (!IsTransitionOn) return;
    CurrentOrder(currentOrder + 1);
}

void ScreenTransition::InitGroup(int order) {
    if (!IsTransitionOn) return;
    SortByOrder();
    const auto [first, end] = Group(order);
    for (std::size_t i = first; i < end; ++i) PutAtStart(tweensOnActivate[i]);
    lastOrder = LastOrderOf(order);
}

void ScreenTransition::FindAllTweens() {
    if (!IsTransitionOn) return;
    const auto found = GetGameObject()->GetComponentsInChildren<engine::TweenComponent>(true);
    // Finding nothing leaves the present list alone; otherwise its orders, flags and handlers are
    // all replaced by defaults.
    if (found.empty()) return;
    std::vector<TweenInfo> entries(found.size());
    for (std::size_t i = 0; i < found.size(); ++i) entries[i].tween = found[i];
    tweensOnActivate = std::move(entries);
}

void ScreenTransition::Init() {
    // With an empty list the run never starts, so the callback is not called either.
    if (tweensOnActivate.empty()) return;
    for (auto& entry : tweensOnActivate) {
        PutAtStart(entry);
        // Ids are renewed on each run, so a handler left from an earlier run no longer matches an
        // entry.
        entry.guid = engine::Guid::NewText();
    }
    SortByOrder();
    currentOrder = 0;
    lastOrder = LastOrderOf(0);
    Execute();
}

void ScreenTransition::Execute() {
    // An empty group ends here at once: if no entry has order 5, CurrentOrder(5) sets lastOrder to
    // 4, and the callback gets 4.
    if (lastOrder < currentOrder) {
        if (callback) callback(std::any(lastOrder));
        return;
    }
    for (auto& entry : tweensOnActivate) {
        if (entry.order == currentOrder) Play(entry);
    }
    ++currentOrder;
}

void ScreenTransition::OnTweenFinished(const std::string& guid) {
    if (!IsTransitionOn) return;
    auto it = std::find_if(tweensOnActivate.begin(), tweensOnActivate.end(),
                           [&](const TweenInfo& entry) { return entry.guid == guid; });
    if (it == tweensOnActivate.end()) {
        engine::Log::AppError(kMissingTweenLog);
        return;
    }
    // Copies: a handler may change the list.
    const bool next = it->isNext;
    const engine::Event<> finished = it->onFinished;
    finished.Invoke();
    // Each isNext entry advances the run, so two of them in one order would advance it twice. An
    // order without one waits for a call from outside.
    if (next) Execute();
}

// Group relies on this sorting. Being stable, it keeps entries of equal order in their list order.
void ScreenTransition::SortByOrder() {
    std::stable_sort(tweensOnActivate.begin(), tweensOnActivate.end(),
                     [](const TweenInfo& a, const TweenInfo& b) { return a.order < b.order; });
}

std::pair<std::size_t, std::size_t> ScreenTransition::Group(int order) const {
    const auto& list = tweensOnActivate;
    std::size_t first = 0;
    while (first < list.size() && list[first].order < order) ++first;
    // An order no entry has starts no group: the entry before it is at least 2 below any later one.
    if (first == list.size() || list[first].order != order) return {first, first};
    // For sorted orders 0, 0, 1, 3 and a start of 0 the group is [0, 3): 1 - 0 is below 2, but 3 -
    // 1 is not. LastOrderOf(0) is then 1.
    std::size_t end = first + 1;
    while (end < list.size() && (list[end].order == order || list[end].order - list[end - 1].order < 2)) ++end;
    return {first, end};
}

int ScreenTransition::LastOrderOf(int order) const {
    const auto [first, end] = Group(order);
    return first == end ? order - 1 : tweensOnActivate[end - 1].order;
}

void ScreenTransition::PutAtStart(TweenInfo& entry) {
    engine::TweenComponent* tween = entry.tween.Get();
    if (!tween) return;
    tween->SetEnabled(false);
    tween->SetCurrentValueToStart();
    if (entry.disabledAtStart) tween->GetGameObject()->SetActive(false);
}

void ScreenTransition::Play(TweenInfo& entry) {
    engine::TweenComponent* tween = entry.tween.Get();
    if (!tween) return;
    if (entry.disabledAtStart) tween->GetGameObject()->SetActive(true);
    tween->ResetToBeginning();
    tween->PlayForward();
    tween->SetEnabled(true);
    HookFinished(tween, entry.guid);
}

void ScreenTransition::HookFinished(engine::TweenComponent* tween, const std::string& guid) {
    // One report per play: a tween played again must not report once for every earlier play.
    for (auto it = hooks_.begin(); it != hooks_.end();) {
        if (it->tween.Get() == tween) {
            tween->onFinished.Remove(it->key);
            it = hooks_.erase(it);
        } else {
            ++it;
        }
    }
    const engine::HandlerKey key = engine::HandlerKey::NewToken();
    // The handler holds a copy of the id rather than the entry, since sorting moves entries. It
    // also holds this, so OnDestroy has to remove it through UnhookAll.
    tween->onFinished.Add(
        key, [this, guid] { OnTweenFinished(guid); }, RegistryKey());
    hooks_.push_back({tween, key});
}

void ScreenTransition::UnhookAll() {
    for (const auto& hook : hooks_) {
        if (engine::TweenComponent* tween = hook.tween.Get()) tween->onFinished.Remove(hook.key);
    }
    hooks_.clear();
}
