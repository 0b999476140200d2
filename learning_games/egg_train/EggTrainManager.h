#pragma once

#include <array>
#include <random>
#include <span>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"
#include "learning_games/egg_train/ColorObject.h"
#include "learning_games/egg_train/ColorsTable.h"
#include "learning_games/shell/LearningRound.h"

namespace engine {
class AudioSource;
class GameObject;
class Transform;
}  // namespace engine

class AudioController;
class BoogieObject;
class CanvasHelper;
class EggObject;
class VehicleMoveManager;

// Egg-train colours: three wagons in three colours roll in, three eggs pop up saying their colours and
// the child drags each into the wagon of its colour. Three stages fill the wagons' three slots; then
// praise, stars, the train leaves, and after an interstitial a new game brings three new colours.
class EggTrainManager : public engine::Component {
public:
    static constexpr int TOTAL_EGGS = ColorsTable::TOTAL_EGGS;
    static constexpr int TOTAL_STAGES = ColorsTable::TOTAL_STAGES;
    static constexpr const char* kPopTag = "pop";
    static constexpr const char* kBlastTag = "blast_small";

    static inline engine::Ref<EggTrainManager> instance;

    std::vector<ColorObject> totalColors;
    std::vector<engine::Ref<BoogieObject>> boogieObjects;
    engine::Ref<EggObject> eggObjectPrefab;
    std::vector<engine::Ref<engine::Transform>> eggObjectPanel;
    engine::Ref<VehicleMoveManager> vehicleMoveManager;
    engine::Ref<CanvasHelper> helper;
    int CURRENT_STAGE = 0;
    engine::Ref<engine::AudioSource> audioSource;
    std::vector<ColorObject> currentColors;
    std::array<engine::Ref<EggObject>, TOTAL_EGGS> currentEggObjects;
    std::vector<engine::Ref<EggObject>> totalEggObjects;
    bool hasShownBefore = false;
    engine::Ref<AudioController> audioController;
    engine::Ref<engine::GameObject> nextButton;
    std::mt19937 random;
    std::vector<ColorObject> randomizedColors;

    EggTrainManager();

    void NewGame();
    void OnEggReachedBoogie();
    void OnClickNextGame();
    void WinSequence();
    void RandomizeObjects();
    void ResizeAllEggObjects();
    void PickItem(EggObject* egg);
    void ShowHelper();
    void HideHelper();
    template <class T>
    void Randomize(std::span<T> items);

    // A tagged sound of the scene.
    void Trigger(const std::string& tag);
    // A one-shot effect of the scene's emitter at a canvas point.
    void EmitEffect(const char* tag, engine::Vector3 at);
    // Whether a win step is still to come (the stars, the interstitial).
    bool WinPending() const;
    // The spoken name of palette colour `index` replaces its stand-in everywhere it is used.
    void SetColourVoice(std::size_t index, std::shared_ptr<const engine::AudioClip> voice);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void DrawColours();
    void CreateEggs();
    void ColourEggs();
    void PairEggs();
    engine::Routine PopUpSequence();
    void DestroyEggs();
    void FetchVoices();

    LearningRound round_;
};

#include "learning_games/shell/Randomize.h"

template <class T>
void EggTrainManager::Randomize(std::span<T> items) {
    ::Randomize(items, random);
}
