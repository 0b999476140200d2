#pragma once

#include <string>

#include "services/cloud/FirebaseDatabaseManager.h"

namespace brm::database {

// The app's entry to the cloud records. The manager behind it is made on first use and lasts the run
// (the current world); without a world every call ends in "[DB] Not Initialzied".
class FireDatabaseService {
public:
    static void GetData(const std::string& userId, const std::string& tableName, IDatabase::OnRecord onSuccess,
                        IDatabase::OnError onError);
    static void SetData(const std::string& userId, const std::string& tableName, const UserData& data,
                        IDatabase::OnSuccess onSuccess, IDatabase::OnError onError);
    static void GetGeneralData(const std::string& userId, const std::string& tableName,
                               FirebaseDatabaseManager::OnText onSuccess, IDatabase::OnError onError);

    static FirebaseDatabaseManager* Manager();
};

}  // namespace brm::database
