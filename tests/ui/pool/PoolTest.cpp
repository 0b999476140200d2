// The plain pool: last in, first out, exact-type takes, no duplicates, and life after Dispose.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "ui/pool/Pool.h"

namespace {

using Kestrelwood::Common::Pool::Pool;

struct Shape {
    virtual ~Shape() = default;
    int id = 0;
};
struct Circle : Shape {};
struct Square : Shape {};

std::shared_ptr<Shape> Numbered(int id) {
    auto shape = std::make_shared<Shape>();
    shape->id = id;
    return shape;
}

TEST(PoolTest, HandsBackTheLastAddedFirstAndMakesNewOnesWhenEmpty) {
    Pool<Shape> pool(2);
    auto a = Numbered(1), b = Numbered(2), c = Numbered(3);
    pool.Add(a);
    pool.Add(b);
    pool.Add(c);  // past the capacity: still kept
    ASSERT_EQ(pool.IdleObjects().size(), 3u);

    EXPECT_EQ(pool.Get(), c);
    EXPECT_EQ(pool.Get(), b);
    EXPECT_EQ(pool.Get(), a);
    auto fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(fresh->id, 0);
    EXPECT_TRUE(pool.IdleObjects().empty());
}

TEST(PoolTest, AnObjectAddedTwiceIsHandedToOneTakerOnly) {
    Pool<Shape> pool(10);
    auto a = Numbered(1);
    pool.Add(a);
    pool.Add(a);
    pool.Add(nullptr);
    EXPECT_EQ(pool.IdleObjects().size(), 1u);
    EXPECT_EQ(pool.Get(), a);
    EXPECT_NE(pool.Get(), a);
}

TEST(PoolTest, TypedGetTakesTheOldestOfExactlyThatType) {
    Pool<Shape> pool(4);
    std::shared_ptr<Shape> firstCircle = std::make_shared<Circle>();
    std::shared_ptr<Shape> square = std::make_shared<Square>();
    std::shared_ptr<Shape> secondCircle = std::make_shared<Circle>();
    pool.Add(firstCircle);
    pool.Add(square);
    pool.Add(secondCircle);

    EXPECT_EQ(pool.Get<Circle>(), firstCircle);
    // Subclasses do not count as the base type: a new plain Shape is made and the idle ones stay.
    auto plain = pool.Get<Shape>();
    ASSERT_NE(plain, nullptr);
    const Shape& plainShape = *plain;
    EXPECT_EQ(typeid(plainShape), typeid(Shape));
    EXPECT_EQ(pool.IdleObjects(), (std::vector<std::shared_ptr<Shape>>{square, secondCircle}));
    // None idle of the type: a new one of it.
    pool.Get<Square>();
    auto madeSquare = pool.Get<Square>();
    ASSERT_NE(madeSquare, nullptr);
    const Shape& squareShape = *madeSquare;
    EXPECT_EQ(typeid(squareShape), typeid(Square));
}

TEST(PoolTest, AfterDisposeAddsAreIgnoredUntilTheNextGet) {
    Pool<Shape> pool(3);
    auto a = Numbered(1);
    pool.Add(a);
    pool.Dispose();
    EXPECT_TRUE(pool.IdleObjects().empty());

    pool.Add(Numbered(2));
    EXPECT_TRUE(pool.IdleObjects().empty());
    auto fresh = pool.Get();
    ASSERT_NE(fresh, nullptr);
    EXPECT_NE(fresh, a);

    pool.Add(a);
    EXPECT_EQ(pool.Get(), a);
}

TEST(PoolTest, ANegativeCapacityMakesAnEmptyPool) {
    Pool<Shape> pool(-1);
    EXPECT_TRUE(pool.IdleObjects().empty());
    EXPECT_NE(pool.Get(), nullptr);
}

// Derived pools decide how new objects are made.
class NumberingPool : public Pool<Shape> {
public:
    NumberingPool() : Pool(1) {}
    int made = 0;

protected:
    Item CreateObject() override { return Numbered(++made); }
};

TEST(PoolTest, GetMakesNewObjectsThroughTheOverriddenMaker) {
    NumberingPool pool;
    EXPECT_EQ(pool.Get()->id, 1);
    EXPECT_EQ(pool.Get()->id, 2);
}

}  // namespace
