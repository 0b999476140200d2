#pragma once

#include <string>

#include "activity_framework/game_menus/LockableMenuController.h"
#include "engine/core/Routine.h"

// The guided order of most games' menus: each used category opens the next one (and, while the tutorial
// is on, locks itself until the hand has shown it again); using the last one opens them all and offers
// Done, the first time two seconds later, with the hand on it.
class CommonLockableController : public com::Merrowin::Core::LockableMenuController {
public:
    static constexpr double kTutorialDelay = 0.1;
    static constexpr double kFirstDoneDelay = 2.0;
    static constexpr double kPointerToDoneDelay = 0.2;

    bool FirstTimeTutorialIsDisabled = true;
    bool FirstTimeDoneEnabled = true;

    void Initialize() override;
    void OnItemUsed(const std::string& categoryName) override;
    void OnCloseBtnClick() override;
    virtual void SetDoneButton();
    void CheckAndPlayTutorial();

private:
    void AllDone();
    engine::Routine PointerToDone(bool show);
    void DoneTapped();
};
