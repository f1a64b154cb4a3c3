// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "tools/jpeg_encoder.h"

#include <cstdio>
#include <cstdlib>
#include <memory>
// jpeglib.h uses FILE and size_t without including their headers.
#include <jpeglib.h>

namespace {

constexpr int kQuality = 65;  // libjpeg scales the example tables by 200 - 2 * 65 = 70 %

}  // namespace

std::vector<std::uint8_t> encodeJpeg(const Raster& picture) {
    jpeg_compress_struct info;
    jpeg_error_mgr errors;  // libjpeg's own: an error here is a bug, reported before exiting
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);

    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    jpeg_mem_dest(&info, &buffer, &size);

    info.image_width = JDIMENSION(picture.width());
    info.image_height = JDIMENSION(picture.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, kQuality, TRUE);

    // Spelled out rather than left to the defaults, which another libjpeg may choose otherwise.
    info.write_JFIF_header = TRUE;
    info.JFIF_major_version = 1;
    info.JFIF_minor_version = 1;
    info.density_unit = 0;
    info.X_density = 1;
    info.Y_density = 1;
    info.write_Adobe_marker = FALSE;
    info.comp_info[0].h_samp_factor = 2;
    info.comp_info[0].v_samp_factor = 2;
    for (int chroma = 1; chroma <= 2; ++chroma) {
        info.comp_info[chroma].h_samp_factor = 1;
        info.comp_info[chroma].v_samp_factor = 1;
    }
    info.optimize_coding = FALSE;
    info.restart_interval = 0;
    info.restart_in_rows = 0;
    info.dct_method = JDCT_ISLOW;  // integer arithmetic: the same bytes on every machine

    jpeg_start_compress(&info, TRUE);
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<JSAMPROW>(picture.row(int(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);

    const std::unique_ptr<unsigned char, decltype(&std::free)> owned(buffer, &std::free);
    return std::vector<std::uint8_t>(buffer, buffer + size);
}
