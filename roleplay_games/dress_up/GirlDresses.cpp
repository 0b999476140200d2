/*
 * Builds the figure's outfit in two stages: the base skin and one entry per list are looked up by
 * name and combined into characterSkin, which is then put on the figure under a second name. Awake
 * must find the figure before Start dresses it for the first time. The button handlers share Move,
 * which changes one index and reruns both stages, so the whole outfit is rebuilt rather than one
 * part swapped.
 */
#include "roleplay_games/dress_up/GirlDresses.h"

#include "engine/animation/SkeletalFigure.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"

namespace {

// The active entry of a list, or empty when the list is.
const std::string* Active(const std::vector<std::string>& list, int index) {
    // The index fields are public, so a value outside the list is possible; the negative test must
    // come before the cast, which would turn -1 into a huge unsigned number.
    if (list.empty() || index < 0 || static_cast<std::size_t>(index) >= list.size()) return nullptr;
    return &list[static_cast<std::size_t>(index)];
}

}  // namespace

void GirlDresses::Awake() { skeletonAnimation = GetGameObject()->GetComponent<engine::SkeletalFigure>(); }

void GirlDresses::Start() {
    UpdateCharacterSkin();
    UpdateCombinedSkin();
}

int GirlDresses::Step(int index, int step, std::size_t count) {
    if (count == 0) return 0;
    const int n = static_cast<int>(count);
    // The remainder of a negative sum is negative in C++, so n is added and the remainder taken
    // again: stepping back from 0 in a list of 4 gives -1, then 3, and stepping on from 3 gives 0.
    return ((index + step) % n + n) % n;
}

void GirlDresses::UpdateCharacterSkin() {
    engine::SkeletalFigure* figure = skeletonAnimation.Get();
    if (!figure) {
        engine::Log::Warning("GirlDresses: no skeletal figure to dress");
        return;
    }
    std::vector<const engine::FigureSkin*> parts;
    const std::string* chosen[] = {&baseSkin,
                                   Active(faceSkins, activeFaceIndex),
                                   Active(hairstylesSkins, activeHairstyleIndex),
                                   Active(hairbandSkins, activeHairbandIndex),
                                   Active(bagSkins, activeBagIndex),
                                   Active(sunglassSkins, activeSunglassIndex),
                                   Active(footwareSkins, activeFootwareIndex)};
    for (const std::string* name : chosen) {
        // A null entry means the list has no active choice, which is left out quietly; only a name
        // the figure does not know is logged.
        if (!name) continue;
        if (const engine::FigureSkin* skin = figure->FindSkin(*name)) {
            parts.push_back(skin);
        } else {
            engine::Log::Warning("GirlDresses: the figure has no skin " + *name);
        }
    }
    characterSkin = engine::FigureSkin::Combine(kCharacterSkin, parts);
}

void GirlDresses::UpdateCombinedSkin() {
    engine::SkeletalFigure* figure = skeletonAnimation.Get();
    if (!figure) return;
    figure->SetSkin(engine::FigureSkin::Combine(kCombinedSkin, {&characterSkin}));
    figure->SetToSetupPose();
}

void GirlDresses::Move(int& index, int step, const std::vector<std::string>& list) {
    index = Step(index, step, list.size());
    UpdateCharacterSkin();
    UpdateCombinedSkin();
}

void GirlDresses::NextFaceSkin() {
    Move(activeFaceIndex, 1, faceSkins);
    if (const std::string* face = Active(faceSkins, activeFaceIndex)) {
        engine::Log::Info("faceSkins[activeFaceIndex]).name  :: " + *face);
    }
    engine::Log::Info("activeFaceIndex  :: " + std::to_string(activeFaceIndex));
}
void GirlDresses::PrevFaceSkin() { Move(activeFaceIndex, -1, faceSkins); }
void GirlDresses::NextHairstyleSkin() { Move(activeHairstyleIndex, 1, hairstylesSkins); }
void GirlDresses::PrevHairstyleSkin() { Move(activeHairstyleIndex, -1, hairstylesSkins); }
void GirlDresses::NextHairbandSkin() { Move(activeHairbandIndex, 1, hairbandSkins); }
void GirlDresses::PrevHairbandSkin() { Move(activeHairbandIndex, -1, hairbandSkins); }
void GirlDresses::NextBagSkin() { Move(activeBagIndex, 1, bagSkins); }
void GirlDresses::PrevBagSkin() { Move(activeBagIndex, -1, bagSkins); }
void GirlDresses::NextSunglassSkin() { Move(activeSunglassIndex, 1, sunglassSkins); }
void GirlDresses::PrevSunglassSkin() { Move(activeSunglassIndex, -1, sunglassSkins); }
void GirlDresses::NextFootwareSkin() { Move(activeFootwareIndex, 1, footwareSkins); }
void GirlDresses::PrevFootwareSkin() { Move(activeFootwareIndex, -1, footwareSkins); }

void GirlDresses::OptimizeSkin() {
    engine::SkeletalFigure* figure = skeletonAnimation.Get();
    if (!figure) return;
    engine::FigureSkin repacked(kRepackedSkin);
    // characterSkin is not touched here, so the next step through a list puts a freshly combined
    // skin back in place of this one.
    repacked.AddSkin(figure->Skin());
    figure->SetSkin(std::move(repacked));
    figure->SetToSetupPose();
}
