/*
 * Forwards each record call to the current world's manager, or reports through onError when there
 * is no world. It holds no state of its own, so the callbacks are the only way an outcome comes
 * back.
 */
#include "services/cloud/FireDatabaseService.h"

#include "engine/core/World.h"

namespace brm::database {

FirebaseDatabaseManager* FireDatabaseService::Manager() {
    engine::World* world = engine::World::Current();
    // Asked for at each call and not kept here, so a later world supplies its own manager.
    return world ? &world->Service<FirebaseDatabaseManager>() : nullptr;
}

void FireDatabaseService::GetData(const std::string& userId, const std::string& tableName,
                                  IDatabase::OnRecord onSuccess, IDatabase::OnError onError) {
    // The callbacks are moved only on this path, which returns, so onError is still intact for the
    // line below.
    if (auto* manager = Manager()) return manager->Get(userId, tableName, std::move(onSuccess), std::move(onError));
    // This error arrives before the call returns, so a caller's state must be ready beforehand.
    if (onError) onError(FirebaseDatabaseManager::kNotInitialized);
}

void FireDatabaseService::SetData(const std::string& userId, const std::string& tableName, const UserData& data,
                                  IDatabase::OnSuccess onSuccess, IDatabase::OnError onError) {
    if (auto* manager = Manager())
        return manager->Save(userId, tableName, data, std::move(onSuccess), std::move(onError));
    if (onError) onError(FirebaseDatabaseManager::kNotInitialized);
}

void FireDatabaseService::GetGeneralData(const std::string& userId, const std::string& tableName,
                                         FirebaseDatabaseManager::OnText onSuccess, IDatabase::OnError onError) {
    if (auto* manager = Manager())
        return manager->GetGeneralData(userId, tableName, std::move(onSuccess), std::move(onError));
    if (onError) onError(FirebaseDatabaseManager::kNotInitialized);
}

}  // namespace brm::database
