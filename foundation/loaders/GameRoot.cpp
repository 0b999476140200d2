/*
 * Turns text into a skill table and back; Parse catches the JSON exceptions of the nested readers,
 * so its callers check only for an empty result.
 */
#include "foundation/loaders/GameRoot.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/JsonText.h"

std::optional<GameRoot> GameRoot::Parse(std::string_view text) {
    const auto value = engine::JsonText::Parse(text);
    if (!value || !value->is_object()) {
        engine::Log::Error("GameRoot: the skill table is not a JSON object");
        return std::nullopt;
    }
    // A missing "bubbles" key is no failure: "{}" gives a table with all weights 0.
    GameRoot root;
    try {
        if (auto found = value->find("bubbles"); found != value->end()) found->get_to(root.bubbles);
    } catch (const nlohmann::json::exception& error) {
        engine::Log::Error(std::string("GameRoot: unreadable skill table: ") + error.what());
        return std::nullopt;
    }
    return root;
}

std::string GameRoot::ToJson() const {
    nlohmann::json json = nlohmann::json::object();
    json["bubbles"] = bubbles;
    return json.dump();
}
