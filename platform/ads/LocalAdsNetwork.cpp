/*
 * Reads the script file once, at construction, and hands it to the scripted network; with no data
 * folder or no loaded object, the default script applies.
 */
#include "LocalAdsNetwork.h"

#include "platform/support/ScriptFile.h"

namespace platform {
namespace {

AdsScript LoadScript(const PlatformSettings& settings) {
    if (settings.dataFolder.empty()) return {};
    auto object = ScriptFile::Load(settings.PlatformFolder() / LocalAdsNetwork::kFileName);
    return object ? AdsScript::FromJson(*object) : AdsScript{};
}

}  // namespace

LocalAdsNetwork::LocalAdsNetwork(engine::World& world, const PlatformSettings& settings)
    : ScriptedAdsNetwork(world, LoadScript(settings)) {}

}  // namespace platform
