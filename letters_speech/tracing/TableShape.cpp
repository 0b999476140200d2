/*
 * Gives a picker cell its number: Start keeps one already set and otherwise parses the object's
 * name.
 */
#include "letters_speech/tracing/TableShape.h"

#include <charconv>
#include <string>

#include "engine/core/GameObject.h"

int TableShape::ParseID(const std::string& objectName) {
    const std::size_t dash = objectName.find('-');
    if (dash == std::string::npos) return -1;
    int id = -1;
    const char* first = objectName.data() + dash + 1;
    const char* last = objectName.data() + objectName.size();
    const auto [end, error] = std::from_chars(first, last, id);
    // Digits must run to the end: "Cell-12" gives 12, "Cell-12a" and "Cell-" give -1.
    if (error != std::errc() || end != last) return -1;
    return id;
}

void TableShape::Start() {
    if (ID == -1) ID = ParseID(GetGameObject()->Name());
}
