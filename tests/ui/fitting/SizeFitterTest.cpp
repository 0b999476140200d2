/*
 * Checks a fitter that sizes its rectangle to the box around its children. The box also takes in
 * the object's own local position, which can stretch it beyond the children. Tests build the
 * hierarchy first and then call CheckForChanges directly, so no frame has to pass before the size
 * is read.
 */
#include "ui/fitting/SizeFitter.h"

#include <gtest/gtest.h>

#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"

namespace {

class SizeFitterTest : public testsupport::WorldTest {};

TEST_F(SizeFitterTest, TheSizeIsTheBoxAroundTheOwnPositionAndTheChildren) {
    struct Child {
        engine::Vector2 position, size;
    };
    struct Case {
        const char* name;
        engine::Vector2 own;
        std::vector<Child> children;
        engine::Vector2 size;
    };
    // With two children the first spans x -100 to 0 and y -20 to 20, the second x 75 to 125 and y
    // 0 to 60. The box is therefore 225 by 80. In the last row the child spans x -100 to 0, and
    // the own x of 300 stretches the width to 400.
    const Case cases[] = {
        {"no children", {0, 0}, {}, {0, 0}},
        {"no children away from the parent's origin", {40, -30}, {}, {0, 0}},
        {"one centred child", {0, 0}, {{{0, 0}, {100, 40}}}, {100, 40}},
        {"two children", {0, 0}, {{{-50, 0}, {100, 40}}, {{100, 30}, {50, 60}}}, {225, 80}},
        // The own position counts in the box although the children are placed relative to it.
        {"children beside the own position", {300, 0}, {{{-50, 0}, {100, 40}}}, {400, 40}},
    };
    for (const auto& c : cases) {
        engine::GameObject* object = engine::RectTransform::CreateObject(c.name);
        object->GetTransform()->SetLocalPosition(c.own);
        for (const auto& child : c.children) {
            auto* rect =
                engine::RectTransform::Of(engine::RectTransform::CreateObject("Child", object->GetTransform()));
            rect->SetSizeDelta(child.size);
            rect->SetLocalPosition(child.position);
        }
        object->AddComponent<SizeFitter>()->CheckForChanges();
        const engine::Vector2 size = engine::RectTransform::Of(object)->Size();
        EXPECT_FLOAT_EQ(size.x, c.size.x) << c.name;
        EXPECT_FLOAT_EQ(size.y, c.size.y) << c.name;
    }
}

TEST_F(SizeFitterTest, ChildrenWithoutARectangleAddNothing) {
    engine::GameObject* object = engine::RectTransform::CreateObject("Holder");
    // If this child counted, its place at (500, 500) would stretch the box to about 500 each way
    // instead of 10 by 20.
    engine::GameObject::Create("Plain", object->GetTransform())->GetTransform()->SetLocalPosition({500, 500});
    auto* rect = engine::RectTransform::Of(engine::RectTransform::CreateObject("Child", object->GetTransform()));
    rect->SetSizeDelta({10, 20});
    object->AddComponent<SizeFitter>()->CheckForChanges();
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(object)->Size().x, 10);
    EXPECT_FLOAT_EQ(engine::RectTransform::Of(object)->Size().y, 20);
}

}  // namespace
