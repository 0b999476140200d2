/*
 * Forwards clipboard reads and writes to the platform service of the current world, which is
 * looked up anew on each call and not kept.
 */
#include "foundation/utilities/Clipboard.h"

#include "engine/core/World.h"
#include "platform/Platform.h"

std::string Clipboard::ClipboardText() {
    auto* world = engine::World::Current();
    return world ? world->Service<platform::Platform>().Get<platform::Clipboard>().GetText() : std::string();
}

void Clipboard::ClipboardText(const std::string& text) {
    if (auto* world = engine::World::Current())
        world->Service<platform::Platform>().Get<platform::Clipboard>().SetText(text);
}
