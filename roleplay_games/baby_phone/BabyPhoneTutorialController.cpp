/*
 * Runs the guided first steps of the phone's sections as coroutines. CheckForAllTutorials picks a
 * routine from CurrentSelectedActivityIndex; the routine locks the home button, puts the hand on a
 * target and waits for progress recorded outside it: the dial pad's buttonClickCount, the
 * contacts' TutorialContactClicked or the flag IsHomeButtonTutorialClicked. The hand then moves to
 * the home button, which is unlocked. The chat differs: its routine ends once the hand is on an
 * emoji, and ChatController::Reply does the last step.
 */
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/baby_phone/BabyPhoneTable.h"
#include "roleplay_games/baby_phone/CallModuleController.h"
#include "roleplay_games/baby_phone/ChatController.h"
#include "roleplay_games/baby_phone/ContactController.h"
#include "roleplay_games/baby_phone/EmojiPanel.h"

namespace {

void Clickable(engine::GameObject* object, bool on) {
    if (auto* button = object ? object->GetComponent<engine::Button>() : nullptr) button->SetInteractable(on);
}

// How many of the keyboard's first buttons lie wholly inside its view.
int ShownFromStart(const ChatController& chat) {
    const auto* view =
        chat.EmojisScrollrect ? engine::RectTransform::Of(chat.EmojisScrollrect->GetGameObject()) : nullptr;
    // Without a scroll view nothing clips the buttons, so they all count as shown.
    if (!view) return chat.EmojiHolder->ChildCount();
    const engine::Rect shown = view->WorldRect();
    int count = 0;
    // Stops at the first button that sticks out, so the result is an unbroken run from the start.
    // With a view from 0 to 400 and buttons 100 wide laid side by side from 0, the fifth ends at
    // 500 and the count is 4. The half unit of slack keeps rounding from dropping a button flush
    // with an edge.
    for (; count < chat.EmojiHolder->ChildCount(); ++count) {
        const auto* rect = engine::RectTransform::Of(chat.EmojiHolder->GetChild(count)->GetGameObject());
        if (!rect) break;
        const engine::Rect button = rect->WorldRect();
        if (button.x < shown.x - 0.5f || button.XMax() > shown.XMax() + 0.5f) break;
    }
    return count;
}

}  // namespace

bool BabyPhoneTutorialController::SectionOpen() const {
    const BabyPhoneGameController* game = BabyPhoneGameController::instance.Get();
    // The index is checked before it is used, so -1 or a section without a page counts as not
    // open.
    if (!game || CurrentSelectedActivityIndex < 0 ||
        CurrentSelectedActivityIndex >= static_cast<int>(game->placeHolders.size()))
        return false;
    const engine::GameObject* page = game->placeHolders[static_cast<std::size_t>(CurrentSelectedActivityIndex)].Get();
    return page && page->ActiveInHierarchy();
}

void BabyPhoneTutorialController::CheckForAllTutorials() {
    if (!SectionOpen()) {
        // Asked for on the home screen (no section open yet): the hand shows on the section's icon.
        if (CurrentSelectedActivityIndex >= 0 && CurrentSelectedActivityIndex < BabyPhoneTable::kSectionCount)
            if (engine::GameObject* icon =
                    engine::GameObject::Find(BabyPhoneTable::kSections[CurrentSelectedActivityIndex].object))
                PointAt(icon);
        TogglePointer(true);
        return;
    }
    switch (CurrentSelectedActivityIndex) {
        case BabyPhoneTable::kChat:
            StartCoroutine(Chat());
            break;
        case BabyPhoneTable::kCall:
            StartCoroutine(Call());
            break;
        case BabyPhoneTable::kContacts:
            StartCoroutine(Contacts());
            break;
        case BabyPhoneTable::kAmbientSounds:
            // The ambient page has a target of its own and skips the initial wait; the four pages
            // below share TutorialTarget.
            StartCoroutine(SoundPage(AmbientTutorialTarget.Get(), false));
            break;
        case BabyPhoneTable::kAnimalSounds:
        case BabyPhoneTable::kFruits:
        case BabyPhoneTable::kVegetables:
        case BabyPhoneTable::kColours:
            StartCoroutine(SoundPage(TutorialTarget.Get(), true));
            break;
        default:
            break;
    }
}

void BabyPhoneTutorialController::PointAt(engine::GameObject* object) {
    // A null object leaves the hand and ActivityPointerObject as they were, so callers may pass a
    // lookup that found nothing.
    if (!object) return;
    ToggleScale(object->GetTransform()->Position(), true);
    ActivityPointerObject = object;
}

void BabyPhoneTutorialController::PointAtHome() {
    const BabyPhoneGameController* game = BabyPhoneGameController::instance.Get();
    // Unlocked before the game controller is tested, so the way home opens even when there is
    // nothing to point at.
    BabyPhoneGameController::SetHomeButtonClickable(true);
    if (game) PointAt(game->homeBtnTransform.Get());
}

