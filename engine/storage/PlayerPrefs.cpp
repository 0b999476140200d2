#include "PlayerPrefs.h"

#include "PreferenceStore.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace engine {

PreferenceStore* PlayerPrefs::Store() {
    World* world = World::Current();
    if (!world) {
        Log::Error("PlayerPrefs: there is no world, so no preference store");
        return nullptr;
    }
    return &world->Service<PreferenceStore>();
}

int PlayerPrefs::GetInt(std::string_view key, int defaultValue) {
    auto* store = Store();
    return store ? store->GetInt(key, defaultValue) : defaultValue;
}
void PlayerPrefs::SetInt(std::string_view key, int value) {
    if (auto* store = Store()) store->SetInt(key, value);
}
float PlayerPrefs::GetFloat(std::string_view key, float defaultValue) {
    auto* store = Store();
    return store ? store->GetFloat(key, defaultValue) : defaultValue;
}
void PlayerPrefs::SetFloat(std::string_view key, float value) {
    if (auto* store = Store()) store->SetFloat(key, value);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view defaultValue) {
    auto* store = Store();
    return store ? store->GetString(key, defaultValue) : std::string(defaultValue);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view value) {
    if (auto* store = Store()) store->SetString(key, value);
}
bool PlayerPrefs::HasKey(std::string_view key) {
    auto* store = Store();
    return store && store->HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
    if (auto* store = Store()) store->DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
    if (auto* store = Store()) store->DeleteAll();
}
void PlayerPrefs::Save() {
    if (auto* store = Store()) store->Save();
}

int PlayerPrefs::GetEncryptedInt(std::string_view key, int defaultValue) {
    auto* store = Store();
    return store ? store->GetEncryptedInt(key, defaultValue) : defaultValue;
}
void PlayerPrefs::SetEncryptedInt(std::string_view key, int value) {
    if (auto* store = Store()) store->SetEncryptedInt(key, value);
}
float PlayerPrefs::GetEncryptedFloat(std::string_view key, float defaultValue) {
    auto* store = Store();
    return store ? store->GetEncryptedFloat(key, defaultValue) : defaultValue;
}
void PlayerPrefs::SetEncryptedFloat(std::string_view key, float value) {
    if (auto* store = Store()) store->SetEncryptedFloat(key, value);
}
std::string PlayerPrefs::GetEncryptedString(std::string_view key, std::string_view defaultValue) {
    auto* store = Store();
    return store ? store->GetEncryptedString(key, defaultValue) : std::string(defaultValue);
}
void PlayerPrefs::SetEncryptedString(std::string_view key, std::string_view value) {
    if (auto* store = Store()) store->SetEncryptedString(key, value);
}

}  // namespace engine
