/*
 * Cycles the tutorial pictures from a coroutine. OnEnable registers for scene loads, picks a
 * random start, prepares a paused loader tween and then starts PageLoop, which changes the picture
 * and restarts the tween on every pass. When the main menu loads, the handler stops that loop and
 * disables the component.
 */
#include "ui/posters/Tutorial.h"

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Wait.h"
#include "engine/scene/SceneManager.h"
#include "engine/tween/Ease.h"
#include "engine/tween/TransformTweens.h"
#include "engine/ui/Image.h"
#include "engine/ui/UiTweens.h"

namespace {
constexpr const char* kMainMenuScene = "MainMenu";
}  // namespace

void Tutorial::OnEnable() {
    if (tutorialGO) tutorialGO->SetActive(true);
    if (auto* scenes = engine::SceneManager::Current()) {
        scenes->SceneLoaded().Add(
            sceneLoadedKey_,
            [this](engine::Scene scene, engine::LoadSceneMode) {
                if (scene.Name() != kMainMenuScene) return;
                StopCoroutine(pageLoop_);
                SetEnabled(false);
            },
            RegistryKey());
    }
    if (!bgImages.empty()) {
        const int count = static_cast<int>(bgImages.size());
        // ChangePage steps forward before it shows anything, so the first picture is the one after
        // this index. A single picture stays at 0.
        randomImageIndex = count > 1 ? engine::Random::Range(0, count - 1) : 0;
        if (fgImage) engine::UiTweens::Fade(fgImage.Get(), 1.0f, 0.1);
    }
    BuildLoader();
    // Started last: its first page change needs the loader and the random start.
    pageLoop_ = StartCoroutine(PageLoop());
}

void Tutorial::BuildLoader() {
    // The tween loops without end and is not killed automatically, so an earlier one has to be
    // removed before another is built.
    loaderSequence_.Kill();
    if (!Loader) return;
    loaderSequence_ = engine::TransformTweens::LocalMoveX(Loader->GetTransform(), moveValue, kLoaderSeconds);
    // Auto-kill is off to keep the handle usable for PageLoop's Restart, and Pause holds the
    // loader still until then.
    loaderSequence_.SetEase(engine::Ease::InOutQuad)
        .SetUpdate(engine::UpdateMode::Late)
        .SetDelay(DelayFactor)
        .SetLoopDelay(DelayFactor)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetAutoKill(false)
        .Pause();
}

engine::Routine Tutorial::PageLoop() {
    while (true) {
        ChangePage();
        if (slider) slider->SetActive(true);
        loaderSequence_.Restart();
        co_await engine::Wait::Seconds(kPageSeconds);
    }
}

void Tutorial::ChangePage() {
    if (OnPageChange) OnPageChange();
    // Without pictures a page change is only the callback.
    if (bgImages.empty()) return;
    // Wraps at the end: with three pictures, index 2 becomes (2 + 1) % 3 = 0.
    randomImageIndex = (randomImageIndex + 1) % static_cast<int>(bgImages.size());
    nextImage = randomImageIndex;
    if (auto* image = fgImage.Get()) {
        image->SetSprite(bgImages[static_cast<std::size_t>(nextImage)]);
        auto color = image->GetColor();
        // The new picture starts transparent so that the fade to 1 is visible. It lasts one
        // second, half of the page's time.
        color.a = 0.0f;
        image->SetColor(color);
        engine::UiTweens::Fade(image, 1.0f, 1.0);
    }
}

void Tutorial::OnDisable() {
    if (tutorialGO) tutorialGO->SetActive(false);
    // The handler captures this component, so it must not stay registered. The key removes this
    // component's registration.
    if (auto* scenes = engine::SceneManager::Current()) scenes->SceneLoaded().Remove(sceneLoadedKey_);
    loaderSequence_.Pause();
}

void Tutorial::OnSkipPressed() {
    if (tutorialGO) tutorialGO->SetActive(false);
}
