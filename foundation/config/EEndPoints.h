#pragma once

#include <string>

#include "foundation/constants/AppSettings.h"
#include "foundation/extensions/EnumInfo.h"

// The two fixed endpoints of the remote configuration. A description is the endpoint's path on the
// content server, whose scheme and host are a setting.
enum class EEndPoints { VersionEndPoint = 0, ConfigEndPoint = 1 };

template <>
struct EnumInfo<EEndPoints> {
    static constexpr std::string_view kTypeName = "EEndPoints";
    static constexpr EnumEntry<EEndPoints> kEntries[] = {
        {EEndPoints::VersionEndPoint, "VersionEndPoint", "/bq/pebblix/android/json_cdn_new/Version.json"},
        {EEndPoints::ConfigEndPoint, "ConfigEndPoint", "/bq/pebblix/android/json_cdn_new/MainTest.json"},
    };
};

// The endpoint's URL on the configured content server.
inline std::string EndPointUrl(EEndPoints endPoint) {
    return AppSettings::ContentServer + std::string(EnumEntries<EEndPoints>::ByValue(endPoint)->description);
}
