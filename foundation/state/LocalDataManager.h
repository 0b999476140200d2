#pragma once

#include <memory>
#include <optional>

#include "engine/data/JsonRecord.h"
#include "foundation/catalogues/EConfigFileName.h"
#include "foundation/constants/GameConstants.h"
#include "foundation/singletons/GenericSingleton.h"
#include "foundation/state/LocalSaveData.h"

// Owns the state record for the whole run: loads it when created (a new record when there is none or it
// fails its check), saves it on pause, when disabled, and when asked. Also holds the edition flag.
class LocalDataManager : public GenericSingleton<LocalDataManager> {
public:
    static constexpr const char* kSaveDataKey = GameConstants::SAVE_DATA_KEY;

    LocalSaveData& SaveData() { return *saveData_; }
    bool IsHopscape = false;
    int firstEnteranceSoundCat = 0;

    std::optional<LocalSaveData> Load() const;
    LocalSaveData& Create();
    // False when the record or its integrity entry could not be written (the former record then stays the
    // one on disk); "Save Successful" is logged only on success.
    bool Save();

    // A downloaded catalogue read from the download cache; nothing when it is not cached, fails its check
    // or the main configuration names no URL for it.
    template <class T>
    std::optional<T> GetConfig(EConfigFileName name) const {
        auto text = ConfigText(name);
        if (!text) return std::nullopt;
        return engine::JsonRecord::Load<T>(*text, ConfigSource(name, false));
    }
    // A built-in catalogue read from the app's text resources; nothing (with one log line) when absent.
    template <class T>
    std::optional<T> GetLocalConfig(EConfigFileName name) const {
        auto text = LocalConfigText(name);
        if (!text) return std::nullopt;
        return engine::JsonRecord::Load<T>(*text, ConfigSource(name, true));
    }
    std::optional<std::string> ConfigText(EConfigFileName name) const;
    // How log lines name a catalogue: the built-in resource path, or the downloaded catalogue's name.
    static std::string ConfigSource(EConfigFileName name, bool builtIn);
    static std::optional<std::string> LocalConfigText(EConfigFileName name);

protected:
    bool IsPersistant() const override { return true; }
    void OnEnable() override;
    void OnDisable() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

private:
    std::unique_ptr<LocalSaveData> saveData_ = std::make_unique<LocalSaveData>();
};
