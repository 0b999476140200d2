/*
 * Moves a scroll content sideways and checks how far two background layers follow, given their own
 * speeds and a shared one.
 */
#include "main_menu/scenery/ParallexControllerByScroll.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

class ParallexControllerByScrollTest : public testsupport::WorldTest {};

TEST_F(ParallexControllerByScrollTest, EachLayerMovesByItsShareOfTheContentsTravel) {
    engine::GameObject* content = engine::RectTransform::CreateObject("Content");
    content->GetTransform()->SetPosition({300, 0, 0});
    auto* parallax = engine::GameObject::Create("Parallax")->AddComponent<ParallexControllerByScroll>();
    parallax->ScrollContentTransform = engine::RectTransform::Of(content);
    for (float x : {10.0f, 20.0f}) {
        engine::GameObject* layer = engine::RectTransform::CreateObject("Layer");
        engine::RectTransform::Of(layer)->SetAnchoredPosition({x, 5});
        parallax->backgrounds.push_back(layer);
    }
    parallax->SpeedForEachBgs = {2.0f, 0.5f};
    parallax->parallexSpeed = 1.0f;
    // This frame lets the controller take 300 as the starting position; without it the later move
    // to 200 could not be measured as -100.
    Step();
    content->GetTransform()->SetPosition({200, 0, 0});  // 100 units to the left
    Step();
    EXPECT_FLOAT_EQ(parallax->distance, -100.0f);
    ASSERT_EQ(parallax->Offsets.size(), 2u);
    // The offsets stand four to one, as the speeds 2.0 and 0.5 do. An offset is subtracted from
    // the layer's starting x, so 10 - 50 gives -40, while y keeps its 5.
    EXPECT_FLOAT_EQ(parallax->Offsets[0].x, 50.0f);
    EXPECT_FLOAT_EQ(parallax->Offsets[1].x, 12.5f);
    EXPECT_EQ(engine::RectTransform::Of(parallax->backgrounds[0].Get())->AnchoredPosition(), (engine::Vector2{-40, 5}));
}

}  // namespace
