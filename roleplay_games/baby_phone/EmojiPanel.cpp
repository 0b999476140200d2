/*
 * Fills the emoji keyboard from the chat's list and shows it off with one automatic slide. A tap
 * sends the emoji's id to ChatController and plays its clip. Start needs ChatController::Instance
 * to be set already, or no buttons are made. The slide ends by setting AutoScollingIsDone, which
 * the tutorial's chat routine checks.
 */
#include "roleplay_games/baby_phone/EmojiPanel.h"

#include <algorithm>

#include "activity_framework/tutorial/TutorialController.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/Wait.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollRect.h"
#include "roleplay_games/baby_phone/BabyPhoneTable.h"
#include "roleplay_games/baby_phone/ChatController.h"
#include "ui/audio/MerrowinAudioController.h"
#include "ui/pages/ManagerFactory.h"

void EmojiPanel::Start() {
    ChatController* chat = ChatController::Instance.Get();
    if (chat && content && makeButton) {
        for (const EmojiData& emoji : chat->emojiListData) {
            engine::Button* button = makeButton(content.Get(), emoji);
            if (!button) continue;
            button->OnClick().Add([self = engine::Ref<EmojiPanel>(this), id = int(emoji.id)] {
                if (self) self->OnClickEmoji(id);
            });
        }
    }
    // Begins at the far end, so that the slide back to 0 passes the whole keyboard.
    if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(1);
    Invoke("AutoScroll", BabyPhoneTable::kAutoScrollDelay, [this] { AutoScroll(); });
}

void EmojiPanel::OnClickEmoji(int index) {
    if (ChatController* chat = ChatController::Instance.Get()) chat->SendChat(index);
    PLayAudio(index);
}

void EmojiPanel::PLayAudio(int id) {
    const ChatController* chat = ChatController::Instance.Get();
    const EmojiData* emoji = chat ? chat->Find(id) : nullptr;
    if (!audioSource || !emoji || !emoji->clip) return;
    // One source serves the whole keyboard, so a new tap cuts off the emoji still sounding.
    if (audioSource->IsPlaying()) audioSource->Stop();
    audioSource->SetClip(emoji->clip);
    audioSource->Play();
}

void EmojiPanel::AutoScroll() {
    if (auto* tutorial = TutorialController::Instance(); tutorial && tutorial->IsTutorialOn())
        tutorial->SetTutorialOff();
    if (auto* sounds = Kestrelwood::Common::ManagerFactory::Get<MerrowinAudioController>())
        sounds->PlayAutoScrollSound();
    StartCoroutine(Scroll());
}

engine::Routine EmojiPanel::Scroll() {
    double t = 0;
    while (t < BabyPhoneTable::kAutoScrollSeconds) {
        co_await engine::Wait::NextFrame();
        t += engine::Time::DeltaTime();
        // The position runs from 1 down to 0: halfway through, share is 0.5 and so is the
        // position. The last frame usually overshoots, for instance to 1.02, and the min holds it
        // at 1 so the slide ends exactly at 0.
        const double share = std::min(1.0, t / BabyPhoneTable::kAutoScrollSeconds);
        if (scrollRect) scrollRect->SetHorizontalNormalizedPosition(static_cast<float>(1 - share));
    }
    AutoScollingIsDone = true;
}
