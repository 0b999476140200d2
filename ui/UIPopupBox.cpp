/*
 * Creates the dialog's object on first use and holds one text and one OK action at a time, so a
 * second SetDataOk replaces the first.
 */
#include "ui/UIPopupBox.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Ref.h"
#include "ui/DelegatesExtensions.h"

UIPopupBox* UIPopupBox::Instance() {
    static engine::Ref<UIPopupBox> instance;
    if (!instance) {
        auto* object = engine::GameObject::Create("PopUpBox");
        if (!object) return nullptr;
        // Keeps the object through scene loads, so later scenes get the same dialog.
        engine::Object::DontDestroyOnLoad(object);
        instance = object->AddComponent<UIPopupBox>();
    }
    return instance.Get();
}

void UIPopupBox::SetDataOk(const std::string& text, EDialogBoxSizes /*size*/, std::function<void()> onOk) {
    text_ = text;
    OnClickOk = std::move(onOk);
    shown_ = true;
    engine::Log::RunReport("[dialog] " + text);
}

// The delayed lambda reads OnClickOk when the delay ends, not at the press, so it runs whichever
// action is stored at that moment. IsShown is already false during the wait.
void UIPopupBox::PressOk() {
    shown_ = false;
    // The action follows the button by a moment, as the dialog fades.
    Invoke("OnClickOk", kActionDelay, [this] { DelegatesExtensions::SafeInvoke(OnClickOk); });
}
