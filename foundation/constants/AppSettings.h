#pragma once

#include <string>

#include "engine/core/RunReset.h"

// The values that differ per build or per account, with neutral defaults. The start-up sets the content
// server from the command line; the others can be changed the same way by a build that has real ones.
class AppSettings {
public:
    // Scheme, host and any leading path of the content server, no trailing slash.
    static inline std::string ContentServer = "file:///nonexistent";
    static inline std::string WebSite = "https://merrowin.example";
    static inline std::string SupportMailAddress = "support@merrowin.example";
    static inline std::string ProdRemoteConfigId = "production";
    static inline std::string DevelopmentConfigId = "development";
    static inline std::string IosConfigId = "ios";
    static inline std::string AdinCubeId = "adincube";
    // Each run sets its own.
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(
        ContentServer, WebSite, SupportMailAddress, ProdRemoteConfigId, DevelopmentConfigId, IosConfigId, AdinCubeId);
};
