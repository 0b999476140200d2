#pragma once

// Sizes the dialog can be asked for; the dialog looks the same at every size.
enum class EDialogBoxSizes {
    Small_Portait = 0,
    Medium_Portrait = 1,
    Large_Portrait = 2,
    Small_Landscape = 3,
    Medium_Landscape = 4,
    Large_Landscape = 5,
};
