#include "foundation/extensions/CyclicIterator.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using Kestrelwood::Common::CyclicIterator;

struct Step {
    bool clockwise;
    const char* element;
    bool done;
};

void Walk(CyclicIterator<std::string>& iterator, const std::vector<Step>& steps) {
    for (std::size_t i = 0; i < steps.size(); ++i) {
        const auto element = iterator.GetNext(steps[i].clockwise);
        ASSERT_TRUE(element) << "step " << i;
        EXPECT_EQ(*element, steps[i].element) << "step " << i;
        EXPECT_EQ(iterator.IsDone(), steps[i].done) << "step " << i;
    }
}

class CyclicIteratorTest : public ::testing::Test {
protected:
    void StartAt(const std::string& start) {
        iterator.SetStartingIndex(items, [&](const std::string& item) { return item == start; });
    }

    std::vector<std::string> items{"a", "b", "c"};
    CyclicIterator<std::string> iterator;
};

TEST_F(CyclicIteratorTest, ClockwiseFromTheStartIsDoneAfterAFullCycle) {
    StartAt("b");
    Walk(iterator, {{true, "c", false}, {true, "a", false}, {true, "b", true}, {true, "c", false}});
}

TEST_F(CyclicIteratorTest, CounterClockwiseFromTheStart) {
    StartAt("b");
    Walk(iterator, {{false, "a", false}, {false, "c", false}, {false, "b", true}});
}

TEST_F(CyclicIteratorTest, ResetCycleReturnsToTheStartAndResetIteratorForgetsIt) {
    StartAt("b");
    Walk(iterator, {{true, "c", false}, {true, "a", false}, {true, "b", true}});
    iterator.ResetCycle();
    EXPECT_FALSE(iterator.IsDone());
    Walk(iterator, {{true, "c", false}});
    iterator.ResetIterator();
    // From a reset cursor clockwise begins at the first element, counter-clockwise at the last, and no
    // step is ever "done".
    Walk(iterator, {{true, "a", false}, {true, "b", false}, {true, "c", false}, {true, "a", false}});
    iterator.ResetIterator();
    Walk(iterator, {{false, "c", false}});
}

TEST_F(CyclicIteratorTest, NoMatchingStartIsNeverDone) {
    StartAt("z");
    Walk(iterator, {{true, "a", false}, {true, "b", false}, {true, "c", false}, {true, "a", false}});
}

TEST(CyclicIteratorEdgeTest, EmptyOrMissingListsAndAbsentElementsGiveNothing) {
    CyclicIterator<std::string> unset;
    EXPECT_FALSE(unset.GetNext(true));
    const std::vector<std::string> empty;
    CyclicIterator<std::string> overEmpty(empty);
    EXPECT_FALSE(overEmpty.GetNext(false));

    int value = 5;
    const std::vector<int*> pointers{&value, nullptr};
    CyclicIterator<int*> iterator;
    iterator.SetStartingIndex(pointers, [](int* p) { return p == nullptr; });
    ASSERT_TRUE(iterator.GetNext(true));  // lands on the value
    EXPECT_FALSE(iterator.IsDone());
    EXPECT_FALSE(iterator.GetNext(true));  // the absent start element: nothing, done untouched
    EXPECT_FALSE(iterator.IsDone());
}

}  // namespace
