#pragma once

#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "ui/EDialogBoxSizes.h"

// The app's one global dialog. So far its OK form: the text is shown (and reported in headless runs as
// "[dialog] TEXT"), and OK runs the stored action.
class UIPopupBox : public engine::Component {
public:
    static constexpr double kActionDelay = 0.2;

    static UIPopupBox* Instance();

    std::function<void()> OnClickOk;

    void SetDataOk(const std::string& text, EDialogBoxSizes size, std::function<void()> onOk);
    const std::string& Text() const { return text_; }
    bool IsShown() const { return shown_; }
    // The OK button: the action runs kActionDelay seconds later.
    void PressOk();

private:
    std::string text_;
    bool shown_ = false;
};
