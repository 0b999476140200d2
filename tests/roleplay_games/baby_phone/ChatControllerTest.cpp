/*
 * Drives the baby phone's chat page through its public calls, advancing time with Seconds so that
 * replies, sounds and the automatic scroll can be checked at chosen moments. An emoji clicked on
 * the keyboard enters the chat's history as a sent message, and a random one follows later as a
 * received message. OpenChat has to run before Keyboard or the chat's instance is used, since it
 * is what brings the chat page up. One test needs no page and calls the emoji filter directly on a
 * hand-made list.
 */
#include "roleplay_games/baby_phone/ChatController.h"

#include <gtest/gtest.h>

#include <set>

#include "BabyPhoneSceneTest.h"
#include "engine/art/ArtKit.h"
#include "engine/audio/AudioSource.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollRect.h"
#include "engine/core/Random.h"
#include "roleplay_games/baby_phone/BabyPhoneTutorialController.h"
#include "roleplay_games/baby_phone/EmojiPanel.h"

namespace {

using T = BabyPhoneTable;
using Message = ChatController::Message;

class ChatControllerTest : public testsupport::BabyPhoneSceneTest {
public:
    // The instance is read only after the chat is picked, and the result can be null, which the
    // first test asserts against. Only the tutorial test passes true.
    ChatController* OpenChat(bool firstVisit = false) {
        Open(firstVisit);
        Pick(T::kChat);
        return ChatController::Instance.Get();
    }
    EmojiPanel* Keyboard() { return Component<EmojiPanel>("ChatPage"); }
};

// The clicks fall at 0 s and 0.5 s and the checks at 0.95, 1.05 and 1.55 s, so the history goes 2,
// 3, 4. Each click keeps its own wait: a single shared timer restarted by the second click would
// give no reply at 1.05 s.
TEST_F(ChatControllerTest, EachSentEmojiGetsOneRandomReplyASecondLater) {
    ChatController* chat = OpenChat();
    ASSERT_NE(chat, nullptr);
    Keyboard()->OnClickEmoji(3);
    Seconds(0.5);
    Keyboard()->OnClickEmoji(5);
    EXPECT_EQ(chat->history.size(), 2u);
    EXPECT_TRUE(chat->history[0].sent && chat->history[1].sent);
    Seconds(0.45);
    EXPECT_EQ(chat->history.size(), 2u) << "no reply before its second";
    Seconds(0.1);
    ASSERT_EQ(chat->history.size(), 3u);
    EXPECT_FALSE(chat->history[2].sent);
    Seconds(0.5);
    ASSERT_EQ(chat->history.size(), 4u);
    EXPECT_FALSE(chat->history[3].sent);
    EXPECT_EQ((Message{true, 3}), chat->history[0]);
    EXPECT_EQ((Message{true, 5}), chat->history[1]);
}

TEST_F(ChatControllerTest, RepliesAreAnyOfTheKeyboardsEmojiAndOnlyThose) {
    // A fixed seed repeats the same draws, so finding every emoji among 120 replies does not
    // depend on luck from run to run.
    engine::Random::InitState(3);
    ChatController* chat = OpenChat();
    const int count = static_cast<int>(std::size(T::kEmoji));
    std::set<int> replies;
    for (int i = 0; i < 120; ++i) {
        Keyboard()->OnClickEmoji(0);
        // Just over the one-second wait, so a reply has landed before the next click.
        Seconds(1.05);
    }
    for (const Message& m : chat->history)
        if (!m.sent) replies.insert(m.id);
    EXPECT_EQ(static_cast<int>(replies.size()), count) << "every emoji comes back now and then";
    // The set is sorted, so its ends are the smallest and largest ids. With the size equal to
    // count, both bounds together mean exactly the ids 0 to count - 1.
    EXPECT_GE(*replies.begin(), 0);
    EXPECT_LT(*replies.rbegin(), count);
}

TEST_F(ChatControllerTest, ASentEmojiCutsTheSoundBeforeItAndAReceivedOnePlaysNone) {
    ChatController* chat = OpenChat();
    EmojiPanel* keys = Keyboard();
    keys->OnClickEmoji(1);
    EXPECT_EQ(keys->audioSource->Clip(), chat->Find(1)->clip);
    EXPECT_TRUE(keys->audioSource->IsPlaying());
    keys->OnClickEmoji(2);
    EXPECT_EQ(keys->audioSource->Clip(), chat->Find(2)->clip);
    Seconds(3);
    EXPECT_FALSE(keys->audioSource->IsPlaying()) << "the replies are quiet";
}

// An emoji without a picture or a sound, or with an id already taken, never reaches the keyboard.
TEST_F(ChatControllerTest, EmojiThePhoneCouldNotShowOrPlayAreLeftOut) {
    const auto sprite = engine::ArtKit::Current().Emoji("\xF0\x9F\x98\x80", 32);
    const auto clip = engine::AudioClip::Tone("e", 500, 0.2);
    // In order: kept, no picture, no sound, id 0 again, kept. The survivors keep their own ids, so
    // the result is 0 and 4 rather than 0 and 1.
    const std::vector<EmojiData> emoji{
        {0, sprite, clip}, {1, nullptr, clip}, {2, sprite, nullptr}, {0, sprite, clip}, {4, sprite, clip}};
    std::vector<int> kept;
    for (const EmojiData& e : BabyPhoneData::CheckedEmoji(emoji)) kept.push_back(e.id);
    EXPECT_EQ(kept, (std::vector<int>{0, 4}));
}

TEST_F(ChatControllerTest, TheKeyboardScrollsByItselfOnceThenTheTutorialPointsAtAnEmoji) {
    ChatController* chat = OpenChat(true);
    auto* tutorial = BabyPhoneTutorialController::NewInstance.Get();
    // The list starts at its far end, 1, and the automatic scroll brings it back to 0.
    EXPECT_FLOAT_EQ(chat->EmojisScrollrect->HorizontalNormalizedPosition(), 1.0f);
    Seconds(T::kAutoScrollDelay + T::kAutoScrollSeconds + 0.1);
    EXPECT_TRUE(EmojiPanel::AutoScollingIsDone);
    EXPECT_NEAR(chat->EmojisScrollrect->HorizontalNormalizedPosition(), 0.0f, 1e-3);
    Seconds(0.5);
    ASSERT_TRUE(tutorial->IsTutorialOn()) << "switched on again after the scroll";
    engine::GameObject* pointed = tutorial->ActivityPointerObject.Get();
    ASSERT_NE(pointed, nullptr);
    EXPECT_EQ(pointed->GetTransform()->Parent(), chat->EmojiHolder.Get());
    const int count = chat->EmojiHolder->ChildCount();
    // With 12 buttons, for example, only the indexes 0 to 7 pass.
    EXPECT_LT(pointed->GetTransform()->GetSiblingIndex(), count - 4) << "away from the keyboard's end";
    const engine::Rect view = engine::RectTransform::Of(chat->EmojisScrollrect->GetGameObject())->WorldRect();
    const engine::Rect button = engine::RectTransform::Of(pointed)->WorldRect();
    EXPECT_TRUE(button.x >= view.x && button.XMax() <= view.XMax() + 0.5f) << "the hand points at a shown emoji";
    EXPECT_FALSE(Component<engine::Button>("HomeButton")->Interactable());
    // Tapping the pointed emoji sends it, and the home button stays locked until the reply to it
    // arrives.
    Tap(*pointed);
    Seconds(T::kReplySeconds + 0.1);
    EXPECT_TRUE(Component<engine::Button>("HomeButton")->Interactable()) << "the reply frees the home button";
}

}  // namespace
