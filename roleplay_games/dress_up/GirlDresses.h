#pragma once

#include <string>
#include <vector>

#include "engine/animation/FigureSkin.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace engine {
class SkeletalFigure;
}

// Dresses a skeletal figure from named skins: the base with one face, hairstyle, hairband, bag, pair of
// sunglasses and footwear, each chosen by the Next and Previous buttons of its list.
class GirlDresses : public engine::Component {
public:
    static constexpr const char* kCharacterSkin = "character-base";
    static constexpr const char* kCombinedSkin = "character-combined";
    static constexpr const char* kRepackedSkin = "Repacked skin";

    // Set in the scene.
    std::string baseSkin = "skin-base";
    std::vector<std::string> faceSkins{"CheerFace", "ExcitedFace", "HappyFace", "UnsureFace"};
    std::vector<std::string> hairstylesSkins{"HairStyle1", "HairStyle2", "HairStyle3"};
    std::vector<std::string> hairbandSkins{"Hairband1", "Hairband2", "Hairband3"};
    std::vector<std::string> bagSkins{"BagBlue", "BagPurple", "BagRed"};
    std::vector<std::string> sunglassSkins{"sunglass1", "sunglass2", "sunglass3"};
    std::vector<std::string> footwareSkins{"Footware1", "Footware2"};

    int activeFaceIndex = 0;
    int activeHairstyleIndex = 0;
    int activeHairbandIndex = 0;
    int activeBagIndex = 0;
    int activeSunglassIndex = 0;
    int activeFootwareIndex = 0;

    // Found on its own object when it wakes.
    engine::Ref<engine::SkeletalFigure> skeletonAnimation;
    engine::FigureSkin characterSkin;

    // The base and every active choice, in that order, kept in characterSkin.
    void UpdateCharacterSkin();
    // characterSkin on the figure, the parts back in their setup pose.
    void UpdateCombinedSkin();

    void NextFaceSkin();
    void PrevFaceSkin();
    void NextHairstyleSkin();
    void PrevHairstyleSkin();
    void NextHairbandSkin();
    void PrevHairbandSkin();
    void NextBagSkin();
    void PrevBagSkin();
    void NextSunglassSkin();
    void PrevSunglassSkin();
    void NextFootwareSkin();
    void PrevFootwareSkin();

    // Our figure draws each part's art-kit sprite as it is: there is no atlas to pack, so the current skin is
    // only set again under the repacked name and the parts posed.
    void OptimizeSkin();

    // (index + step) round a list of `count`; 0 for an empty list.
    static int Step(int index, int step, std::size_t count);

protected:
    void Awake() override;
    void Start() override;

private:
    void Move(int& index, int step, const std::vector<std::string>& list);
};
