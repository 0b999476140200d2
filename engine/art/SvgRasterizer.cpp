/*
 * Renders an SVG document through librsvg onto a cairo image surface, then copies the result into
 * a texture, flipping the rows and undoing the premultiplied alpha. Size and document are checked
 * first, so those failures return before any surface exists. After that, success and failure share
 * one exit that frees the error and the surface.
 */
#include "SvgRasterizer.h"

#include <cairo.h>
#include <librsvg/rsvg.h>

#include <algorithm>

#include "engine/core/Log.h"

namespace engine {

std::shared_ptr<Texture> SvgRasterizer::Render(std::string_view svg, int width, int height, const std::string& name,
                                               int margin, Color32 background) {
    if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
        Log::Error("art: picture '" + name + "' asked at " + std::to_string(width) + "x" + std::to_string(height) +
                   ", sides must be 1.." + std::to_string(kMaxSide));
        return nullptr;
    }
    // Leaves at least one pixel for the drawing: a side of 10 allows a margin of 4, a side of 11
    // allows 5.
    margin = std::clamp(margin, 0, (std::min(width, height) - 1) / 2);
    GError* error = nullptr;
    RsvgHandle* handle =
        svg.empty() ? nullptr
                    : rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error);
    // An empty document never reaches librsvg, so `error` is still null here and the message has
    // to supply its own text.
    if (!handle) {
        Log::Error("art: cannot read the SVG of '" + name + "': " + (error ? error->message : "empty document"));
        if (error) g_error_free(error);
        return nullptr;
    }
    cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, width, height);
    cairo_t* cr = cairo_create(surface);
    if (background.a > 0) {
        cairo_set_source_rgba(cr, background.r / 255.0, background.g / 255.0, background.b / 255.0,
                              background.a / 255.0);
        cairo_paint(cr);
    }
    const RsvgRectangle viewport{static_cast<double>(margin), static_cast<double>(margin),
                                 static_cast<double>(width - 2 * margin), static_cast<double>(height - 2 * margin)};
    const bool drawn = rsvg_handle_render_document(handle, cr, &viewport, &error);
    cairo_destroy(cr);
    g_object_unref(handle);
    std::shared_ptr<Texture> texture;
    // Cairo reports a failed surface through its status instead of a null pointer, so one check
    // after drawing also covers a failure to create it.
    if (!drawn || cairo_surface_status(surface) != CAIRO_STATUS_SUCCESS) {
        Log::Error("art: cannot draw the SVG of '" + name + "': " + (error ? error->message : "cairo failed"));
    } else {
        // Cairo requires a flush before the pixels are read directly, since drawing may still be
        // pending.
        cairo_surface_flush(surface);
        texture = Texture::Create(width, height, name);
        const unsigned char* data = cairo_image_surface_get_data(surface);
        // The stride is in bytes and may exceed four times the width, so rows are found through
        // it.
        const int stride = cairo_image_surface_get_stride(surface);
        auto pixels = texture->MutablePixels();
        for (int y = 0; y < height; ++y) {
            // Cairo's rows run top-down in premultiplied native-endian ARGB; texture rows bottom-up and straight.
            const auto* row = reinterpret_cast<const std::uint32_t*>(data + static_cast<std::ptrdiff_t>(y) * stride);
            Color32* out = &pixels[static_cast<std::size_t>(height - 1 - y) * static_cast<std::size_t>(width)];
            for (int x = 0; x < width; ++x) {
                const std::uint32_t p = row[x];
                const unsigned a = p >> 24;
                if (a == 0) {
                    out[x] = Color32(0, 0, 0, 0);
                    continue;
                }
                const auto straight = [a](unsigned c) {
                    // Divides by alpha, rounding to nearest: a stored 64 at alpha 128 gives (16320
                    // + 64) / 128 = 128. Alpha 0 was handled above, as it would divide by zero.
                    return static_cast<std::uint8_t>(std::min(255u, (c * 255u + a / 2) / a));
                };
                out[x] = Color32(straight((p >> 16) & 0xFF), straight((p >> 8) & 0xFF), straight(p & 0xFF),
                                 static_cast<std::uint8_t>(a));
            }
        }
    }
    if (error) g_error_free(error);
    cairo_surface_destroy(surface);
    return texture;
}

}  // namespace engine
