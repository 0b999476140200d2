/*
 * Checks that LedgerCardsSpriteManager maps each suit to the sprite set in its field, and that it
 * builds this map once, when its object first becomes active. Both tests therefore add the
 * component to an inactive object, fill the fields, and only then activate it.
 */
#include "ui/cards/LedgerCardsSpriteManager.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/render/Texture.h"

namespace {

using Kestrelwood::Common::LedgerCardsSpriteManager;
using Kestrelwood::Constants::CardSuit;

class LedgerCardsSpriteManagerTest : public testsupport::WorldTest {
public:
    static engine::SpritePtr MakeSprite(const char* name) {
        return engine::Sprite::Create(engine::Texture::Create(4, 4, name), {0.5f, 0.5f}, 100.0f, name);
    }
};

TEST_F(LedgerCardsSpriteManagerTest, GivesEachSuitItsSpriteAndNoneForNoSuit) {
    engine::GameObject* object = engine::GameObject::Create("Suits");
    // Must come before AddComponent: on an active object the component would wake with empty
    // fields and map no sprites.
    object->SetActive(false);
    auto* manager = object->AddComponent<LedgerCardsSpriteManager>();
    manager->spadeSuitSprite = MakeSprite("spade");
    manager->heartSuitSprite = MakeSprite("heart");
    manager->clubsSuitSprite = MakeSprite("club");
    manager->diamondSuitSprite = MakeSprite("diamond");
    object->SetActive(true);

    struct Case {
        CardSuit suit;
        engine::SpritePtr expected;
    };
    // NONE and 9, a value outside the named suits, must both give a null sprite rather than fail.
    const Case cases[] = {
        {CardSuit::SPADE, manager->spadeSuitSprite},
        {CardSuit::HEART, manager->heartSuitSprite},
        {CardSuit::CLUB, manager->clubsSuitSprite},
        {CardSuit::DIAMOND, manager->diamondSuitSprite},
        {CardSuit::NONE, nullptr},
        {static_cast<CardSuit>(9), nullptr},
    };
    for (const Case& c : cases) EXPECT_EQ(manager->GetSuitSprite(c.suit), c.expected) << static_cast<int>(c.suit);
}

TEST_F(LedgerCardsSpriteManagerTest, TakesTheSpritesAsPlacedWhenItWakesAndMissingOnesGiveNone) {
    engine::GameObject* object = engine::GameObject::Create("Suits");
    object->SetActive(false);
    auto* manager = object->AddComponent<LedgerCardsSpriteManager>();
    manager->heartSuitSprite = MakeSprite("heart");
    object->SetActive(true);
    // Keeps the sprite that was in place on waking, since the field is about to be overwritten and
    // the lookup must still return this one.
    const engine::SpritePtr mapped = manager->heartSuitSprite;

    // The map is made once, on waking: later changes to the fields do not reach it.
    manager->heartSuitSprite = MakeSprite("other heart");
    manager->spadeSuitSprite = MakeSprite("late spade");
    // HEART keeps its old sprite, SPADE was filled too late to be mapped, and CLUB was never
    // filled, so the last two give null.
    EXPECT_EQ(manager->GetSuitSprite(CardSuit::HEART), mapped);
    EXPECT_EQ(manager->GetSuitSprite(CardSuit::SPADE), nullptr);
    EXPECT_EQ(manager->GetSuitSprite(CardSuit::CLUB), nullptr);
}

}  // namespace
