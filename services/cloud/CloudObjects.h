#pragma once

// Places the app-wide components of the cloud services, kept across scene loads: the reminder scheduler
// and the push token keeper on one object, and the sign-in manager. Called once by the app's builder.
class CloudObjects {
public:
    static void Build();
};
