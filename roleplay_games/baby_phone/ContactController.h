#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "roleplay_games/baby_phone/BabyPhoneData.h"

namespace engine {
class Button;
class GameObject;
class Transform;
}  // namespace engine
class CallingScreen;

// The contacts list: every animal with its name and picture; a tap calls it.
class ContactController : public engine::Component {
public:
    static inline engine::Ref<ContactController> sp;

    std::vector<ContactDetails> contactList;
    std::vector<BabyPhoneSoundDataContainer> _soundData;
    // The entries' parent, and what makes one entry (its picture, name and button) under it.
    engine::Ref<engine::Transform> content;
    std::function<engine::Button*(engine::Transform* content, const ContactDetails& contact)> makeEntry;
    std::function<CallingScreen*(engine::Transform* parent)> makeCallingScreen;
    bool TutorialContactClicked = false;
    engine::Ref<engine::GameObject> CallingObjectTemp;

    void CreateContactList();
    void ChangeContactButtonState(bool flag);
    void CallAnimal(const ContactDetails& contactDetails);
    void EnableThisButton(const std::string& btnName);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};
