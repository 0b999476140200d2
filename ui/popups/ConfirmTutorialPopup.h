#pragma once

#include "ui/popups/Popup.h"

// The confirmation before a menu tutorial; the games' tutorial confirmations derive from it.
class ConfirmTutorialPopup : public Popup {
public:
    virtual void OnClick_Yes();
    virtual void OnClick_No();
};
