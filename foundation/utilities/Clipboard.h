#pragma once

#include <string>

// The system clipboard through the platform's clipboard service (a value kept in the process in headless
// runs). Without a world the text reads empty and a write is dropped.
class Clipboard {
public:
    static std::string ClipboardText();
    static void ClipboardText(const std::string& text);
};
