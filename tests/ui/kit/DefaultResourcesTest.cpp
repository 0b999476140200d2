/*
 * Checks that DefaultResources::Instance() builds its object from the template registered under
 * kResourcePath, hands the same one back on later calls, and returns null with a log line when the
 * template is absent or its object lacks the component. The instance and the registry are static
 * and outlive a test, so the fixture clears both around each one.
 */
#include "ui/kit/DefaultResources.h"

#include <gtest/gtest.h>

#include "LogCapture.h"
#include "WorldTest.h"
#include "engine/core/GameObject.h"
#include "engine/scene/TemplateRegistry.h"

namespace {

using Kestrelwood::Common::DefaultResources;

class KitDefaultResourcesTest : public testsupport::WorldTest {
public:
    // Cleared on entry as well, since an instance left from elsewhere would keep Instance() from
    // reaching the template a test registers.
    KitDefaultResourcesTest() { DefaultResources::_instance = {}; }
    ~KitDefaultResourcesTest() override {
        engine::TemplateRegistry::Unregister(DefaultResources::kResourcePath);
        DefaultResources::_instance = {};
    }
};

TEST_F(KitDefaultResourcesTest, InstanceIsMadeOnceFromTheTemplate) {
    int builds = 0;
    engine::TemplateRegistry::Register(DefaultResources::kResourcePath, [&](engine::Transform* parent) {
        ++builds;
        auto* object = engine::GameObject::Create("DefaultResources", parent);
        auto* resources = object->AddComponent<DefaultResources>();
        resources->upload = engine::Texture::Create(4, 4, "upload");
        resources->defaultAvtar = engine::Sprite::Create(resources->upload);
        return object;
    });
    DefaultResources* first = DefaultResources::Instance();
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(DefaultResources::Instance(), first);
    EXPECT_EQ(builds, 1);
    EXPECT_EQ(first->DefaultAvtar()->Name(), "upload");
    EXPECT_EQ(first->GetDefaultAvtar()->GetTexture(), first->DefaultAvtar());
}

TEST_F(KitDefaultResourcesTest, AMissingOrWrongTemplateGivesNoneWithALogLine) {
    testsupport::LogCapture log;
    EXPECT_EQ(DefaultResources::Instance(), nullptr);
    EXPECT_FALSE(log.Lines().empty());

    // The failure above must not be remembered: the same call now has to reach this template and
    // find its object without the component.
    engine::TemplateRegistry::Register(DefaultResources::kResourcePath, [](engine::Transform* parent) {
        return engine::GameObject::Create("Empty", parent);
    });
    log.Clear();
    EXPECT_EQ(DefaultResources::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("holds no DefaultResources"));
}

}  // namespace
