// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "schematic/jpeg_decoder.h"

#include <csetjmp>
#include <cstdio>
// jpeglib.h uses FILE and size_t without including their headers.
#include <jpeglib.h>

namespace {

constexpr int kPaletteColours = 236;  // leaves 20 entries of an 8-bit display to the system

struct ErrorManager {
    jpeg_error_mgr library;
    std::jmp_buf escape;
};

// libjpeg cannot carry a C++ exception through its own frames; it jumps back to decompress()
// instead, which turns the message code into EJPEG.
[[noreturn]] void escapeFromLibrary(j_common_ptr info) {
    std::longjmp(reinterpret_cast<ErrorManager*>(info->err)->escape, 1);
}

// Warnings (a stream that merely ends early, say) would otherwise go to stderr.
void keepQuiet(j_common_ptr) {}

// Returns 0, or libjpeg's code of the error that stopped it. Every C++ object it fills lives in
// the caller, and its own locals are plain data, so the jump back skips no destructor and
// leaves nothing indeterminate behind.
int decompress(jpeg_decompress_struct& info, ErrorManager& errors,
               std::span<const std::uint8_t> jpeg, JpegOutput output, JpegImage& image) {
    if (setjmp(errors.escape) != 0)
        return errors.library.msg_code;

    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, jpeg.data(), static_cast<unsigned long>(jpeg.size()));
    jpeg_read_header(&info, TRUE);

    info.scale_num = 1;
    info.scale_denom = 1;
    info.out_color_space = JCS_RGB;
    info.dct_method = JDCT_FLOAT;
    info.do_fancy_upsampling = TRUE;
    info.do_block_smoothing = TRUE;  // acts on progressive streams only
    info.buffered_image = FALSE;
    if (output == JpegOutput::Palette236) {
        info.quantize_colors = TRUE;
        info.desired_number_of_colors = kPaletteColours;
        info.two_pass_quantize = TRUE;
        info.dither_mode = JDITHER_FS;
    }

    jpeg_start_decompress(&info);
    image.width = int(info.output_width);
    image.height = int(info.output_height);
    image.stride = (std::size_t(info.output_width) * info.output_components + 3) / 4 * 4;
    image.pixels = std::make_unique_for_overwrite<std::uint8_t[]>(image.stride * image.height);
    while (info.output_scanline < info.output_height) {
        JSAMPROW row = image.pixels.get() + image.stride * info.output_scanline;
        jpeg_read_scanlines(&info, &row, 1);
    }
    if (info.quantize_colors)
        for (int i = 0; i < info.actual_number_of_colors; ++i)
            image.palette.push_back(
                {info.colormap[0][i], info.colormap[1][i], info.colormap[2][i]});
    jpeg_finish_decompress(&info);
    return 0;
}

}  // namespace

JpegImage decodeJpeg(std::span<const std::uint8_t> jpeg, JpegOutput output) {
    jpeg_decompress_struct info{};
    ErrorManager errors;
    info.err = jpeg_std_error(&errors.library);
    errors.library.error_exit = escapeFromLibrary;
    errors.library.output_message = keepQuiet;

    JpegImage image;
    const int error = decompress(info, errors, jpeg, output, image);
    jpeg_destroy_decompress(&info);
    if (error != 0)
        throw EJPEG(error);
    return image;
}
