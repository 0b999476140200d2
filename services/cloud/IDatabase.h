/*
 * Separates users of cloud records from the store behind them, with outcomes reported through
 * callbacks rather than return values.
 */
#pragma once

#include <functional>
#include <string>

#include "foundation/progress/UserData.h"

namespace brm::database {

// A store of JSON records at "table/user id".
class IDatabase {
public:
    using OnSuccess = std::function<void()>;
    using OnRecord = std::function<void(const UserData&)>;
    using OnError = std::function<void(const std::string&)>;

    virtual ~IDatabase() = default;
    virtual void Initialize(const std::string& userId, const std::string& databaseAddress) = 0;
    virtual void Save(const std::string& userId, const std::string& tableName, const UserData& data,
                      OnSuccess onSuccess, OnError onError) = 0;
    // The callback gets the record by const reference, so one that needs it after returning must
    // take a copy.
    virtual void Get(const std::string& userId, const std::string& tableName, OnRecord onSuccess, OnError onError) = 0;
};

}  // namespace brm::database
