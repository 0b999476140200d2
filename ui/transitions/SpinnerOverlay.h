#pragma once

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/tween/EulerTween.h"
#include "engine/tween/SequenceHandle.h"
#include "engine/tween/TransformTweens.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/dialogs/OverlaySingleton.h"

// Base of the two counted loading overlays (UILoader, SplashLoader): a stepwise spinner and an optional
// text over a panel that fades in. Start and stop requests nest: the overlay stays until every start has
// been matched by a stop, or a stop is forced.
template <class T>
class SpinnerOverlay : public OverlaySingleton<T> {
public:
    static constexpr const char* kContainerName = "LoaderContainer";

    int CriticalLayerSortingOrder = 1000;
    bool isLoaderOn = false;
    // Open start requests.
    int _LoaderTriggerCount = 0;
    float AngleIncreaseFactor = -45.0f;
    float DelayFactor = 0.1f;
    // Set in the template.
    engine::Ref<engine::Image> Loader;
    engine::Ref<engine::Text> LoaderText;

    virtual void StopLoader(bool force) {
        if (_LoaderTriggerCount <= 0) {
            _LoaderTriggerCount = 0;
            HideLoader();
            return;
        }
        const bool last = _LoaderTriggerCount == 1;
        --_LoaderTriggerCount;
        if (last || force) HideLoader();
    }

    virtual void StartLoader() {
        ++_LoaderTriggerCount;
        ShowText(false);
        if (isLoaderOn) return;
        if (engine::Canvas* canvas = this->GetCanvas()) canvas->SetSortingOrder(CriticalLayerSortingOrder);
        isLoaderOn = true;
        this->ActivatePanel(false);
        spinner_.Restart();
    }

    virtual void SetText(const std::string& text) {
        ShowText(true);
        if (engine::Text* label = LoaderText.Get()) label->SetText(text);
    }

    // The spinner's sequence (empty without a Loader image).
    const engine::SequenceHandle& Spinner() const { return spinner_; }

protected:
    // Its own canvas: the two loaders share their container, so the panel's root lookup could find the
    // other one's.
    void UseOwnCanvas() {
        if (auto* own = this->GetGameObject()->template GetComponentInChildren<engine::Canvas>(true))
            this->SetCanvas(own);
    }

    // A turn by -AngleIncreaseFactor degrees in no time, each loop after DelayFactor seconds and adding to
    // the last: a stepwise spin in the fixed step, built paused.
    void BuildSpinner(bool independentOfTimeScale) {
        spinner_.Kill();
        engine::Image* image = Loader.Get();
        if (!image) return;
        auto turn = engine::TransformTweens::LocalRotate(image->GetTransform(), {0.0f, 0.0f, -AngleIncreaseFactor}, 0.0,
                                                         engine::RotationMode::AsGiven);
        turn.SetRelative(true);
        spinner_ = engine::TweenManager::Current().CreateSequence();
        spinner_.Append(turn);
        spinner_.SetLoopDelay(DelayFactor);
        spinner_.SetLoops(engine::Tween::kInfiniteLoops, engine::LoopType::Incremental);
        spinner_.SetUpdate(engine::UpdateMode::Fixed, independentOfTimeScale);
        spinner_.SetAutoKill(false);
        spinner_.Pause();
    }

    void ShowText(bool shown) {
        if (engine::Text* label = LoaderText.Get()) label->GetGameObject()->SetActive(shown);
    }

    void OnDestroy() override {
        spinner_.Kill();
        OverlaySingleton<T>::OnDestroy();
    }

    void OnApplicationQuit() override {
        OverlaySingleton<T>::OnApplicationQuit();
        // A later world in the same process starts with no loader of its own.
        OverlaySingleton<T>::IsSpawnedAlready = false;
    }

private:
    void HideLoader() {
        isLoaderOn = false;
        spinner_.Pause();
        this->DeactivatePanel(false);
        ShowText(false);
    }

    engine::SequenceHandle spinner_;
};
