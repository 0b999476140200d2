#pragma once

// The rewarded-ad gate's map of marked menu items: "RewardAd.json" in the persistent data folder lists,
// per category, whether the category and each of its items carries the ad mark. The screens ask it which
// items are marked and clear a mark once the child watched an ad; cleared marks last for the run, the file
// keeps them. The cached file is replaced when the configuration version moves past the one stored under
// "Reward_Ad_Json_Version". While ENABLE_REWARD_AD is off nothing is marked.
// A file that is not a JSON object marks nothing and is removed, so the next version fetch downloads it again.
// Reads: NewRemoteServices::ENABLE_REWARD_AD and REWARD_AD_JSON_LINK, LocalSaveData::ConfigVersion.

#include <cstddef>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/data/JsonRecord.h"

class RewardAdJsonController : public engine::Component {
public:
    static constexpr const char* kFileName = "RewardAd.json";

    struct SubCategoryData {
        std::string sub_name;
        bool ad_display = false;
        void ReadJson(const engine::JsonRecord& json);
    };
    struct CategoryData {
        std::string name;
        bool ad_display = false;
        int sub_cat_count = 0;
        // An entry that is not an object stays empty: it carries no mark.
        std::vector<std::optional<SubCategoryData>> sub_categories;
        void ReadJson(const engine::JsonRecord& json);
    };
    struct CommonAttributes {
        int ingame_count = 0;
        void ReadJson(const engine::JsonRecord& json);
    };
    struct CategoryDataList {
        CommonAttributes common_attributes;
        std::vector<CategoryData> categories;
        void ReadJson(const engine::JsonRecord& json);
    };

    // Every category read in this run, in file order; lookups use the first of a name.
    std::vector<CategoryData> categoriesList;
    // In the game sub-menus, items after this position carry the mark.
    int leftOptionItemsCount = 0;

    // Set when the component starts.
    static RewardAdJsonController* Instance() { return instance_.Get(); }

    // The refresh rule, then the cached file or a download, then FetchJson; runs across frames.
    engine::Routine DownloadJson();
    void DownloadRewardAdJson();
    void FetchJson();
    // Selects CurrentCategory by name and runs the continuation, found or not.
    void GetCategoryData(const std::string& name, const std::function<void()>& onDone);
    bool GetMainGategoryAdStatus(const std::string& name);
    bool GetSubGategoryAdStatus(int position);
    void ChangeMainCategoryAdStatus(const std::string& name);
    void ChangeSubcategoryAdStatus(const std::string& name, int position);

    // The category chosen by the last GetCategoryData; nullptr when there is none.
    const CategoryData* CurrentCategory() const;
    static std::filesystem::path FilePath();
    int DownloadJsonCalls() const { return downloadJsonCalls_; }

protected:
    void Start() override;

private:
    void DeleteOutdatedFile(const std::filesystem::path& path);

    static inline engine::Ref<RewardAdJsonController> instance_;
    bool ad_Status = false;
    bool Submenu_ad_Status = false;
    std::optional<std::size_t> currentCategory_;
    int downloadJsonCalls_ = 0;
};
