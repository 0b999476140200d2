#pragma once

#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RunReset.h"
#include "engine/ui/Text.h"
#include "foundation/catalogues/LocalizationData.h"

// A scene text in the user's language. Its designed text is tag ":" default: while enabled it shows the
// tag's text in the current language's column of the localisation catalogue, or the default, and shows it
// again whenever ConfigManager::OnLocalizationTextLoaded is raised.
class LocalizedText : public engine::Component {
public:
    // Taken from the designed text each time the component is enabled.
    std::string TextTag;

    // The localisation catalogue every localised text reads: the cached one at first use in a run, else
    // an empty one; later downloads are seen from the next run on.
    static const GameData::LocalizationData& Data();
    // The tag's text in the current language; nothing when the catalogue has no such tag or no column
    // for the language, so the caller shows its built-in text.
    static std::optional<std::string> GetLocalizedText(const std::string& tag);

    void SetText();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    engine::Text* TextElement();
    static std::optional<std::size_t> CurrentColumn();

    engine::Ref<engine::Text> text_;
    // The designed text, kept while the label shows a catalogue text (which holds no tag), and that text.
    std::string designed_;
    std::optional<std::string> shown_;
    static inline std::optional<GameData::LocalizationData> data_;
    // The catalogue of one run.
    static inline const engine::RunReset runReset_ = engine::RunReset::Restoring(data_);
};
