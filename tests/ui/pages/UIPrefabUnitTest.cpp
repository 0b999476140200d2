/*
 * Checks that SetData fills mData before it calls UpdateUI; the card copies mData there, so the
 * opposite order would leave its text empty.
 */
#include "ui/pages/UIPrefabUnit.h"

#include <gtest/gtest.h>

#include <string>

#include "WorldTest.h"
#include "engine/core/GameObject.h"

namespace {

struct NameCard : UIPrefabUnit<std::string> {
    std::string shown;
    void UpdateUI() override { shown = mData; }
};

TEST(UIPrefabUnitTest, SetDataStoresTheRecordBeforeThePanelShowsIt) {
    engine::World world;
    auto* card = engine::GameObject::Create("card")->AddComponent<NameCard>();
    card->SetData("Pip");
    EXPECT_EQ(card->mData, "Pip");
    EXPECT_EQ(card->shown, "Pip");
}

}  // namespace
