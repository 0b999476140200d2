/*
 * Keeps the message history and answers what is sent. SendChat and ReceiveChat both go through
 * Add, which records the message, has it drawn and scrolls to it, while SendChat also starts Reply
 * for the delayed answer. Emoji are passed around by id, and Find turns an id into its data.
 * During the tutorial Reply also finishes the chat step begun by BabyPhoneTutorialController.
 */
#include "roleplay_games/baby_phone/ChatController.h"

#include <algorithm>

#include "activity_framework/tutorial/TutorialController.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "roleplay_games/baby_phone/BabyPhoneGameController.h"
#include "roleplay_games/baby_phone/BabyPhoneTable.h"

void ChatController::Awake() { Instance = this; }

void ChatController::OnDestroy() {
    // Cleared only if it still refers to this object, so a newer chat that has taken the place
    // keeps it.
    if (Instance.Get() == this) Instance = nullptr;
}

const EmojiData* ChatController::Find(int id) const {
    const auto found = std::ranges::find(emojiListData, id, [](const EmojiData& e) { return int(e.id); });
    return found == emojiListData.end() ? nullptr : &*found;
}

void ChatController::Add(bool sent, int id) {
    const EmojiData* emoji = Find(id);
    // An unknown id leaves no trace: neither a history entry nor a drawn message.
    if (!emoji) return;
    history.push_back({sent, id});
    if (makeMessage && chatContent) makeMessage(chatContent.Get(), sent, *emoji);
    // The newest message shows at the bottom of the history.
    if (chatScroll) chatScroll->SetVerticalNormalizedPosition(0);
}

void ChatController::SendChat(int index) {
    BabyPhoneGameController::Click();
    Add(true, index);
    // A separate routine per tap, so three quick sends bring three replies.
    StartCoroutine(Reply());
    BabyPhoneGameController::MarkUsed();
}

void ChatController::ReceiveChat(int index) { Add(false, index); }

engine::Routine ChatController::Reply() {
    co_await engine::Wait::Seconds(BabyPhoneTable::kReplySeconds);
    if (!emojiListData.empty()) {
        const auto at = static_cast<std::size_t>(engine::Random::Range(0, static_cast<int>(emojiListData.size())));
        ReceiveChat(emojiListData[at].id);
    }
    if (!BabyPhoneGameController::TutorialOn()) co_return;
    // The home button was locked when the tutorial's chat step began; with the reply shown it is
    // unlocked, the hand moves to it and the whole keyboard becomes usable.
    BabyPhoneGameController::SetHomeButtonClickable(true);
    const BabyPhoneGameController* game = BabyPhoneGameController::instance.Get();
    if (auto* tutorial = TutorialController::Instance(); tutorial && game && game->homeBtnTransform)
        tutorial->ToggleScale(game->homeBtnTransform->GetTransform()->Position(), true);
    ChangeEmojiButtonState(true);
}

void ChatController::ChangeEmojiButtonState(bool flag) {
    if (!EmojiHolder) return;
    for (int i = 0; i < EmojiHolder->ChildCount(); ++i)
        if (auto* button = EmojiHolder->GetChild(i)->GetGameObject()->GetComponent<engine::Button>())
            button->SetInteractable(flag);
}
