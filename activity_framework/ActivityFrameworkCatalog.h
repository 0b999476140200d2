#pragma once

// Registers the placeholder activity screen under every scene name of the app, so each opens; the
// subsystems' catalogs then replace the ones they build. Also the finish panel's template.
class ActivityFrameworkCatalog {
public:
    static void Register();
};
