/*
 * Records the order in which a component raises its four life-cycle events. Each handler appends a
 * word to one list, and the list is compared after the object has been enabled, disabled, enabled
 * again and destroyed.
 */
#include "ui/scrolling/BaseEventTrigger.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "WorldTest.h"
#include "engine/core/GameObject.h"

namespace {

class BaseEventTriggerTest : public testsupport::WorldTest {};

TEST_F(BaseEventTriggerTest, RaisesEachEventAtItsPointOfTheObjectsLife) {
    std::vector<std::string> seen;
    engine::GameObject* object = engine::GameObject::Create("Trigger");
    // The handlers are added while the object is inactive; otherwise the first enable could pass
    // before anyone listens.
    object->SetActive(false);
    auto* trigger = object->AddComponent<BaseEventTrigger>();
    trigger->eStart.Add([&] { seen.push_back("start"); });
    trigger->eEnable.Add([&] { seen.push_back("enable"); });
    trigger->eDisable.Add([&] { seen.push_back("disable"); });
    trigger->eDestroy.Add([&] { seen.push_back("destroy"); });
    object->SetActive(true);
    Step();
    object->SetActive(false);
    // This second activation adds "enable" but no second "start", even after another frame.
    object->SetActive(true);
    Step();
    // The object is active when destroyed, so "disable" comes before "destroy".
    engine::Object::Destroy(object);
    Step();
    EXPECT_EQ(seen, (std::vector<std::string>{"enable", "start", "disable", "enable", "disable", "destroy"}));

    // Without handlers nothing is raised and nothing fails.
    engine::GameObject* bare = engine::GameObject::Create("Bare");
    bare->AddComponent<BaseEventTrigger>();
    Step();
    engine::Object::Destroy(bare);
    Step();
}

}  // namespace
