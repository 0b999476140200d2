/*
 * Copies a template image for each star and runs one coroutine per copy to recolour and then
 * remove it. The count and the list of live stars change together, in ShowStar, at the end of Live
 * and in OnDisable.
 */
#include "learning_games/music_keys/StarAnimator.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "learning_games/music_keys/MusicTable.h"

void StarAnimator::ShowStar(engine::Vector3 position) {
    // A request beyond the limit is dropped, not queued.
    if (totalPSCount >= MAX_COUNT || !image) return;
    engine::GameObject* star = engine::Instantiate(image->GetGameObject(), image->GetTransform()->Parent());
    star->GetTransform()->SetPosition(position);
    star->GetTransform()->SetLocalScale({1, 1, 1});
    star->SetActive(true);
    starImages.emplace_back(star);
    ++totalPSCount;
    StartCoroutine(Live(star));
}

engine::Routine StarAnimator::Live(engine::Ref<engine::GameObject> star) {
    double lived = 0;
    // The star may be destroyed during a wait, so the ref is tested again before each recolouring.
    while (star && lived < MusicTable::kStarSeconds) {
        if (!colors.empty()) {
            // The star is a copy of the image's own object, so it has an Image to colour.
            auto* picture = star->GetComponent<engine::Image>();
            picture->SetColor(colors[std::size_t(engine::Random::Range(0, int(colors.size())))]);
        }
        co_await engine::Wait::Seconds(MusicTable::kStarColourSeconds);
        lived += MusicTable::kStarColourSeconds;
    }
    std::erase(starImages, star);
    if (star) engine::Object::Destroy(star.Get());
    --totalPSCount;
}

void StarAnimator::OnDisable() {
    for (const auto& star : starImages) {
        if (star) engine::Object::Destroy(star.Get());
    }
    starImages.clear();
    totalPSCount = 0;
}
