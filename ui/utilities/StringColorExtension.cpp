#include "ui/utilities/StringColorExtension.h"

namespace {

std::string Wrapped(std::string_view open, std::string_view text, std::string_view close) {
    std::string result;
    result.reserve(open.size() + text.size() + close.size());
    result.append(open).append(text).append(close);
    return result;
}

}  // namespace

std::string StringColorExtension::Colored(std::string_view text, std::string_view hex) {
    return Wrapped("<color=" + std::string(hex) + ">", text, "</color>");
}

std::string StringColorExtension::ToBold(std::string_view text) { return Wrapped("<b>", text, "</b>"); }

std::string StringColorExtension::ToItalic(std::string_view text) { return Wrapped("<i>", text, "</i>"); }

std::string StringColorExtension::ToSize(std::string_view text, int size) {
    return Wrapped("<size=" + std::to_string(size) + ">", text, "</size>");
}
