#pragma once

#include <functional>
#include <optional>
#include <string>

#include "services/cloud/IDatabase.h"

namespace engine {
class World;
}
namespace platform {
class CloudRecordStore;
struct CloudRecordResult;
}  // namespace platform

namespace brm::database {

// Reads and writes JSON records of the cloud's realtime database at table name + "/" + user id. Every
// answer reaches the callbacks on a later frame, on the main thread. One per world (a world service,
// reached through FireDatabaseService), so it never outlives the store it talks to.
class FirebaseDatabaseManager : public IDatabase {
public:
    static constexpr const char* kNotInitialized = "[DB] Not Initialzied";
    static constexpr const char* kNotParsable = "Fetched Exists but not parsable";
    static constexpr const char* kEmpty = "Fetched Exists but empty";

    using OnText = std::function<void(const std::string&)>;

    explicit FirebaseDatabaseManager(engine::World& world);

    void Initialize(const std::string& userId, const std::string& databaseAddress) override;
    void Save(const std::string& userId, const std::string& tableName, const UserData& data, OnSuccess onSuccess,
              OnError onError) override;
    void Get(const std::string& userId, const std::string& tableName, OnRecord onSuccess, OnError onError) override;
    // As Get, but the record's raw JSON text; a missing record gives the empty text.
    void GetGeneralData(const std::string& userId, const std::string& tableName, OnText onSuccess, OnError onError);

    // The path of the last operation, if a reference could be made for it.
    const std::optional<std::string>& UserProgress() const { return userProgress; }

private:
    // The path t + "/" + u, or nothing (the reference cannot be made: a path the store refuses).
    std::optional<std::string> Reference(const std::string& userId, const std::string& tableName);

    // Reads the record at the path and hands a successful answer on; failures end in onError.
    void Fetch(const std::string& userId, const std::string& tableName, OnError onError,
               std::function<void(const platform::CloudRecordResult&, const OnError&)> onFetched);

    // The world's store, looked up at each call, so a store put in place later is the one used.
    platform::CloudRecordStore& Database() const;

    engine::World& world_;
    std::optional<std::string> userProgress;
};

}  // namespace brm::database
