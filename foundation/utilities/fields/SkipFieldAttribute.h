#pragma once

// Marks a field of a field table that the filtered field listing leaves out:
//   MakeField("cache", &Panel::cache, SkipFieldAttribute{})
struct SkipFieldAttribute {};
