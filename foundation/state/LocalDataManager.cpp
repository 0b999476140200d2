#include "foundation/state/LocalDataManager.h"

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "foundation/Utilities.h"

std::optional<LocalSaveData> LocalDataManager::Load() const {
    return Utilities::LoadJsonData<LocalSaveData>(kSaveDataKey, Utilities::ESaveTypes::Unreadable);
}

LocalSaveData& LocalDataManager::Create() {
    saveData_ = std::make_unique<LocalSaveData>();
    engine::Log::AppInfo("Created New Save Data");
    return *saveData_;
}

bool LocalDataManager::Save() {
    const auto json = saveData_->ToJson().dump();
    if (!Utilities::SaveJson(json, kSaveDataKey, Utilities::ESaveTypes::Unreadable)) return false;
    engine::Log::AppInfo("Save Successful");
    return true;
}

void LocalDataManager::OnEnable() {
    if (auto loaded = Load()) {
        saveData_ = std::make_unique<LocalSaveData>(std::move(*loaded));
    } else {
        Create();
    }
}

void LocalDataManager::OnDisable() { Save(); }

void LocalDataManager::Start() {
    saveData_->FeedbackData.IncrementAppSession();
    if (auto* application = engine::Application::Current()) application->SetSleepTimeout(engine::Application::kNeverSleep);
}

void LocalDataManager::Update() {
    if (saveData_->firstTime) return;
    saveData_->firstTime = true;
    const auto utc = engine::Time::UtcNow();
    const auto* world = engine::World::Current();
    const auto offset = world ? world->GetClock().UtcOffset() : std::chrono::seconds{0};
    const auto span = std::chrono::duration_cast<DateTimeText::Clock::duration>(
        std::chrono::duration<double>(static_cast<double>(saveData_->eventToRun) * 24 * 60 * 60));
    saveData_->EventRunningDays = DateTimeText::Value{utc + span, offset};
}

void LocalDataManager::OnApplicationPause(bool paused) {
    if (paused) Save();
}
