/*
 * Builds the list of contacts and runs a call from a tapped entry. CallAnimal locks the entries,
 * replaces any earlier CallingScreen and gives the new one an onClosed callback that unlocks them
 * at hang-up. Leaving the page removes the screen without that callback, and OnEnable unlocks the
 * entries on return.
 */
#include "roleplay_games/baby_phone/ContactController.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/baby_phone/CallingScreen.h"

void ContactController::Awake() {
    sp = this;
    // Entries are made once, from the contactList present now; another call would add a second set
    // under content.
    CreateContactList();
}

void ContactController::OnDestroy() {
    if (sp.Get() == this) sp = nullptr;
}

void ContactController::CreateContactList() {
    if (!content || !makeEntry) return;
    for (const ContactDetails& contact : contactList) {
        engine::Button* button = makeEntry(content.Get(), contact);
        if (!button) continue;
        // The contact is captured by value, so the handler does not depend on contactList staying
        // as it is; self guards against a tap after this controller has gone.
        button->OnClick().Add([self = engine::Ref<ContactController>(this), contact] {
            if (self) self->CallAnimal(contact);
        });
    }
}

void ContactController::OnEnable() { ChangeContactButtonState(true); }

void ContactController::OnDisable() {
    if (!CallingObjectTemp) return;
    engine::Object::Destroy(CallingObjectTemp.Get());
    CallingObjectTemp->SetActive(false);
    CallingObjectTemp = nullptr;
}

void ContactController::ChangeContactButtonState(bool flag) {
    if (!content) return;
    for (int i = 0; i < content->ChildCount(); ++i)
        if (auto* button = content->GetChild(i)->GetGameObject()->GetComponent<engine::Button>())
            button->SetInteractable(flag);
}

void ContactController::CallAnimal(const ContactDetails& contactDetails) {
    ChangeContactButtonState(false);
    BabyPhoneGameController::Click();
    if (!makeCallingScreen) return;
    // The old screen is removed without its onClosed, which would unlock the entries while the new
    // call is starting.
    if (CallingObjectTemp) {
        engine::Object::Destroy(CallingObjectTemp.Get());
        CallingObjectTemp->SetActive(false);
    }
    CallingScreen* screen = makeCallingScreen(GetTransform());
    if (!screen) return;
    CallingObjectTemp = screen->GetGameObject();
    screen->onClosed = [self = engine::Ref<ContactController>(this)] {
        if (self) self->ChangeContactButtonState(true);
    };
    const BabyPhoneSoundDataContainer* sound = BabyPhoneData::Find(_soundData, contactDetails.name);
    // An animal without a sound entry is still called, with a null clip.
    screen->SetView(contactDetails.name, contactDetails.image, sound ? sound->SoundClip : nullptr);
    BabyPhoneGameController::MarkUsed();
    // Set once the screen is up; this ends the wait in BabyPhoneTutorialController::Contacts.
    if (BabyPhoneGameController::TutorialOn()) TutorialContactClicked = true;
}

void ContactController::EnableThisButton(const std::string& btnName) {
    if (!content) return;
    for (int i = 0; i < content->ChildCount(); ++i) {
        engine::GameObject* child = content->GetChild(i)->GetGameObject();
        if (child->Name() != btnName) continue;
        if (auto* button = child->GetComponent<engine::Button>()) button->SetInteractable(true);
    }
}
