/*
 * Gives the store-update tests an online app with a known version and package id, and helpers that
 * place started components, build the main-menu wheel and reach the recorded link calls. The
 * constructor sets these values before a test body runs, so components placed there start with
 * them.
 */
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "engine/app/Application.h"
#include "engine/core/GameObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "main_menu/FerrisWheelController.h"
#include "platform/links/LinkOpener.h"
#include "platform/reachability/LocalReachability.h"
#include "platform/Platform.h"
#include "services/NewRemoteServices.h"
#include "tests/ui/dialogs/DialogTest.h"

namespace testsupport {

// The dialog's world with the app's version 1.19 and the Merrowin package id.
class StoreUpdateFixture : public DialogTest {
public:
    // The checker's tests expect this text to read as 1.19f, so their version tables depend on it.
    static constexpr const char* kVersion = "1.19";
    static constexpr const char* kPackageId = "com.brelmor.merrowin";

    StoreUpdateFixture() {
        auto& application = world.Service<engine::Application>();
        application.SetVersion(kVersion);
        application.SetPackageId(kPackageId);
        SetOnline(true);
        Reachability().ForceProbe(false);
    }

    platform::LocalReachability& Reachability() {
        // The reference cast throws std::bad_cast if another implementation is registered, instead
        // of handing back a null.
        return dynamic_cast<platform::LocalReachability&>(
            world.Service<platform::Platform>().Get<platform::Reachability>());
    }
    const platform::CallLog& Links() { return world.Service<platform::Platform>().Get<platform::LinkOpener>().Calls(); }

    // A component on its own object, started.
    template <class T>
    T* Place(const std::string& name) {
        T* component = engine::GameObject::Create(name)->AddComponent<T>();
        // Frames for the start hooks to run. A component that removes itself meanwhile, as a
        // second RemoteUpdateChecker does, must not be used through the returned pointer.
        Step(2);
        return component;
    }

    // The main-menu wheel with a hidden badge and an empty badge number.
    FerrisWheelController* MakeWheel() {
        auto* object = engine::GameObject::Create("FerrisWheelController");
        // Kept inactive while its fields are filled, so that hooks run on activation find the icon
        // and text in place.
        object->SetActive(false);
        auto* wheel = object->AddComponent<FerrisWheelController>();
        wheel->NotificationIcon = engine::GameObject::Create("NotificationIcon");
        wheel->NotificationIcon->SetActive(false);
        wheel->NotificationText = engine::RectTransform::CreateObject("NotificationText")->AddComponent<engine::Text>();
        object->SetActive(true);
        return wheel;
    }
};

}  // namespace testsupport
