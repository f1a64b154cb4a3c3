// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <cstdint>
#include <vector>

struct Rgb {
    std::uint8_t r, g, b;
    friend bool operator==(const Rgb&, const Rgb&) = default;
};

inline constexpr Rgb kWhite{255, 255, 255};
inline constexpr Rgb kBlack{0, 0, 0};
inline constexpr Rgb kGreen{0, 255, 0};

// An RGB picture being drawn. Every range is inclusive at both ends; what falls outside the
// picture is clipped.
class Raster {
  public:
    Raster(int width, int height, Rgb background)
        : width_(width), height_(height), pixels_(std::size_t(width) * height, background) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Rgb at(int x, int y) const { return pixels_[index(x, y)]; }
    void set(int x, int y, Rgb colour) {
        if (x >= 0 && y >= 0 && x < width_ && y < height_)
            pixels_[index(x, y)] = colour;
    }

    void fill(int x0, int y0, int x1, int y1, Rgb colour) {
        for (int y = y0; y <= y1; ++y)
            for (int x = x0; x <= x1; ++x)
                set(x, y, colour);
    }

    // Rows of 3-byte pixels, top to bottom, as a JPEG encoder reads them.
    const std::uint8_t* row(int y) const {
        return reinterpret_cast<const std::uint8_t*>(&pixels_[index(0, y)]);
    }

  private:
    std::size_t index(int x, int y) const { return std::size_t(y) * width_ + x; }

    int width_;
    int height_;
    std::vector<Rgb> pixels_;
};

static_assert(sizeof(Rgb) == 3, "rows are handed to libjpeg as packed RGB");
