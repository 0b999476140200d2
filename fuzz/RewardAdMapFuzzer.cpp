// The rewarded-ad gate's map as a downloaded "RewardAd.json": read from the data folder, then every
// category and position it names (and a few beyond) asked for and cleared. A cleared mark reads as clear.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzRequire.h"
#include "FuzzWorld.h"
#include "engine/core/GameObject.h"
#include "services/NewRemoteServices.h"
#include "services/rewarded_ads/RewardAdJsonController.h"

namespace {

RewardAdJsonController& Gate() {
    static RewardAdJsonController* gate = [] {
        FuzzWorld::Get();
        NewRemoteServices::ENABLE_REWARD_AD = true;
        return engine::GameObject::Create("RewardAd")->AddComponent<RewardAdJsonController>();
    }();
    return *gate;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    Gate();
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    RewardAdJsonController& gate = Gate();
    gate.categoriesList.clear();
    gate.leftOptionItemsCount = 0;
    // A plain write: the atomic one flushes the disk each time, a hundred times slower.
    std::ofstream file(RewardAdJsonController::FilePath(), std::ios::binary | std::ios::trunc);
    file.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    file.close();
    if (!file) std::abort();
    gate.FetchJson();

    std::vector<std::string> names;
    for (const auto& category : gate.categoriesList) names.push_back(category.name);
    names.emplace_back("NoSuchCategory");
    for (const std::string& name : names) {
        gate.GetMainGategoryAdStatus(name);
        int count = 0;
        gate.GetCategoryData(name, [&] {
            const auto* current = gate.CurrentCategory();
            count = current ? static_cast<int>(current->sub_categories.size()) : 0;
            FUZZ_REQUIRE(!current || current->name == name);
        });
        for (int position = -2; position < count + 2; ++position) {
            gate.GetSubGategoryAdStatus(position);
            gate.ChangeSubcategoryAdStatus(name, position);
            FUZZ_REQUIRE(!gate.GetSubGategoryAdStatus(position));
        }
        gate.ChangeMainCategoryAdStatus(name);
        FUZZ_REQUIRE(!gate.GetMainGategoryAdStatus(name));
    }
    return 0;
}
