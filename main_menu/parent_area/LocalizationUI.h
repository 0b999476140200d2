#pragma once

#include <optional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/math/Color.h"
#include "foundation/catalogues/LocalizationData.h"
#include "ui/panels/UIPanel.h"

namespace engine {
class GameObject;
}

// The language page of the settings panel: English and every language of the localisation catalogue, the
// current one green. Picking another switches every localised text at once and fetches its voice-overs;
// when that fetch fails, the previous language comes back, and that is saved too.
class LocalizationUI : public UIPanel {
public:
    static constexpr const char* kEnglish = "English";
    static constexpr engine::Color kCurrentColor{0, 1, 0, 1};
    static constexpr engine::Color kOtherColor{1, 1, 1, 1};

    // Set in the scene: a row (text, image, button) kept hidden, and the rows' parent.
    engine::Ref<engine::GameObject> LanguagePrefab;
    engine::Ref<engine::GameObject> Container;
    std::optional<GameData::LocalizationData> ConfigData;

    void InitLanguages();
    void OnChangeLanguage(engine::GameObject* row);

protected:
    void Start() override;

private:
    void AddRow(const std::string& language, const std::string& current);
    static void SetLanguage(const std::string& language);
    static void SaveRecord();
};
