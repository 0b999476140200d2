#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/tween/TweenHandle.h"
#include "roleplay_games/baby_phone/BabyPhoneData.h"

namespace engine {
class Button;
class GameObject;
class Text;
class Transform;
}  // namespace engine
class CallingScreen;

// The dial pad: three digits light the call button, which calls an animal drawn at random, never one of
// the last three called while there are others to reach.
class CallModuleController : public engine::Component {
public:
    engine::Ref<engine::Text> InputFieldText;
    // The digit buttons' parent (each named after its digit) and the call button ("CallBtn").
    engine::Ref<engine::Transform> NumpadParent;
    engine::Ref<engine::Button> CallbtnObject;
    // Makes an inactive calling screen under the parent given.
    std::function<CallingScreen*(engine::Transform* parent)> makeCallingScreen;
    std::vector<BabyPhoneSoundDataContainer> _soundData;
    std::vector<ContactDetails> contactList;

    std::vector<int> AvailableList;
    // The most recent calls, oldest first.
    std::vector<int> UsedList;
    int buttonClickCount = 0;
    engine::Ref<engine::GameObject> CallingObjectTemp;

    void OnClickNumber(const std::string& num);
    void OnCallBtnClick();
    void EnableThisButton(const std::string& btnName);
    void ChangeNumpadButtonState(bool flag);
    const std::string& Dialled() const;

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    // The next contact to call, its number moved from the available to the recent list.
    const ContactDetails* DrawContact();
    void SetCallButton(bool usable);
    void HangUpCurrent();

    std::string dialled_;
    engine::TweenHandle callPulse_;
};
