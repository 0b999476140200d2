/*
 * Covers three small wrappers over the platform services: opening links, the device id and
 * internet reachability. Each test acts through the static kit call and compares the outcome with
 * the platform object taken from the world.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "WorldTest.h"
#include "tests/foundation/FoundationTest.h"
#include "platform/device/DeviceId.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "ui/kit/InternetConnection.h"
#include "ui/kit/LinkOpener.h"
#include "ui/kit/UniqueDeviceId.h"

namespace {

using Kestrelwood::Common::LinkOpener;
using Kestrelwood::Common::UniqueDeviceId;

class KitLinkAndDeviceTest : public testsupport::FoundationTest {};

TEST_F(KitLinkAndDeviceTest, OnlyWebAndStoreLinksReachThePlatform) {
    auto& opener = world.Service<platform::Platform>().Get<platform::LinkOpener>();
    // Counted relative to the start, so the test does not depend on earlier calls. Refused links
    // must leave the count unchanged.
    const auto before = opener.Calls().Count("OpenUrl");
    EXPECT_FALSE(LinkOpener::OpenNewWindow("file:///etc/passwd"));
    EXPECT_FALSE(LinkOpener::OpenNewWindow("javascript:alert(1)"));
    EXPECT_EQ(opener.Calls().Count("OpenUrl"), before);
    LinkOpener::OpenNewWindow("https://apps.example.org/kite");
    EXPECT_EQ(opener.Calls().Count("OpenUrl"), before + 1);
}

TEST_F(KitLinkAndDeviceTest, FingerPrintIsThePlatformDeviceIdEveryTime) {
    const std::string id = UniqueDeviceId::FingerPrint();
    EXPECT_FALSE(id.empty());
    EXPECT_EQ(UniqueDeviceId::FingerPrint(), id);
    EXPECT_EQ(world.Service<platform::Platform>().Get<platform::DeviceId>().Value(), id);
    // The id is backed by a file in the data directory, not just held in memory.
    EXPECT_TRUE(std::filesystem::exists(dataDir.Path() / "platform" / platform::DeviceId::kFileName));
}

TEST_F(KitLinkAndDeviceTest, InternetConnectionFollowsThePlatformReachability) {
    // The cast to a reference throws if the world supplies another implementation, so the test
    // cannot go on with a service it has no means to switch.
    auto& reach =
        dynamic_cast<platform::LocalReachability&>(world.Service<platform::Platform>().Get<platform::Reachability>());
    reach.SetPlatformReachable(true);
    EXPECT_TRUE(Toyhouse::Pool::Util::InternetConnection::IsInternetRecheable());
    reach.SetPlatformReachable(false);
    EXPECT_FALSE(Toyhouse::Pool::Util::InternetConnection::IsInternetRecheable());
}

}  // namespace
