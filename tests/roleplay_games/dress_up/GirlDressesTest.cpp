// The skin mixer on a small skeletal figure: a body, a face and a bag, each skin drawing its own shape.
#include "roleplay_games/dress_up/GirlDresses.h"

#include <gtest/gtest.h>

#include <string>

#include "WorldTest.h"
#include "engine/animation/SkeletalFigure.h"
#include "engine/art/ArtKit.h"
#include "engine/art/ShapeStyle.h"
#include "engine/core/GameObject.h"
#include "engine/render/SpriteRenderer.h"

namespace {

using engine::FigureSkin;
using engine::GameObject;
using engine::SpriteRenderer;

// The base skin fills both parts while the others added in SetUp fill one, so the sprite a
// renderer shows tells which skin supplied it.
class GirlDressesTest : public testsupport::WorldTest {
protected:
    void SetUp() override {
        GameObject* girl = GameObject::Create("Girl");
        // The girl stays inactive until the parts, the skins and GirlDresses are all in place, so
        // activation finds a complete figure.
        girl->SetActive(false);
        face = GameObject::Create("Face", girl->GetTransform())->AddComponent<SpriteRenderer>();
        bag = GameObject::Create("Bag", girl->GetTransform())->AddComponent<SpriteRenderer>();
        figure = girl->AddComponent<engine::SkeletalFigure>();
        figure->AddSkin(FigureSkin("skin-base").Set("Face", Sprite("plain")).Set("Bag", Sprite("nobag")));
        for (const char* name : {"CheerFace", "ExcitedFace", "HappyFace", "UnsureFace"}) {
            figure->AddSkin(FigureSkin(name).Set("Face", Sprite(name)));
        }
        for (const char* name : {"BagBlue", "BagPurple", "BagRed"}) {
            figure->AddSkin(FigureSkin(name).Set("Bag", Sprite(name)));
        }
        dresses = girl->AddComponent<GirlDresses>();
        girl->SetActive(true);
        Step();
    }
    engine::SpritePtr Sprite(const std::string& name) {
        engine::ShapeStyle style;
        style.width = style.height = 16;
        // Red comes from the name's length: "BagRed" has 6 letters and gets 6/7, "BagBlue" has 7
        // and gets 0. Names of equal length share a colour, as CheerFace and HappyFace do, which
        // is why the tests compare sprite names.
        style.fill = {static_cast<float>(name.size() % 7) / 7.0f, 0.5f, 0.5f, 1};
        return world.Service<engine::ArtKit>().Shape(style, "GirlDressesTest/" + name);
    }
    std::string Shown(const SpriteRenderer* part) const {
        return part->GetSprite() ? part->GetSprite()->Name() : "(none)";
    }

    engine::SkeletalFigure* figure = nullptr;
    GirlDresses* dresses = nullptr;
    SpriteRenderer* face = nullptr;
    SpriteRenderer* bag = nullptr;
};

TEST_F(GirlDressesTest, AtStartTheBaseWearsTheFirstOfEveryListAndTheFigureTheCombinedSkin) {
    EXPECT_EQ(figure->Skin().Name(), GirlDresses::kCombinedSkin);
    EXPECT_EQ(dresses->characterSkin.Name(), GirlDresses::kCharacterSkin);
    EXPECT_EQ(Shown(face), "GirlDressesTest/CheerFace") << "the face skin over the base's";
    EXPECT_EQ(Shown(bag), "GirlDressesTest/BagBlue");
}

TEST_F(GirlDressesTest, NextAndPreviousGoRoundTheirListAndDressTheFigureAtOnce) {
    // Going back from index 0 wraps to 3, the last of four faces. The two steps forward then pass
    // 0 and stop at 1.
    dresses->PrevFaceSkin();
    EXPECT_EQ(dresses->activeFaceIndex, 3);
    EXPECT_EQ(Shown(face), "GirlDressesTest/UnsureFace");
    dresses->NextFaceSkin();
    dresses->NextFaceSkin();
    EXPECT_EQ(dresses->activeFaceIndex, 1);
    EXPECT_EQ(Shown(face), "GirlDressesTest/ExcitedFace");
    // Three steps through three bags go 1, 2, 0. The step back after them wraps to 2, BagRed.
    for (int i = 0; i < 3; ++i) dresses->NextBagSkin();
    EXPECT_EQ(dresses->activeBagIndex, 0);
    dresses->PrevBagSkin();
    EXPECT_EQ(Shown(bag), "GirlDressesTest/BagRed");
    EXPECT_EQ(Shown(face), "GirlDressesTest/ExcitedFace") << "another list keeps its choice";
}

TEST_F(GirlDressesTest, AnEmptyListOrAMissingSkinLeavesTheRestDressed) {
    // With nothing to choose from, stepping either way leaves the index at 0, and the bag part
    // falls back to the base skin.
    dresses->bagSkins.clear();
    dresses->NextBagSkin();
    dresses->PrevBagSkin();
    EXPECT_EQ(dresses->activeBagIndex, 0);
    EXPECT_EQ(Shown(bag), "GirlDressesTest/nobag") << "no bag to wear: the base's";
    dresses->hairstylesSkins = {"NoSuchHair"};
    dresses->NextHairstyleSkin();
    EXPECT_EQ(Shown(face), "GirlDressesTest/CheerFace");
    // The arguments are index, step and list size. Size 0 gives 0 whatever the old index 5 was; 0
    // - 1 in a list of two wraps to 1.
    EXPECT_EQ(GirlDresses::Step(5, 1, 0), 0);
    EXPECT_EQ(GirlDresses::Step(0, -1, 2), 1);
}

TEST_F(GirlDressesTest, OptimizingKeepsTheLookUnderTheRepackedName) {
    // The purple bag is not the starting one, so the check below shows that the choice survived
    // the repacking.
    dresses->NextBagSkin();
    dresses->OptimizeSkin();
    EXPECT_EQ(figure->Skin().Name(), GirlDresses::kRepackedSkin);
    Step();
    EXPECT_EQ(Shown(bag), "GirlDressesTest/BagPurple");
    EXPECT_EQ(Shown(face), "GirlDressesTest/CheerFace");
}

}  // namespace
