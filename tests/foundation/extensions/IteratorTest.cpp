/*
 * Pins the index arithmetic: Skip(2) at index 2 hands out 4 and leaves 5, so Skip(0) equals
 * Next().
 */
#include "foundation/extensions/Iterator.h"

#include <gtest/gtest.h>

namespace {

TEST(IteratorTest, NextAndSkipHandOutTheDocumentedSequence) {
    Iterator iterator;
    EXPECT_EQ(iterator.Next(), 0);
    EXPECT_EQ(iterator.Next(), 1);
    EXPECT_EQ(iterator.Skip(2), 4);
    EXPECT_EQ(iterator.GetIndex(), 5);
    EXPECT_EQ(iterator.Skip(0), 5);
    EXPECT_EQ(iterator.GetIndex(), 6);
}

}  // namespace
