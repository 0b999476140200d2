/*
 * Exercises a pool that keeps a list of copies for each integer key in its public collection map
 * and hands out one that is not active. Activation is left to the caller: until it calls
 * SetActive(true), the same copy is handed out again. The template comes from the constructor or
 * from the second argument of GetObject, and returned objects end up inactive under the pool's
 * parent.
 */
#include "foundation/utilities/DictionaryPool.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"

namespace {

using engine::GameObject;

class DictionaryPoolTest : public testsupport::WorldTest {
protected:
    GameObject* prefab = GameObject::Create("Bubble");
    GameObject* other = GameObject::Create("Star");
    GameObject* parent = GameObject::Create("Pool");
    // Declared last because members are initialized in declaration order and this one reads prefab
    // and parent.
    DictionaryPool pool{prefab, parent->GetTransform()};
};

TEST_F(DictionaryPoolTest, AKeyReusesItsFirstInactiveCopyElseMakesOneMore) {
    GameObject* first = pool.GetObject(1);
    ASSERT_NE(first, nullptr);
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_EQ(first->GetTransform()->Parent(), parent->GetTransform());
    EXPECT_EQ(pool.GetObject(1), first);  // the caller has not activated it yet
    first->SetActive(true);
    GameObject* second = pool.GetObject(1);
    EXPECT_NE(second, first);
    EXPECT_EQ(pool.collection[1].size(), 2u);
    GameObject* star = pool.GetObject(2, other);
    EXPECT_EQ(star->Name(), other->Name() + "(Clone)");
    EXPECT_EQ(pool.collection[2].size(), 1u);

    // Both copies are active now, so the checks below show that the sweep reaches the whole list
    // and not just its first entry.
    second->SetActive(true);
    pool.ReturnAllToPool();
    EXPECT_FALSE(first->ActiveSelf());
    EXPECT_FALSE(second->ActiveSelf());
}

TEST_F(DictionaryPoolTest, ADestroyedCopyCountsAsAbsent) {
    GameObject* first = pool.GetObject(1);
    GameObject::DestroyImmediate(first);
    GameObject* next = pool.GetObject(1);
    ASSERT_NE(next, nullptr);
    // A size of 2 means the destroyed entry keeps its slot beside the new copy, so code that walks
    // the list has to expect dead entries.
    EXPECT_EQ(pool.collection[1].size(), 2u);
    pool.ReturnAllToPool();  // skips the destroyed one
}

TEST_F(DictionaryPoolTest, GetBackToPoolMovesUnderTheParentAndDeactivates) {
    GameObject* loose = GameObject::Create("Loose");
    pool.GetBackToPool(loose);
    EXPECT_FALSE(loose->ActiveSelf());
    EXPECT_EQ(loose->GetTransform()->Parent(), parent->GetTransform());
    pool.GetBackToPool(nullptr);
}

TEST_F(DictionaryPoolTest, WithoutATemplateNothingIsMade) {
    testsupport::LogCapture log;
    DictionaryPool empty;
    EXPECT_EQ(empty.GetObject(3), nullptr);
    EXPECT_TRUE(empty.collection[3].empty());
    EXPECT_TRUE(log.Contains("no object template"));
    GameObject* copy = empty.GetObject(3, prefab);
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->GetTransform()->Parent(), nullptr);  // no parent was given
}

}  // namespace
