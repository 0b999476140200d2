#pragma once

// Registers the role-play games' scenes.
class RoleplayGamesCatalog {
public:
    static void Register();
};
