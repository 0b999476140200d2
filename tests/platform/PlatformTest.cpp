/*
 * Checks how the world's Platform hands out its services: repeated requests return the same
 * object, settings can be completed from the application, and a test double can take a service's
 * place. The tests configure it first and then ask for services by interface type. The replacement
 * test also runs the doubles through real calls, so it covers what is wired to a service and not
 * just the pointer that comes back.
 */
#include <gtest/gtest.h>

#include "TempDir.h"
#include "WorldTest.h"
#include "engine/app/Application.h"
#include "engine/input/Input.h"
#include "engine/render/Renderer.h"
#include "platform/Platform.h"
#include "platform/ads/ScriptedAdsNetwork.h"
#include "platform/remote_settings/ScriptedRemoteSettings.h"

namespace {

class PlatformTest : public testsupport::WorldTest {
protected:
    platform::Platform& Services() { return world.Service<platform::Platform>(); }
    testsupport::TempDir data;
};

TEST_F(PlatformTest, EachServiceIsMadeOnceOnFirstUse) {
    platform::PlatformSettings settings;
    settings.dataFolder = data.Path();
    Services().Configure(settings);
    auto& ads = Services().Get<platform::AdsNetwork>();
    EXPECT_EQ(&Services().Get<platform::AdsNetwork>(), &ads);
    EXPECT_EQ(Services().Get<platform::DeviceId>().Value(), Services().Get<platform::DeviceId>().Value());
    // The id is kept on disk below the configured folder, so asking for it leaves this file
    // behind.
    EXPECT_TRUE(std::filesystem::exists(data.Path() / "platform" / "device_id"));
}

TEST_F(PlatformTest, AnEmptyDataFolderIsTakenFromTheApplication) {
    world.Service<engine::Application>().SetPersistentDataPath(data.Path());
    // The settings passed here name no folder, so Configure takes the path given to the
    // application just before.
    Services().Configure({});
    EXPECT_EQ(Services().Settings().dataFolder, data.Path());
}

TEST_F(PlatformTest, ADoubleTakesAServicesPlace) {
    Services().Configure({});
    world.Service<engine::Renderer>();  // a drawn run: the ads placeholder painter reads the network
    // Asked for before the swap on purpose, so that Use has to replace a service that already
    // exists.
    Services().Get<platform::AdsNetwork>();
    auto scripted = std::make_unique<platform::ScriptedAdsNetwork>(world);
    // Taken before the move, because the unique_ptr is empty afterwards and the platform holds the
    // double.
    auto* raw = scripted.get();
    Services().Use<platform::AdsNetwork>(std::move(scripted));
    EXPECT_EQ(&Services().Get<platform::AdsNetwork>(), raw);
    raw->Initialize({}, {});
    std::optional<platform::AdLoadResult> loaded;
    raw->Load(platform::AdKind::Interstitial, "u", platform::AdRequest::ChildSafe(),
              [&](const platform::AdLoadResult& r) { loaded = r; });
    // The load answers on a later frame, so the ad id can be read only after this step.
    Step();
    raw->Show(loaded->adId, {});
    EXPECT_TRUE(world.Service<engine::Input>().PointerBlocked())
        << "the double blocks input as the network it replaced";
    world.Service<engine::Renderer>().CaptureScreen();  // draws the overlays with no painter left on the old one

    auto remote = std::make_unique<platform::ScriptedRemoteSettings>(world);
    // The script is filled before the fetch, which is what makes the values readable.
    remote->Script().values = {{"REMOTE_VERSION", 4}};
    Services().Use<platform::RemoteSettings>(std::move(remote));
    auto& settings = Services().Get<platform::RemoteSettings>();
    settings.FetchConfigs({}, {});
    Step();
    EXPECT_EQ(settings.GetInt("REMOTE_VERSION"), 4);
}

}  // namespace
