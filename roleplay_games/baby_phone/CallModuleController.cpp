/*
 * Turns taps on the number pad into a call to a random contact. Digits gather in dialled_ and a
 * full number lights the call button, but the digits have no say in who is called. DrawContact
 * moves numbers between AvailableList and UsedList to leave out recent ones, and the contact found
 * goes to a CallingScreen whose object is kept in CallingObjectTemp. buttonClickCount rises with
 * digits and with calls that get a screen; the tutorial follows it and resets it.
 */
#include "roleplay_games/baby_phone/CallModuleController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/tween/LoopType.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/baby_phone/BabyPhoneTable.h"
#include "roleplay_games/baby_phone/CallingScreen.h"

void CallModuleController::Awake() {
    // Built from contactList at this point, so the contacts have to be set before Awake runs.
    AvailableList.clear();
    for (const ContactDetails& contact : contactList) AvailableList.push_back(contact.contactno);
    if (contactList.size() <= static_cast<std::size_t>(BabyPhoneTable::kRecentCalls))
        engine::Log::Warning("Baby phone: " + std::to_string(contactList.size()) +
                             " contacts to call; calls repeat sooner");
}

void CallModuleController::OnEnable() {
    SetCallButton(false);
    dialled_.clear();
    if (InputFieldText) InputFieldText->SetText(dialled_);
}

void CallModuleController::OnDisable() {
    callPulse_.Kill();
    HangUpCurrent();
}

const std::string& CallModuleController::Dialled() const { return dialled_; }

void CallModuleController::SetCallButton(bool usable) {
    engine::Button* button = CallbtnObject.Get();
    if (!button) return;
    button->SetInteractable(usable);
    callPulse_.Kill();
    // A pulse killed midway leaves the button at, say, 1.07, so the size is restored before it
    // rests or pulses anew.
    button->GetTransform()->SetLocalScale({1, 1, 1});
    if (!usable) return;
    callPulse_ = engine::TransformTweens::Scale(button->GetTransform(), 1.12f, 0.45);
    // Grows for 0.45 seconds and shrinks for as long, repeating until the handle is killed.
    callPulse_.SetLoops(-1, engine::LoopType::Yoyo);
}

void CallModuleController::OnClickNumber(const std::string& num) {
    BabyPhoneGameController::Click();
    // Digits past a full number are dropped, though the click is still counted below.
    if (dialled_.size() < static_cast<std::size_t>(BabyPhoneTable::kDialDigits)) dialled_ += num;
    if (InputFieldText) InputFieldText->SetText(dialled_);
    if (dialled_.size() >= static_cast<std::size_t>(BabyPhoneTable::kDialDigits)) SetCallButton(true);
    ++buttonClickCount;
}

const ContactDetails* CallModuleController::DrawContact() {
    if (AvailableList.empty()) return nullptr;
    const int at = engine::Random::Range(0, static_cast<int>(AvailableList.size()));
    const int number = AvailableList[static_cast<std::size_t>(at)];
    AvailableList.erase(AvailableList.begin() + at);
    UsedList.push_back(number);
    // Fewer contacts than the memory would leave nobody to call: keep at least one available.
    const std::size_t memory = std::min<std::size_t>(BabyPhoneTable::kRecentCalls, contactList.size() - 1);
    while (UsedList.size() > memory) {
        AvailableList.push_back(UsedList.front());
        UsedList.erase(UsedList.begin());
    }
    const auto found = std::ranges::find(contactList, number, &ContactDetails::contactno);
    // The result points into contactList and holds until that vector changes.
    return found == contactList.end() ? nullptr : &*found;
}

void CallModuleController::HangUpCurrent() {
    if (!CallingObjectTemp) return;
    engine::Object::Destroy(CallingObjectTemp.Get());
    CallingObjectTemp->SetActive(false);
    CallingObjectTemp = nullptr;
}

void CallModuleController::OnCallBtnClick() {
    BabyPhoneGameController::Click();
    // ChangeNumpadButtonState(true) makes the call button usable whatever has been dialled, so the
    // length is tested here again.
    if (dialled_.size() < static_cast<std::size_t>(BabyPhoneTable::kDialDigits)) return;
    SetCallButton(false);
    const ContactDetails* contact = DrawContact();
    dialled_.clear();
    if (InputFieldText) InputFieldText->SetText(dialled_);
    if (!contact || !makeCallingScreen) return;
    // One call at a time: an earlier screen still ringing is hung up first.
    HangUpCurrent();
    CallingScreen* screen = makeCallingScreen(GetTransform());
    if (!screen) return;
    CallingObjectTemp = screen->GetGameObject();
    const BabyPhoneSoundDataContainer* sound = BabyPhoneData::Find(_soundData, contact->name);
    screen->SetView(contact->name, contact->image, sound ? sound->SoundClip : nullptr);
    ++buttonClickCount;
    BabyPhoneGameController::MarkUsed();
}

void CallModuleController::EnableThisButton(const std::string& btnName) {
    if (btnName == "CallBtn") {
        if (CallbtnObject) CallbtnObject->SetInteractable(true);
        return;
    }
    if (!NumpadParent) return;
    for (int i = 0; i < NumpadParent->ChildCount(); ++i) {
        engine::GameObject* child = NumpadParent->GetChild(i)->GetGameObject();
        if (child->Name() != btnName) continue;
        if (auto* button = child->GetComponent<engine::Button>()) button->SetInteractable(true);
    }
}

void CallModuleController::ChangeNumpadButtonState(bool flag) {
    if (NumpadParent) {
        for (int i = 0; i < NumpadParent->ChildCount(); ++i)
            if (auto* button = NumpadParent->GetChild(i)->GetGameObject()->GetComponent<engine::Button>())
                button->SetInteractable(flag);
    }
    // Set directly and not through SetCallButton, so a pulse already running goes on while the
    // tutorial locks and unlocks the button.
    if (CallbtnObject) CallbtnObject->SetInteractable(flag);
}
