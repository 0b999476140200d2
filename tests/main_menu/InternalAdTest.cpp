/*
 * Drives the two promotion panels, InternalAd and InternalAdManager, in a simulated world and
 * checks which entry they pick and which links they hand to the platform. A test builds a panel
 * through MakeAd, or writes PromoData.json and lets the manager load it, then shows, clicks and
 * closes it. Links end in the LinkOpener service, whose recorded calls stand in for a real store
 * page. That record grows through a test, so repeated checks compare counts taken before and after
 * a click.
 */
#include "main_menu/InternalAd.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "LogCapture.h"
#include "ProcessState.h"
#include "TempDir.h"
#include "engine/core/GameObject.h"
#include "engine/render/Sprite.h"
#include "engine/ui/Image.h"
#include "main_menu/InternalAdManager.h"
#include "platform/Platform.h"
#include "tests/foundation/FoundationTest.h"

namespace {

class InternalAdTest : public testsupport::FoundationTest {
public:
    // Both data members exist before this body runs, so the path is valid here and the variable is
    // changed after processState has been constructed.
    InternalAdTest() { setenv("MERROWIN_RESOURCES", resources.Path().c_str(), 1); }

    // Builds the least a panel needs: a host object, a child Image to receive the sprite, and the
    // list given. The caller gets a plain pointer; the component belongs to its GameObject.
    InternalAd* MakeAd(std::vector<PromoInfo> promos) {
        auto* object = engine::GameObject::Create("InternalAdManager");
        auto* ad = object->AddComponent<InternalAd>();
        ad->whiteImage = engine::GameObject::Create("Picture", object->GetTransform())->AddComponent<engine::Image>();
        ad->promos = std::move(promos);
        return ad;
    }
    // Null until a link has been opened in this test, so callers assert on it before reading the
    // arguments.
    const platform::PlatformCall* LastOpened() {
        return world.Service<platform::Platform>().Get<platform::LinkOpener>().Calls().Last("OpenUrl");
    }
    std::size_t OpenedCount() {
        return world.Service<platform::Platform>().Get<platform::LinkOpener>().Calls().Count("OpenUrl");
    }
    void WritePromoData(const std::string& text) {
        std::filesystem::create_directories(resources.Path() / "InternalAd");
        std::ofstream(resources.Path() / "InternalAd" / "PromoData.json") << text;
    }

