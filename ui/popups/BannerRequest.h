#pragma once

// The banner the game popups ask for when they close: the vehicle-assembly game shows it at the other edge.
class BannerRequest {
public:
    static constexpr const char* kOtherEdgeScene = "VehicleAssemblyNew";

    static void Show();
};
