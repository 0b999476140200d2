#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "foundation/loaders/Activity.h"
#include "foundation/loaders/GameRoot.h"

// Loads the skill table: from the cloud record "performance_json" when online (keeping a copy in the
// preference "performance_local_json"), else from that copy, else from the built-in resource
// "GameData/abc_performance". A cloud answer that fails or is no table falls back the same offline way.
class GameData_Deserialize : public engine::Component {
public:
    static constexpr const char* kCloudRecord = "performance_json";
    static constexpr const char* kLocalCopyKey = "performance_local_json";
    static constexpr const char* kResource = "GameData/abc_performance";
    static constexpr const char* kHolderName = "SingletonObjects";
    static constexpr const char* kObjectName = "_GameData_Deserialize";
    static constexpr const char* kCreateFailedLog = "______Unable to create Game json object Exception";

    std::string dataAsJson;

    static inline bool IsParsed = false;
    static inline std::function<void()> ParseComplete;
    static inline std::function<void()> ParseStart;
    static inline std::optional<GameRoot> GameData;
    static inline engine::Ref<GameData_Deserialize> _instance;
    static inline int TotalCategories = 0;

    // The registered loader, created under "SingletonObjects" when there is none; null when it cannot be made.
    static GameData_Deserialize* instance();

    void StartParsing();
    void GetDataFromFirebase();
    void OnSuccess(const std::string& data);
    void OnFail(const std::string& msg);
    engine::Routine _Init();

    // The weights of the activity of that exact name, when a table is loaded.
    static std::optional<Activity> Get_Bubble(const std::string& bubble);

protected:
    void Awake() override { CheckForInstance(); }

private:
    void CheckForInstance();
    // Reads the table without a network: the cached copy when it holds one, else the built-in resource.
    void LoadOffline();
    // Sets GameData from the text; true when it was a table.
    static bool Parse(const std::string& text);
};
