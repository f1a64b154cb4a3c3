// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <vector>

// A damaged JPEG stream; the number is libjpeg's message code.
class EJPEG : public std::runtime_error {
  public:
    explicit EJPEG(int code)
        : std::runtime_error("JPEG error #" + std::to_string(code)), code_(code) {}
    int code() const { return code_; }

  private:
    int code_;
};

enum class JpegOutput {
    TrueColour,  // 3 bytes a pixel, R G B
    Palette236,  // 1 byte a pixel, an index into at most 236 colours
};

struct JpegImage {
    int width = 0;
    int height = 0;
    // Rows top to bottom, each padded to a multiple of 4 bytes as in a bitmap, so that an image
    // class can take the memory over as it is.
    std::size_t stride = 0;
    std::unique_ptr<std::uint8_t[]> pixels;
    std::vector<std::array<std::uint8_t, 3>> palette;  // empty for true colour
};

// Decodes a whole JPEG stream in one pass at full size with libjpeg: the floating-point inverse
// DCT and the library's smooth chroma upsampling. Warnings about a stream that is merely
// incomplete are not errors: the library fills in what is missing. Throws EJPEG.
JpegImage decodeJpeg(std::span<const std::uint8_t> jpeg, JpegOutput output);
