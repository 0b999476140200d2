/*
 * Gives a detector two inactive objects and checks that, once the world has stepped, the one in
 * its Iphone field is on and the one in Ipad is still off.
 */
#include "foundation/utilities/DetectingDevicesforIos.h"

#include <gtest/gtest.h>

#include "WorldTest.h"

namespace {

class DetectingDevicesforIosTest : public testsupport::WorldTest {};

TEST_F(DetectingDevicesforIosTest, StartShowsThePhoneLayoutOnly) {
    auto* phone = engine::GameObject::Create("Iphone");
    auto* tablet = engine::GameObject::Create("Ipad");
    // Both start inactive, so an active phone at the end is the detector's work.
    phone->SetActive(false);
    tablet->SetActive(false);
    auto* detector = engine::GameObject::Create("detector")->AddComponent<DetectingDevicesforIos>();
    detector->Iphone = phone;
    detector->Ipad = tablet;
    Step(2);
    EXPECT_TRUE(phone->ActiveSelf());
    EXPECT_FALSE(tablet->ActiveSelf());
}

}  // namespace
