#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RunReset.h"
#include "roleplay_games/baby_phone/BabyPhoneData.h"

namespace engine {
class AudioSource;
class Button;
class ScrollRect;
class Transform;
}  // namespace engine

// The chat's emoji keyboard: a row of emoji buttons that scrolls by itself once, right to left, to show
// that it scrolls; a tap sends the emoji and plays its sound.
class EmojiPanel : public engine::Component {
public:
    // Becomes true when a keyboard's first auto-scroll ends, for the rest of the run.
    static inline bool AutoScollingIsDone = false;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(AutoScollingIsDone);

    engine::Ref<engine::Transform> content;
    std::function<engine::Button*(engine::Transform* content, const EmojiData& emoji)> makeButton;
    engine::Ref<engine::ScrollRect> scrollRect;
    engine::Ref<engine::AudioSource> audioSource;

    void OnClickEmoji(int index);
    void PLayAudio(int id);
    void AutoScroll();

protected:
    void Start() override;

private:
    engine::Routine Scroll();
};
