#pragma once

#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "roleplay_games/baby_phone/BabyPhoneData.h"

namespace engine {
class GameObject;
class ScrollRect;
class Transform;
}  // namespace engine

// The pretend messenger: a sent emoji shows on the right, and a second later a random one comes back on
// the left.
class ChatController : public engine::Component {
public:
    static inline engine::Ref<ChatController> Instance;

    std::vector<EmojiData> emojiListData;
    // The history's content, and what makes one message under it (sent on the right).
    engine::Ref<engine::Transform> chatContent;
    std::function<engine::GameObject*(engine::Transform* content, bool sent, const EmojiData& emoji)> makeMessage;
    engine::Ref<engine::ScrollRect> chatScroll;
    engine::Ref<engine::Transform> EmojiHolder;
    engine::Ref<engine::ScrollRect> EmojisScrollrect;

    struct Message {
        bool sent;
        int id;
        bool operator==(const Message&) const = default;
    };
    // What the history shows, oldest first.
    std::vector<Message> history;

    void SendChat(int index);
    void ReceiveChat(int index);
    void ChangeEmojiButtonState(bool flag);
    const EmojiData* Find(int id) const;

protected:
    void Awake() override;
    void OnDestroy() override;

private:
    engine::Routine Reply();
    void Add(bool sent, int id);
};
