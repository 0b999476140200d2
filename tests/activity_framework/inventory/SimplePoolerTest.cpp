/*
 * Pins down how the pool hands out copies of a template under a parent: when it reuses one, when
 * it grows, and what it answers without storage or a template. The fixture gives each pool test
 * its own template and parent, and the tests count both the pool and the parent's children. The
 * last test covers the inventory mapper's sprite lookup by name.
 */
#include "activity_framework/inventory/SimplePooler.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "LogCapture.h"
#include "WorldTest.h"
#include "activity_framework/inventory/InventoryMapper.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/render/Sprite.h"

namespace {

using com::Merrowin::Poolsystem::SimplePooler;

class SimplePoolerTest : public testsupport::WorldTest {
protected:
    engine::GameObject* templ = engine::GameObject::Create("Button");
    engine::GameObject* parent = engine::GameObject::Create("Content");
};

TEST_F(SimplePoolerTest, GrowsWhenEveryCopyIsInUseAndReusesCopiesInCreationOrder) {
    SimplePooler pool(templ, 3, parent);
    EXPECT_EQ(pool.PoolCount(), 3);
    std::vector<engine::GameObject*> first;
    // Three copies exist, so the fourth and fifth requests add one each.
    for (int n = 0; n < 5; ++n) first.push_back(pool.GetObject(true));
    EXPECT_EQ(pool.PoolCount(), 5);
    EXPECT_EQ(pool.GetActiveObjects(), first);

    pool.ReturnAllToPool();
    EXPECT_TRUE(pool.GetActiveObjects().empty());
    for (int n = 0; n < 5; ++n) EXPECT_EQ(pool.GetObject(true), first[static_cast<std::size_t>(n)]) << n;
    EXPECT_EQ(pool.PoolCount(), 5);
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 5);
}

TEST_F(SimplePoolerTest, AnOffRequestLeavesTheCopyFreeAndAHiddenParentDoesNotFreeACopy) {
    SimplePooler pool(templ, 0, parent);
    EXPECT_EQ(pool.PoolCount(), 1);  // a size of 0 or less makes one
    engine::GameObject* once = pool.GetObject(false);
    // A copy handed out switched off still counts as free, so the next request gets the same one,
    // and so does the request for an active copy below.
    EXPECT_EQ(pool.GetObject(false), once);
    EXPECT_FALSE(once->ActiveSelf());

    engine::GameObject* used = pool.GetObject(true);
    // The parent hides the copy without changing the copy's own active flag. The pool must still
    // treat it as taken, so it grows from one to two.
    parent->SetActive(false);
    EXPECT_NE(pool.GetObject(true), used);
    EXPECT_EQ(pool.PoolCount(), 2);
}

TEST_F(SimplePoolerTest, PoolsWithoutStorageOrTemplate) {
    SimplePooler empty;
    // -1 marks a pool built without arguments; one whose template is missing reports 0.
    EXPECT_EQ(empty.PoolCount(), -1);
    testsupport::LogCapture log;
    SimplePooler missing(nullptr, 3, parent);
    EXPECT_EQ(missing.PoolCount(), 0);
    EXPECT_EQ(missing.GetObject(true), nullptr);
    EXPECT_TRUE(log.Contains("template or the parent is missing"));

    SimplePooler pool(templ, 2, parent);
    pool.DestroyPool();
    EXPECT_EQ(pool.PoolCount(), 0);
    EXPECT_EQ(parent->GetTransform()->ChildCount(), 0);
}

TEST(InventoryMapperTest, GetSpriteTakesTheFirstSubItemOfThatExactName) {
    using namespace com::Merrowin::InventoryMapper;
    auto sprite = [](const char* name) {
        return std::make_shared<engine::Sprite>(nullptr, engine::Rect{}, engine::Vector2{0.5f, 0.5f}, 100.0f, name);
    };
    InventoryMapper mapper;
    const auto third = sprite("third");
    const auto shared = sprite("shared-first");
    // Ball stands under both Toys and Pets, and the earlier menu item wins.
    mapper.inventory.menuItems = {
        {"Fruit", nullptr, nullptr, false, {{"Apple", sprite("apple")}}},
        {"Toys", nullptr, nullptr, false, {{"Ball", shared}}},
        {"Pets", nullptr, nullptr, false, {{"Cat", third}, {"Ball", sprite("shared-second")}}},
    };
    EXPECT_EQ(mapper.GetSprite("Cat"), third);
    EXPECT_EQ(mapper.GetSprite("Ball"), shared);
    EXPECT_EQ(mapper.GetSprite("cat"), nullptr);
    EXPECT_EQ(mapper.GetSprite("Dog"), nullptr);
}

}  // namespace
