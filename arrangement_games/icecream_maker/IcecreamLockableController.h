#pragma once

#include "activity_framework/game_menus/CommonLockableController.h"

// The ice-cream maker's category menu: the categories open in play order and Done is offered once all
// were used. The guided hand lives on the overlay in screen pixels while the buttons sit on the scene's
// camera canvas, so it is put over the category it shows by that category's screen point.
class IcecreamLockableController : public CommonLockableController {
public:
    void Initialize() override;
    void OnItemUsed(const std::string& categoryName) override;
    // The hand over the category it showed last, while that category is not used yet.
    void PointHandAtLastShown();

private:
    bool allUsed_ = false;
};
