/*
 * Puts a panel with an AdsSpace on it through two frames for each case and checks whether it was
 * left alone, shortened and lifted, or moved to a set position. The package name and the edition
 * flag are shared by the whole program, so each case sets both before it builds its panel. The
 * outcomes are measured against the panel's first size and place, 300 high at y = 20.
 */
#include "main_menu/AdsSpace.h"

#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "foundation/constants/MerrowinGameConstants.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "foundation/state/LocalDataManager.h"
#include "tests/foundation/FoundationTest.h"

namespace {

using AdsSpaceTest = testsupport::FoundationTest;

TEST_F(AdsSpaceTest, OnlyTheMerrowinEditionWithAdsMakesRoomForTheBanner) {
    enum class Outcome { Untouched, Shrunk, Placed };
    struct Case {
        const char* name;
        const char* package;
        bool hopscape, moveObject, movedBefore;
        Outcome outcome;
    };
    // The record keeps an answer of "allowed" once given, so the case without ads comes first.
    const Case kCases[] = {
        {"no ads", "org.example.other", true, false, false, Outcome::Untouched},
        {"merrowin", MerrowinGameConstants::MERROWIN_BUNDLE_ID, true, false, false, Outcome::Shrunk},
        {"merrowin, placed", MerrowinGameConstants::MERROWIN_BUNDLE_ID, true, true, false, Outcome::Placed},
        {"moved already", MerrowinGameConstants::MERROWIN_BUNDLE_ID, true, false, true, Outcome::Untouched},
        {"mossy pip", MerrowinGameConstants::MOSSY_PIP_BUNDLE_ID, false, false, false, Outcome::Untouched},
    };
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        TheAllMotherOfInit::PackageName = c.package;
        LocalDataManager::Instance()->IsHopscape = c.hopscape;
        engine::GameObject* object = engine::RectTransform::CreateObject("Panel", nullptr);
        auto* rect = engine::RectTransform::Of(object);
        rect->SetSizeDelta({400, 300});
        object->GetTransform()->SetPosition({10, 20, 0});
        auto* space = object->AddComponent<AdsSpace>();
        // These are set after the component is added but before the first frame, so that they are
        // in place when it acts on them.
        space->MoveTop = 50;
        space->Moveobject = c.moveObject;
        space->MovePosition = {7, 8, 0};
        space->PanelIsMoved = c.movedBefore;
        Step(2);
        const engine::Vector2 size = rect->SizeDelta();
        const engine::Vector3 at = object->GetTransform()->Position();
        switch (c.outcome) {
            case Outcome::Untouched:
                EXPECT_EQ(size.y, 300);
                EXPECT_EQ(at.y, 20);
                break;
            case Outcome::Shrunk:
                EXPECT_EQ(size.x, 400);
                // The height goes from 300 to -120, so 420 comes off and the result is not held at
                // zero. The lift is 20 + 1 + 50 = 71.
                EXPECT_EQ(size.y, -120) << "the height takes Val off";
                EXPECT_EQ(at.x, 10);
                EXPECT_EQ(at.y, 71) << "lifted by 1 + MoveTop";
                EXPECT_TRUE(space->PanelIsMoved);
                break;
            case Outcome::Placed:
                EXPECT_EQ(size.y, 300);
                EXPECT_EQ(object->GetTransform()->LocalPosition().x, 7);
                EXPECT_EQ(object->GetTransform()->LocalPosition().y, 8);
                break;
        }
        // Removed at once, so this panel's component does not run during the next case's frames
        // under that case's package name.
        engine::Object::DestroyImmediate(object);
    }
}

}  // namespace
