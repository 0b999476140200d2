/*
 * Tests an event that calls its handlers in the order they were added. Handlers are object and
 * method pairs, free functions or lambdas, and removal works by that identity or by the key that
 * Add returned. Listeners write to a shared log, which shows who ran and with which argument.
 */
#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"

namespace {

struct Listener {
    std::vector<std::string>* log;
    std::string name;
    void OnPress(int n) { log->push_back(name + std::to_string(n)); }
};

class Owner : public engine::Component {
public:
    // Has to be set before the event fires, since OnPress writes through it unchecked.
    std::vector<std::string>* log = nullptr;
    void OnPress(int n) { log->push_back("owner" + std::to_string(n)); }
};

class EventTest : public testsupport::WorldTest {
protected:
    engine::Event<int> onPress;
    std::vector<std::string> log;
};

TEST_F(EventTest, RunsInOrderAddedAndTwiceWhenAddedTwice) {
    Listener a{&log, "a"}, b{&log, "b"};
    onPress.Add(&a, &Listener::OnPress);
    onPress.Add(&b, &Listener::OnPress);
    onPress.Add(&a, &Listener::OnPress);
    onPress(1);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a1"}));
}

TEST_F(EventTest, AddedTwiceRemovedOnceStillRunsOnce) {
    Listener a{&log, "a"};
    onPress.Add(&a, &Listener::OnPress);
    onPress.Add(&a, &Listener::OnPress);
    // Takes away one registration per call and answers whether there was one: two additions allow
    // two successful removals, and the third returns false.
    EXPECT_TRUE(onPress.Remove(&a, &Listener::OnPress));
    onPress(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a2"}));
    EXPECT_TRUE(onPress.Remove(&a, &Listener::OnPress));
    EXPECT_FALSE(onPress.Remove(&a, &Listener::OnPress));
    EXPECT_TRUE(onPress.Empty());
}

TEST_F(EventTest, RemovalDuringDispatchTakesEffectFromTheNextDispatch) {
    Listener b{&log, "b"};
    // A lambda cannot be named again for removal, so its key is kept.
    auto key = onPress.Add([&](int n) {
        log.push_back("a" + std::to_string(n));
        // During the first dispatch b is still called after this. In the second dispatch there is
        // no b left and the removal finds nothing.
        onPress.Remove(&b, &Listener::OnPress);
    });
    onPress.Add(&b, &Listener::OnPress);
    onPress(1);
    onPress(2);
    EXPECT_EQ(log, (std::vector<std::string>{"a1", "b1", "a2"}));
    EXPECT_TRUE(onPress.Remove(key));
}

TEST_F(EventTest, SetReplacesTheWholeListAndClearEmptiesIt) {
    Listener a{&log, "a"}, b{&log, "b"};
    onPress.Add(&a, &Listener::OnPress);
    onPress.Add(&a, &Listener::OnPress);
    onPress.Set(&b, &Listener::OnPress);
    onPress(3);
    onPress.Clear();
    onPress(4);
    EXPECT_EQ(log, (std::vector<std::string>{"b3"}));
}

TEST_F(EventTest, HandlersOfDestroyedOwnersAreSkipped) {
    auto* owner = engine::GameObject::Create("o")->AddComponent<Owner>();
    owner->log = &log;
    onPress.Add(owner, &Owner::OnPress);
    onPress(1);
    // No Remove is called; the event itself notices that the owner is gone.
    engine::Object::DestroyImmediate(owner->GetGameObject());
    onPress(2);
    EXPECT_EQ(log, (std::vector<std::string>{"owner1"}));
}

void FreeHandler(int) {}

TEST_F(EventTest, FreeFunctionsHaveIdentityToo) {
    onPress.Add(&FreeHandler);
    onPress.Add([](int) {});
    EXPECT_TRUE(onPress.Remove(&FreeHandler));
    // What remains is the lambda; removing by function address left it alone.
    EXPECT_EQ(onPress.Count(), 1u);
}

}  // namespace
