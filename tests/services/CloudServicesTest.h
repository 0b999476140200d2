#pragma once

#include <sqlite3.h>

#include <optional>
#include <string>

#include "LogCapture.h"
#include "TempDir.h"
#include "WorldTest.h"
#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "foundation/startup/TheAllMotherOfInit.h"
#include "platform/Platform.h"
#include "services/CloudMessagingManager.h"
#include "services/cloud/LoginHandler.h"

namespace servicestest {

// A world whose data folder, preference store and platform stand-ins live in a fresh temporary folder, the
// app's own log switched on and captured, and the statics of the start-up and the push set-up reset.
class CloudServicesTest : public testsupport::WorldTest {
public:
    CloudServicesTest() {
        world.Service<engine::Application>().SetPersistentDataPath(dataDir.Path());
        world.Service<engine::PreferenceStore>();
        platform::PlatformSettings settings;
        settings.dataFolder = dataDir.Path();
        world.Service<platform::Platform>().Configure(settings);
        ResetStatics();
        engine::Log::SetAppLogEnabled(true);
    }
    ~CloudServicesTest() override {
        // A normal quit, so the singletons' statics start afresh for the next test in this process.
        world.Shutdown();
        engine::Log::SetAppLogEnabled(false);
        ResetStatics();
    }

    static void ResetStatics() {
        TheAllMotherOfInit::PackageName.clear();
        TheAllMotherOfInit::isFirebaseInitialized = false;
        TheAllMotherOfInit::FirebaeInitIsDone.Clear();
        FirebaseAuthAPI::LoginHandler::OnFirebaseInitDone.Clear();
        CloudMessagingManager::messanger.reset();
    }

    template <class Service>
    Service& Get() {
        return world.Service<platform::Platform>().Get<Service>();
    }

    // The value the preference store keeps on disk for a key, as stored (sealed, for encrypted ones).
    std::optional<std::string> RawPreference(const std::string& key) const {
        sqlite3* db = nullptr;
        const auto file = dataDir.Path() / engine::PreferenceStore::kDatabaseName;
        std::optional<std::string> value;
        if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
            sqlite3_stmt* statement = nullptr;
            if (sqlite3_prepare_v2(db, "SELECT value FROM preferences WHERE key = ?1", -1, &statement, nullptr) ==
                SQLITE_OK) {
                sqlite3_bind_text(statement, 1, key.c_str(), -1, SQLITE_TRANSIENT);
                if (sqlite3_step(statement) == SQLITE_ROW) {
                    const auto* bytes = static_cast<const char*>(sqlite3_column_blob(statement, 0));
                    value.emplace(bytes ? bytes : "", static_cast<std::size_t>(sqlite3_column_bytes(statement, 0)));
                }
                sqlite3_finalize(statement);
            }
        }
        sqlite3_close(db);
        return value;
    }

    // No logged line holds the text.
    bool NeverLogged(const std::string& text) const { return !text.empty() && !log.Contains(text); }

    testsupport::TempDir dataDir;
    testsupport::LogCapture log;
};

}  // namespace servicestest
