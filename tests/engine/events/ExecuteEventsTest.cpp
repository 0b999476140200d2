/*
 * Checks how a pointer event sent to a game object finds its handlers. Recorder components are
 * hung on small hierarchies and append their names to one shared log, which then shows who was
 * called and in what order. ExecuteHierarchy is judged by the object it returns as well as by the
 * log, Execute by the log alone.
 */
#include "engine/events/ExecuteEvents.h"

#include <gtest/gtest.h>

#include "WorldTest.h"
#include "engine/events/IPointerDownHandler.h"

namespace {

using engine::GameObject;
using engine::PointerEventData;

class DownRecorder : public engine::Component, public engine::IPointerDownHandler {
public:
    DownRecorder(std::vector<std::string>& log, std::string name) : log_(log), name_(std::move(name)) {}
    std::function<void()> onDown;
    void OnPointerDown(PointerEventData&) override {
        // Logged before onDown runs, so a callback that destroys components still leaves this call
        // on record.
        log_.push_back(name_);
        if (onDown) onDown();
    }

private:
    std::vector<std::string>& log_;
    std::string name_;
};

class ExecuteEventsTest : public testsupport::WorldTest {
protected:
    std::vector<std::string> log;
    PointerEventData data;
};

TEST_F(ExecuteEventsTest, BubblesToTheNearestHandlingAncestorAndReachesEveryHandlerThereInOrder) {
    auto* root = GameObject::Create("root");
    auto* mid = GameObject::Create("mid", root->GetTransform());
    auto* leaf = GameObject::Create("leaf", mid->GetTransform());
    root->AddComponent<DownRecorder>(log, "root");
    mid->AddComponent<DownRecorder>(log, "mid-a");
    mid->AddComponent<DownRecorder>(log, "mid-b");

    // The leaf has no handler, so the event climbs to mid, whose recorders run in the order they
    // were added. Root has a recorder too, but climbing ends at the first object that handles the
    // event.
    EXPECT_EQ(engine::ExecuteEvents::ExecuteHierarchy(leaf, data, &engine::IPointerDownHandler::OnPointerDown), mid);
    EXPECT_EQ(log, (std::vector<std::string>{"mid-a", "mid-b"}));
}

TEST_F(ExecuteEventsTest, DisabledHandlersAreSkippedAndBubblingPassesThem) {
    auto* root = GameObject::Create("root");
    auto* leaf = GameObject::Create("leaf", root->GetTransform());
    root->AddComponent<DownRecorder>(log, "root");
    leaf->AddComponent<DownRecorder>(log, "leaf")->SetEnabled(false);
    EXPECT_EQ(engine::ExecuteEvents::ExecuteHierarchy(leaf, data, &engine::IPointerDownHandler::OnPointerDown), root);
    EXPECT_EQ(log, (std::vector<std::string>{"root"}));
    EXPECT_EQ(engine::ExecuteEvents::GetEventHandler<engine::IPointerDownHandler>(nullptr), nullptr);
}

TEST_F(ExecuteEventsTest, AHandlerDestroyingItsNeighbourStopsItsDelivery) {
    auto* target = GameObject::Create("target");
    auto* first = target->AddComponent<DownRecorder>(log, "first");
    auto* second = target->AddComponent<DownRecorder>(log, "second");
    // The neighbour goes at once, while Execute is still delivering to the same target, so a list
    // of handlers gathered beforehand must be checked again before each call.
    first->onDown = [second] { engine::Object::DestroyImmediate(second); };
    engine::ExecuteEvents::Execute(target, data, &engine::IPointerDownHandler::OnPointerDown);
    EXPECT_EQ(log, (std::vector<std::string>{"first"}));
}

}  // namespace
