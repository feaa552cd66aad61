#pragma once

#include "art/drawing.h"
#include "support.h"

namespace ct::bake {

struct ContactSheetStyle {
    int Width = 1800;
    float Zoom = 1;
    bool Dark = false;
};

/// Draws the pictures side by side, each with its name, frame and pivot.
void WriteContactSheet(std::vector<Drawing> drawings, const ContactSheetStyle& style, const fs::path& file);

} // namespace ct::bake
