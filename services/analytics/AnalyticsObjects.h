#pragma once

// Places the analytics facade and its timer on one object kept across scene loads. Called once by the
// app's builder, after the start-up component recorded the package id the facade files its data under.
class AnalyticsObjects {
public:
    static constexpr const char* kObjectName = "AnalyticsManager";

    // Once per run; a second call finds the object and does nothing.
    static void Build();
};
