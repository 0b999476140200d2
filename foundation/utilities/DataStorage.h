#pragma once

#include <nlohmann/json.hpp>

#include <string>
#include <vector>

// What Utilities::HttpDownload hands its caller: the one JSON object it parsed, in JsonList.
class DataStorage {
public:
    std::string DatabaseName;
    std::string CollectionName;
    std::vector<nlohmann::json> JsonList;
};
