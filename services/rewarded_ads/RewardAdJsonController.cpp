#include "services/rewarded_ads/RewardAdJsonController.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/app/Application.h"
#include "engine/core/Log.h"
#include "engine/core/Wait.h"
#include "engine/core/World.h"
#include "engine/data/JsonText.h"
#include "engine/files/AtomicFile.h"
#include "engine/net/HttpClient.h"
#include "engine/storage/PlayerPrefs.h"
#include "foundation/config/ConfigManager.h"
#include "foundation/constants/AppSettings.h"
#include "foundation/state/LocalDataManager.h"
#include "services/NewRemoteServices.h"

namespace {

// The remote setting, or the content server's copy while no setting names one.
std::string RewardAdLink() {
    const std::string& link = NewRemoteServices::REWARD_AD_JSON_LINK;
    return link.empty() ? AppSettings::ContentServer + NewRemoteServices::kRewardAdJsonPath : link;
}

std::string BoolText(bool value) { return value ? "True" : "False"; }

std::optional<std::string> ReadText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    if (!file) return std::nullopt;
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

}  // namespace

void RewardAdJsonController::SubCategoryData::ReadJson(const engine::JsonRecord& json) {
    json.Read("sub_name", sub_name);
    json.Read("ad_display", ad_display);
}

void RewardAdJsonController::CategoryData::ReadJson(const engine::JsonRecord& json) {
    json.Read("name", name);
    json.Read("ad_display", ad_display);
    json.Read("sub_cat_count", sub_cat_count);
    const nlohmann::json* items = json.Member("sub_categories");
    if (!items || !items->is_array()) return;
    for (const auto& item : *items) {
        if (!item.is_object()) {
            sub_categories.emplace_back();
            continue;
        }
        SubCategoryData sub;
        sub.ReadJson(engine::JsonRecord(item));
        sub_categories.emplace_back(std::move(sub));
    }
}

void RewardAdJsonController::CommonAttributes::ReadJson(const engine::JsonRecord& json) {
    json.Read("ingame_count", ingame_count);
}

void RewardAdJsonController::CategoryDataList::ReadJson(const engine::JsonRecord& json) {
    json.ReadRecord("common_attributes", common_attributes);
    const nlohmann::json* items = json.Member("categories");
    if (!items || !items->is_array()) return;
    for (const auto& item : *items) {
        if (!item.is_object()) continue;
        CategoryData category;
        category.ReadJson(engine::JsonRecord(item));
        categories.push_back(std::move(category));
    }
}

void RewardAdJsonController::Start() { instance_ = this; }

std::filesystem::path RewardAdJsonController::FilePath() {
    const auto* application = engine::Application::Current();
    return (application ? application->PersistentDataPath() : std::filesystem::path()) / kFileName;
}

void RewardAdJsonController::DeleteOutdatedFile(const std::filesystem::path& path) {
    auto* data = LocalDataManager::Instance();
    const float configVersion = data ? data->SaveData().ConfigVersion : 0.0f;
    if (engine::PlayerPrefs::GetFloat(ConfigManager::kRewardAdVersionKey, 0.0f) >= configVersion) return;
    std::error_code error;
    std::filesystem::remove(path, error);
    if (error) {
        engine::Log::AppError("Error deleting RewardAd.json data: " + error.message());
        return;
    }
    engine::Log::AppInfo("RewardAd.json data deleted successfully.");
    engine::PlayerPrefs::SetFloat(ConfigManager::kRewardAdVersionKey, configVersion);
}

engine::Routine RewardAdJsonController::DownloadJson() {
    ++downloadJsonCalls_;
    const std::filesystem::path path = FilePath();
    DeleteOutdatedFile(path);
    std::error_code error;
    if (std::filesystem::exists(path, error)) {
        engine::Log::AppInfo("JSON File Already saved");
        FetchJson();
        co_return;
    }
    auto request = GetWorld().Service<engine::HttpClient>().Get(RewardAdLink());
    co_await engine::Wait::For(request);
    if (!request->Succeeded()) {
        engine::Log::Error("Failed to download JSON: " + request->ErrorText());
        co_return;
    }
    engine::Log::AppInfo("Downloading JSON...");
    const std::string body = request->Text();
    // An answer that is not a JSON object is not kept, so the next version fetch asks for it again.
    if (auto parsed = engine::JsonText::Parse(body); !parsed || !parsed->is_object()) {
        engine::Log::Error("RewardAd.json from " + request->Url() + " is not a JSON object; nothing is marked");
        co_return;
    }
    if (!engine::AtomicFile::Write(path, std::string_view(body))) co_return;
    FetchJson();
}