    testsupport::ProcessState processState;  // puts MERROWIN_RESOURCES back
    testsupport::TempDir resources;
};

TEST_F(InternalAdTest, OnePromotionIsAlwaysTheOneShownAndItsStorePageOpens) {
    auto picture =
        std::make_shared<engine::Sprite>(nullptr, engine::Rect{}, engine::Vector2{0.5f, 0.5f}, 100.0f, "Kite");
    InternalAd* ad = MakeAd({PromoInfo{"com.brelmor.kite", {picture}}});
    // Repeated because the pick is random: with one entry, every draw has to give index 0.
    for (int show = 0; show < 8; ++show) {
        ad->ShowAd();
        EXPECT_EQ(ad->currentElement, 0);
        EXPECT_EQ(ad->whiteImage->GetSprite(), picture);
    }
    ad->OnClicked();
    ASSERT_NE(LastOpened(), nullptr);
    EXPECT_EQ(LastOpened()->args.at("url"), "market://details?id=com.brelmor.kite");
}

TEST_F(InternalAdTest, ARandomPickStaysInsideTheListAndAnEmptyListShowsNothing) {
    InternalAd* ad = MakeAd({PromoInfo{"a", {}}, PromoInfo{"b", {}}, PromoInfo{"c", {}}});
    std::set<int> picked;
    // With three equally likely entries, 60 shows miss one of them about once in ten billion runs,
    // so the full set can be expected without a fixed seed.
    for (int show = 0; show < 60; ++show) {
        ad->ShowAd();
        picked.insert(ad->currentElement);
    }
    EXPECT_EQ(picked, (std::set<int>{0, 1, 2}));

    testsupport::LogCapture log;
    InternalAd* empty = MakeAd({});
    // Index 0 lies outside an empty list, so ShowAd and OnClicked have to look at the list and not
    // just at the index.
    empty->currentElement = 0;
    empty->ShowAd();
    empty->OnClicked();
    EXPECT_TRUE(log.Contains("no promotions"));
    EXPECT_EQ(empty->whiteImage->GetSprite(), nullptr);
}

TEST_F(InternalAdTest, ClosingDestroysThePanelAndRunsTheCompletionOnce) {
    InternalAd* ad = MakeAd({PromoInfo{"a", {}}});
    engine::Ref<InternalAd> ref(ad);
    int closed = 0;
    ad->onClose.Add([&] { ++closed; });
    ad->OnClose();
    // The check on ref comes after a frame, which gives the destruction time to take effect.
    Step();
    EXPECT_EQ(closed, 1);
    EXPECT_FALSE(ref);
}

TEST_F(InternalAdTest, RemoteMarketIdsThatWouldBreakTheLinkAreRefused) {
    for (const char* id : {"com.brelmor.kite extra", "com.brelmor.kite\n"}) {
        // Counted anew for each id, as both passes share one call record.
        const auto before = OpenedCount();
        InternalAd* ad = MakeAd({PromoInfo{id, {}}});
        ad->ShowAd();
        ad->OnClicked();
        EXPECT_EQ(OpenedCount(), before) << '"' << id << '"';
    }
}

TEST_F(InternalAdTest, TheManagerReadsItsPromotionsAndOpensOnlySafeLinks) {
    WritePromoData(
        R"({"promoJsonDatas": [{"marketUrlPath": "com.brelmor.kite", "panelSpritePath": "InternalAd/None"}]})");
    auto* manager = InternalAdManager::instance();
    manager->panelObject = engine::GameObject::Create("PromoPanel");
    // Starts inactive so that the later ActiveSelf check proves Show turned it on.
    manager->panelObject->SetActive(false);
    manager->LoadData();
    ASSERT_EQ(manager->promoData.size(), 1u);
    EXPECT_EQ(manager->promoData[0].marketUrl, "com.brelmor.kite");
    manager->Show();
    EXPECT_TRUE(manager->panelObject->ActiveSelf());
    EXPECT_EQ(manager->currentElement, 0);
    manager->OnClick();
    ASSERT_NE(LastOpened(), nullptr);
    EXPECT_EQ(LastOpened()->args.at("url"), "market://details?id=com.brelmor.kite");

    // The bare id above was turned into a market link. These values already carry a scheme: https
    // and market are passed on, while http, javascript and file leave the count unchanged.
    struct Case {
        const char* url;
        bool opened;
    };
    constexpr Case kCases[] = {
        {"https://play.example.org/store/apps/details?id=com.brelmor.kite", true},
        {"market://details?id=com.brelmor.kite", true},
        {"http://apps.example.org/kite", false},
        {"javascript:alert(1)", false},
        {"file:///etc/passwd", false},
    };
    for (const auto& c : kCases) {
        manager->promoData[0].marketUrl = c.url;
        const auto before = OpenedCount();
        manager->OnClick();
        EXPECT_EQ(OpenedCount() - before, c.opened ? 1u : 0u) << c.url;
    }
    int closed = 0;
    manager->onPanelClosed.Add([&] { ++closed; });
    manager->OnClose();
    EXPECT_FALSE(manager->panelObject->ActiveSelf());
    EXPECT_EQ(closed, 1);
}

TEST_F(InternalAdTest, TheManagerWithoutReadablePromotionsShowsNothingAndGoesOn) {
    struct Case {
        const char* name;
        const char* text;  // no file when null
    };
    // The missing case must come first: the later ones write PromoData.json into the same
    // directory, where it stays for the rest of the test.
    constexpr Case kCases[] = {{"missing", nullptr}, {"damaged", "{\"promoJsonDatas\": [ {"}, {"empty", "{}"}};
    for (const auto& c : kCases) {
        if (c.text) WritePromoData(c.text);
        auto* manager = InternalAdManager::instance();
        manager->panelObject = engine::GameObject::Create("PromoPanel");
        manager->panelObject->SetActive(false);
        manager->LoadData();
        int closed = 0;
        const auto key = manager->onPanelClosed.Add([&] { ++closed; });
        manager->Show();
        manager->OnClick();
        EXPECT_FALSE(manager->panelObject->ActiveSelf()) << c.name;
        // The close event fires once although the panel never became active, so a caller waiting
        // for it can carry on.
        EXPECT_EQ(closed, 1) << c.name;
        // The handler refers to this pass's local counter, so it has to go before the counter
        // does.
        manager->onPanelClosed.Remove(key);
    }
}

}  // namespace