engine::Routine BabyPhoneTutorialController::Chat() {
    if (!IsTutorialOn()) co_return;
    BabyPhoneGameController::SetHomeButtonClickable(false);
    // EmojiPanel::AutoScroll switches a running tutorial off before the keyboard slides, so until
    // the slide is done this waits and switches it on again.
    if (!EmojiPanel::AutoScollingIsDone) {
        co_await engine::Wait::Seconds(BabyPhoneTable::kChatTutorialWait);
        EnableTutorial();
    }
    co_await engine::Wait::EndOfFrame();
    ChatController* chat = ChatModuleObject.Get();
    const int buttons = chat && chat->EmojiHolder ? chat->EmojiHolder->ChildCount() : 0;
    if (buttons == 0) {
        // Nothing to send: the hand goes straight to the home button.
        engine::Log::Warning("Baby phone: the chat has no emoji to point at");
        PointAtHome();
        co_return;
    }
    // The rewind has to come before ShownFromStart, which measures where the buttons are now.
    // EmojiPanel starts the keyboard at its far end, and with the first button out of view there
    // the count would be 0.
    if (chat->EmojisScrollrect) chat->EmojisScrollrect->SetHorizontalNormalizedPosition(0);
    // Among the first buttons, away from the keyboard's right end, and only those the keyboard shows at its
    // start: the hand never points at an emoji scrolled out of sight.
    const int i = engine::Random::Range(0, std::max(std::min(buttons - 4, ShownFromStart(*chat)), 1));
    engine::GameObject* button = chat->EmojiHolder->GetChild(i)->GetGameObject();
    Clickable(button, true);
    PointAt(button);
}

engine::Routine BabyPhoneTutorialController::Call() {
    if (!IsTutorialOn()) co_return;
    BabyPhoneGameController::SetHomeButtonClickable(false);
    co_await engine::Wait::EndOfFrame();
    CallModuleController* pad = CallModuleObject.Get();
    if (!pad || !pad->NumpadParent) {
        PointAtHome();
        co_return;
    }
    // Locks the whole pad, call button included, then unlocks the one named. A wrong digit
    // therefore can't raise buttonClickCount, and the waits below can compare it with exact
    // values.
    const auto only = [pad, this](const char* name) {
        pad->ChangeNumpadButtonState(false);
        pad->EnableThisButton(name);
        engine::GameObject* target = nullptr;
        if (std::string_view(name) == "CallBtn") {
            target = pad->CallbtnObject ? pad->CallbtnObject->GetGameObject() : nullptr;
        } else {
            for (int c = 0; c < pad->NumpadParent->ChildCount(); ++c)
                if (pad->NumpadParent->GetChild(c)->GetGameObject()->Name() == name)
                    target = pad->NumpadParent->GetChild(c)->GetGameObject();
        }
        PointAt(target);
    };
    // The pad may be destroyed during the waits. The conditions test ref, so a lost pad ends the
    // wait, and the check after it returns before the raw pointer in the lambda is used again.
    const engine::Ref<CallModuleController> ref(pad);
    only("1");
    co_await engine::Wait::Until([ref] { return !ref || ref->buttonClickCount != 0; });
    if (!ref) co_return;
    only("2");
    co_await engine::Wait::While([ref] { return ref && ref->buttonClickCount == 1; });
    if (!ref) co_return;
    only("3");
    co_await engine::Wait::While([ref] { return ref && ref->buttonClickCount == 2; });
    if (!ref) co_return;
    only("CallBtn");
    // The call button lit by the third digit stays usable only while the hand points at it.
    co_await engine::Wait::While([ref] { return ref && ref->buttonClickCount == 3; });
    if (!ref) co_return;
    // Left at 4, the count would let the first wait of a later run pass at once.
    ref->buttonClickCount = 0;
    ref->ChangeNumpadButtonState(true);
    PointAtHome();
}

engine::Routine BabyPhoneTutorialController::Contacts() {
    ContactController* contacts = ContactModuleObject.Get();
    // A tap left over from an earlier visit would otherwise end the wait below before anything was
    // touched.
    if (contacts) contacts->TutorialContactClicked = false;
    if (!IsTutorialOn()) co_return;
    BabyPhoneGameController::SetHomeButtonClickable(false);
    co_await engine::Wait::EndOfFrame();
    // Read again, because the pointer taken before the wait may be stale by now.
    contacts = ContactModuleObject.Get();
    if (!contacts || !contacts->content || contacts->content->ChildCount() == 0) {
        PointAtHome();
        co_return;
    }
    contacts->ChangeContactButtonState(true);
    // Five entries give min(1, 4) = 1, a single entry gives min(1, 0) = 0. The entries are all
    // usable, so a tap on another one ends the wait too.
    const int second = std::min(1, contacts->content->ChildCount() - 1);
    PointAt(contacts->content->GetChild(second)->GetGameObject());
    const engine::Ref<ContactController> ref(contacts);
    co_await engine::Wait::Until([ref] { return !ref || ref->TutorialContactClicked; });
    if (!ref) co_return;
    // CallAnimal locked the entries for its call; they are unlocked here without waiting for the
    // hang-up.
    ref->ChangeContactButtonState(true);
    PointAtHome();
}

engine::Routine BabyPhoneTutorialController::SoundPage(engine::Transform* target, bool firstFrameWait) {
    if (firstFrameWait) co_await engine::Wait::Seconds(0);
    BabyPhoneGameController::SetHomeButtonClickable(false);
    if (target) ToggleScale(target->Position(), true);
    // The tap is not detected here: the routine sleeps until the public flag is set, even when
    // there was no target to show.
    co_await engine::Wait::Until([this] { return IsHomeButtonTutorialClicked; });
    if (HomeButton) ToggleScale(HomeButton->Position(), true);
    BabyPhoneGameController::SetHomeButtonClickable(true);
}