void RewardAdJsonController::DownloadRewardAdJson() { StartCoroutine(DownloadJson()); }

void RewardAdJsonController::FetchJson() {
    const std::filesystem::path path = FilePath();
    const auto text = ReadText(path);
    if (!text) {
        engine::Log::AppError("JSON file not found!");
        return;
    }
    engine::Log::AppInfo(*text);
    const auto list = engine::JsonRecord::Load<CategoryDataList>(*text);
    if (!list) {
        // A damaged cache would otherwise be read, and mark nothing, until the next configuration version.
        std::error_code error;
        std::filesystem::remove(path, error);
        engine::Log::Error("RewardAd.json is not a JSON object; removed so it is downloaded again");
        return;
    }
    for (const CategoryData& category : list->categories) {
        categoriesList.push_back(category);
        engine::Log::AppInfo(category.name + " " + BoolText(category.ad_display) + " " +
                             std::to_string(category.sub_cat_count));
    }
    leftOptionItemsCount = list->common_attributes.ingame_count;
    engine::Log::AppInfo("Left Option Items Count: " + std::to_string(leftOptionItemsCount));
}

const RewardAdJsonController::CategoryData* RewardAdJsonController::CurrentCategory() const {
    return currentCategory_ && *currentCategory_ < categoriesList.size() ? &categoriesList[*currentCategory_] : nullptr;
}

void RewardAdJsonController::GetCategoryData(const std::string& name, const std::function<void()>& onDone) {
    const CategoryData* current = CurrentCategory();
    if (!current || current->name != name) {
        currentCategory_.reset();
        for (std::size_t i = 0; i < categoriesList.size(); ++i) {
            if (categoriesList[i].name == name) {
                currentCategory_ = i;
                break;
            }
        }
        if (!currentCategory_) engine::Log::AppError("Category not found!");
    }
    if (onDone) onDone();
}

bool RewardAdJsonController::GetMainGategoryAdStatus(const std::string& name) {
    if (!NewRemoteServices::ENABLE_REWARD_AD) return false;
    ad_Status = false;
    for (const CategoryData& category : categoriesList) {
        if (category.name == name) ad_Status = category.ad_display;  // the last of a name wins
    }
    return ad_Status;
}

bool RewardAdJsonController::GetSubGategoryAdStatus(int position) {
    const CategoryData* current = CurrentCategory();
    const int count = current ? static_cast<int>(current->sub_categories.size()) : 0;
    engine::Log::AppError("SubCategory Status : " + BoolText(Submenu_ad_Status) + " *** SubmenuIndex : " +
                          std::to_string(position) + " *** TotalCount : " + std::to_string(count));
    Submenu_ad_Status = false;
    if (!NewRemoteServices::ENABLE_REWARD_AD || !current || position < 0 || position >= count) return false;
    const auto& item = current->sub_categories[position];
    if (!item) {
        engine::Log::AppError("SubCategory Is Null");
        return false;
    }
    Submenu_ad_Status = item->ad_display;
    return Submenu_ad_Status;
}

void RewardAdJsonController::ChangeMainCategoryAdStatus(const std::string& name) {
    if (!NewRemoteServices::ENABLE_REWARD_AD) return;
    for (CategoryData& category : categoriesList) {
        if (category.name == name) category.ad_display = false;
    }
}

void RewardAdJsonController::ChangeSubcategoryAdStatus(const std::string& name, int position) {
    if (!NewRemoteServices::ENABLE_REWARD_AD || position < 0) return;
    for (CategoryData& category : categoriesList) {
        if (category.name != name || position >= static_cast<int>(category.sub_categories.size())) continue;
        if (auto& item = category.sub_categories[position]) item->ad_display = false;
    }
}
