#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "ContentServerTest.h"
#include "LogCapture.h"
#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/render/ImageCodec.h"
#include "engine/storage/PreferenceStore.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "foundation/cache/FileManager.h"
#include "foundation/images/RemoteImagePanel.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"

namespace testsupport {

// Remote images on a canvas, their pictures served by a loopback content server, the app log captured.
class RemoteImageFixture : public ContentServerTest {
public:
    static constexpr long long kFramesPerSecond = 60;
    // 20 by 20 pixels: 1,600 bytes of raw data. 10 by 10: 400 bytes, under the shown minimum.
    static constexpr int kLargeSide = 20;
    static constexpr int kSmallSide = 10;

    void SetUp() override {
        ContentServerTest::SetUp();
        world.Service<engine::Application>().SetPersistentDataPath(data.Path());
        world.Service<engine::PreferenceStore>();
        Reachability().SetPlatformReachable(true);
        Reachability().ForceProbe(false);
        engine::Log::SetAppLogEnabled(true);
        canvas = engine::RectTransform::CreateObject("Canvas")->AddComponent<engine::Canvas>();
        Step();
    }
    void TearDown() override { engine::Log::SetAppLogEnabled(false); }

    platform::LocalReachability& Reachability() {
        return dynamic_cast<platform::LocalReachability&>(
            world.Service<platform::Platform>().Get<platform::Reachability>());
    }

    // A real PNG of a side by side pixels.
    static std::string Png(int side) {
        auto texture = engine::Texture::Create(side, side);
        texture->Fill({30, 160, 90, 255});
        const auto bytes = engine::ImageCodec::EncodePng(*texture);
        return std::string(bytes.begin(), bytes.end());
    }
    // Serves a picture and gives its URL.
    std::string ServePicture(const std::string& name, int side = kLargeSide) {
        Serve(name, Png(side));
        return Url(name);
    }

    // A remote image in view on the canvas, with its display element; `setUp` sees it before it starts.
    template <class Panel, class Element, class SetUp>
    Panel* MakeImage(const std::string& name, SetUp setUp) {
        engine::GameObject* object = engine::RectTransform::CreateObject(name, canvas->GetTransform(), false);
        engine::RectTransform::Of(object)->SetSizeDelta({100, 100});
        object->AddComponent<Element>();
        auto* panel = object->AddComponent<Panel>();
        setUp(*panel);
        object->SetActive(true);
        return panel;
    }

    static void MoveOutOfView(RemoteImagePanel* panel) {
        engine::RectTransform::Of(panel->GetGameObject())->SetAnchoredPosition({100000, 0});
        panel->CheckVisibility();
    }
    static void MoveIntoView(RemoteImagePanel* panel) {
        engine::RectTransform::Of(panel->GetGameObject())->SetAnchoredPosition({0, 0});
        panel->CheckVisibility();
    }

    // How often the server was asked for the path ("/a.png").
    std::size_t Requests(std::string_view path) const {
        std::size_t count = 0;
        for (const auto& request : server.RequestLog()) count += request.path == path ? 1 : 0;
        return count;
    }
    std::size_t AllRequests() const { return server.RequestLog().size(); }

    engine::Canvas* canvas = nullptr;
    LogCapture log;
};

}  // namespace testsupport
