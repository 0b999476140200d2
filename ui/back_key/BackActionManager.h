#pragma once

#include <deque>
#include <functional>

#include "foundation/singletons/GenericManager.h"

// A first-in first-out queue of back actions hung on the back key: each press runs and removes the oldest.
class BackActionManager : public GenericManager<BackActionManager> {
public:
    void AddBackAction(std::function<void()> action) { backActions.push_back(std::move(action)); }
    // Takes the oldest action off without running it.
    void RemoveTopMostAction();
    void RunActionAndRemove();
    std::size_t Count() const { return backActions.size(); }

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    std::deque<std::function<void()>> backActions;
};
