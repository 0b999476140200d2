#pragma once

#include <memory>
#include <optional>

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
    // False when the record could not be written; "Save Successful" is logged only on success.
    bool Save();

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
