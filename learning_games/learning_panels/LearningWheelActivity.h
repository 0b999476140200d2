#pragma once

#include <string>
#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/render/Sprite.h"
#include "learning_games/learning_panels/ELearningWheelActivities.h"
#include "ui/panels/UIPanel.h"

namespace engine {
class Button;
class GameObject;
}  // namespace engine

class RollerCoasterController;

// One learning panel: its items become buttons; a tap bursts particles at the finger, counts one attempt
// and one success, and (unless the item is still shaking from the last tap) flashes its outline, shakes
// it, blinks its eyelids and asks the hosting wheel, through OnPlayItemSound, for the voice of its name.
class LearningWheelActivity : public UIPanel {
public:
    static constexpr const char* kWobbleId = "IsWobbling";
    static constexpr double kShakeSeconds = 1.0;
    static constexpr float kShakeStrength = 0.1f;
    static constexpr int kShakeVibrato = 10;
    static constexpr double kShakeRandomness = 90.0;
    static constexpr double kOutlineFadeSeconds = 1.0;
    // The child image that is an item's outline effect.
    static constexpr const char* kOutlineName = "Outline";

    ELearningWheelActivities ActivityName = ELearningWheelActivities::Alphabets;
    engine::SpritePtr Thumbnail;
    engine::Ref<engine::GameObject> ActivityContainer;
    int spawnIndex = 0;
    std::vector<engine::Ref<engine::GameObject>> activityItems;
    // Read only by the Sounds panel.
    engine::Ref<RollerCoasterController> rollerCoasterController;
    // A decoration the learning wheel places inside this panel's cabin.
    std::function<engine::GameObject*(engine::Transform* parent)> LearningPrefab;

    // The name of a tapped item, for the wheel that hosts the panel.
    static inline engine::Event<const std::string&> OnPlayItemSound;
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(OnPlayItemSound);

    virtual void InitializeActivity();
    void InitActivityData(engine::GameObject* item, engine::Button* button);
    // The whole tap of one item, as its button runs it.
    void OnItemTapped(engine::GameObject* item, engine::Button* button);

    // The wobble tween's id of an object.
    static std::string WobbleId(const engine::GameObject& object);

protected:
    void Start() override;
    // The parent of the items: the container, else the panel itself.
    engine::GameObject* ItemParent() const;

private:
    bool initialized_ = false;
};
