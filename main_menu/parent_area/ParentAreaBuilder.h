#pragma once

namespace engine {
class Transform;
}
class SettingsUI;
class UpdateNotices;

// Puts the parent area into a menu canvas: the strip at the right edge with its slider button, the
// settings panel with its switches and language page, the rate-us, love-us and FAQ panels and the
// more-apps list; and, apart, the notices (badge, update and new-content popups).
class ParentAreaBuilder {
public:
    static SettingsUI* Build(engine::Transform* canvas);
    static UpdateNotices* BuildNotices(engine::Transform* canvas);
};
