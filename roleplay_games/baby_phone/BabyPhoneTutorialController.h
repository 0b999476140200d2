#pragma once

#include "activity_framework/tutorial/MenuTutorialController.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class CallModuleController;
class ChatController;
class ContactController;

// The baby phone's tutorial, the scene's tutorial controller: in the section just opened the hand shows
// one thing to do (send an emoji, dial 1-2-3 and call, call a friend, tap a sound), then points at the home
// button, which stays unusable until that is done.
class BabyPhoneTutorialController : public MenuTutorialController {
public:
    static inline engine::Ref<BabyPhoneTutorialController> NewInstance;

    engine::Ref<engine::GameObject> ActivityPointerObject;
    engine::Ref<ChatController> ChatModuleObject;
    engine::Ref<CallModuleController> CallModuleObject;
    engine::Ref<ContactController> ContactModuleObject;
    int CurrentSelectedActivityIndex = 0;
    // Where the hand goes on the sound pages and on the ambient page, and the home button's place.
    engine::Ref<engine::Transform> TutorialTarget;
    engine::Ref<engine::Transform> AmbientTutorialTarget;
    engine::Ref<engine::Transform> HomeButton;
    bool IsHomeButtonTutorialClicked = false;

    // Starts the guidance of the section last picked.
    void CheckForAllTutorials();

protected:
    void AwakeChild() override { NewInstance = this; }
    void OnDestroyChild() override { NewInstance = nullptr; }

private:
    // Whether the page of the section last picked is showing.
    bool SectionOpen() const;
    engine::Routine Chat();
    engine::Routine Call();
    engine::Routine Contacts();
    engine::Routine SoundPage(engine::Transform* target, bool firstFrameWait);
    void PointAt(engine::GameObject* object);
    void PointAtHome();
};
