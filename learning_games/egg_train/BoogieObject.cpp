#include "learning_games/egg_train/BoogieObject.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "learning_games/egg_train/EggTrainManager.h"

void BoogieObject::SetColor(engine::Color color, std::shared_ptr<const engine::AudioClip> name) {
    if (frontPart) frontPart->SetColor(color);
    if (topPart) topPart->SetColor(color);
    currentColor = color;
    clip = std::move(name);
    // The drop point is named by the colour, so a script or a test can aim at it.
    if (clip && eggDropTransform) eggDropTransform->GetGameObject()->SetName(clip->Name() + kDropSuffix);
}

void BoogieObject::OnClicked() {
    EggTrainManager* manager = EggTrainManager::instance.Get();
    if (manager && manager->audioSource && clip) manager->audioSource->PlayOneShot(clip);
}
