#include "services/cloud/FirebaseDatabaseManager.h"

#include "engine/core/Log.h"
#include "engine/core/World.h"
#include "platform/Platform.h"

namespace brm::database {
namespace {

using platform::CloudRecordResult;

// Cancelled and failed operations: one diagnostic line, then the service's message to the caller.
bool Failed(const CloudRecordResult& result, const char* operation, const std::string& path,
            const IDatabase::OnError& onError) {
    if (result.Succeeded()) return false;
    const char* how = result.status == CloudRecordResult::Status::Cancelled ? " was cancelled: " : " failed: ";
    engine::Log::Warning(std::string("[cloud records] ") + operation + " " + path + how + result.error);
    if (onError) onError(result.error);
    return true;
}

}  // namespace

FirebaseDatabaseManager::FirebaseDatabaseManager(engine::World& world) : world_(world) {}

platform::CloudRecordStore& FirebaseDatabaseManager::Database() const {
    return world_.Service<platform::Platform>().Get<platform::CloudRecordStore>();
}

void FirebaseDatabaseManager::Initialize(const std::string& userId, const std::string& /*databaseAddress*/) {
    if (userId.empty()) userProgress.reset();
}

std::optional<std::string> FirebaseDatabaseManager::Reference(const std::string& userId, const std::string& tableName) {
    std::string path = tableName + "/" + userId;
    // A user id is one segment: one holding "/" or "..", or a path the store would refuse, makes no
    // reference at all, so no caller's text can reach another record.
    if (userId.find('/') != std::string::npos || !platform::CloudRecordStore::IsValidPath(path)) {
        userProgress.reset();
        return std::nullopt;
    }
    userProgress = path;
    return path;
}

void FirebaseDatabaseManager::Save(const std::string& userId, const std::string& tableName, const UserData& data,
                                   OnSuccess onSuccess, OnError onError) {
    // Without a user id the write would land on the table itself and replace every record in it.
    const auto path = userId.empty() ? std::nullopt : Reference(userId, tableName);
    if (!path) {
        if (onError) onError(kNotInitialized);
        return;
    }
    // The record's content stays out of the log.
    engine::Log::AppInfo("[DB] Saving the record at " + *path);
    // Field names in declaration order; text that is not UTF-8 is replaced rather than refused.
    const std::string text = data.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
    Database().Set(*path, text,
                   [path = *path, onSuccess = std::move(onSuccess),
                    onError = std::move(onError)](const CloudRecordResult& result) {
                       engine::Log::AppInfo("[DB] Save ended for " + path);
                       if (Failed(result, "Save", path, onError)) return;
                       if (onSuccess) onSuccess();
                   });
}

void FirebaseDatabaseManager::Fetch(const std::string& userId, const std::string& tableName, OnError onError,
                                    std::function<void(const CloudRecordResult&, const OnError&)> onFetched) {
    const auto path = Reference(userId, tableName);
    if (!path) {
        if (onError) onError(kNotInitialized);
        return;
    }
    Database().Get(*path, [path = *path, onError = std::move(onError),
                           onFetched = std::move(onFetched)](const CloudRecordResult& result) {
        if (Failed(result, "Get", path, onError)) return;
        onFetched(result, onError);
    });
}

void FirebaseDatabaseManager::Get(const std::string& userId, const std::string& tableName, OnRecord onSuccess,
                                  OnError onError) {
    Fetch(userId, tableName, std::move(onError),
          [onSuccess = std::move(onSuccess)](const CloudRecordResult& result, const OnError& onError) {
              if (!result.exists) {
                  if (onSuccess) onSuccess(UserData{});
                  return;
              }
              // Text that is not a JSON object is as unreadable as an empty one.
              auto record = result.json.empty() ? std::nullopt : engine::JsonRecord::Load<UserData>(result.json);
              if (!record) {
                  if (onError) onError(kNotParsable);
                  return;
              }
              if (record->id.empty()) {
                  if (onError) onError(kEmpty);
                  return;
              }
              if (onSuccess) onSuccess(*record);
          });
}

void FirebaseDatabaseManager::GetGeneralData(const std::string& userId, const std::string& tableName, OnText onSuccess,
                                             OnError onError) {
    Fetch(userId, tableName, std::move(onError),
          [onSuccess = std::move(onSuccess)](const CloudRecordResult& result, const OnError& onError) {
              if (!result.exists) {
                  if (onSuccess) onSuccess(std::string());
                  return;
              }
              if (result.json.empty()) {
                  if (onError) onError(kNotParsable);
                  return;
              }
              if (onSuccess) onSuccess(result.json);
          });
}

}  // namespace brm::database
