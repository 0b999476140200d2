/*
 * Turns a layout text into the record that the hub's pages read when they open.
 */
#include "main_menu/category_hub/JsonManager.h"

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"

void JsonManager::StartManager(std::string_view json) {
    // Parsed quietly here, so a bad record makes exactly one line: this one.
    const bool shallow = engine::JsonText::TextDepth(json) <= engine::JsonText::kDefaultMaxDepth;
    // Depth is measured first, so text nested too deeply never reaches the parser; with exceptions
    // off, malformed text gives a discarded value instead of a throw.
    const nlohmann::json value = shallow ? nlohmann::json::parse(json, nullptr, false) : nlohmann::json();
    if (!shallow || value.is_discarded() || !value.is_object()) {
        engine::Log::Error("JsonManager: the hub layout is not a JSON object; the pages keep their own layout");
        return;
    }
    // Filled as a local, so activityData changes only once reading is done.
    Merrowin::Framework::ActivityDataJsonHead record;
    record.ReadJson(engine::JsonRecord(value));
    activityData = std::move(record);
}
