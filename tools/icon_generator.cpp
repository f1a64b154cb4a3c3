// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
// Draws the program icon and writes it as the Windows .ico and as the hicolor icons of a Linux
// desktop: a PNG at each size and a scalable SVG.
//
//     icon_generator resources/ferrowid.ico resources/icons/hicolor
#include <QDir>
#include <cstdio>
#include <fstream>
#include <string>

#include "tools/icon_image.h"
#include "tools/icon_sizes.h"

namespace {

bool writeFile(const std::string& path, const char* data, std::size_t size) {
    std::ofstream out(path, std::ios::binary);
    out.write(data, std::streamsize(size));
    return bool(out);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s ferrowid.ico hicolor-directory\n", argv[0]);
        return 2;
    }
    const IconGrid grid = drawProgramIcon();
    const std::vector<std::uint8_t> ico = encodeIco(grid);
    bool written = writeFile(argv[1], reinterpret_cast<const char*>(ico.data()), ico.size());

    const QString theme = QString::fromLocal8Bit(argv[2]);
    for (int size : kDesktopIconSizes) {
        const QString directory = QStringLiteral("%1/%2x%2/apps").arg(theme).arg(size);
        written = written && QDir().mkpath(directory) &&
                  iconImage(resizeIcon(grid, size), size)
                      .save(directory + "/" + kApplicationId + ".png", "PNG");
    }
    const QString scalable = theme + "/scalable/apps";
    const std::string svg = iconSvg(grid);
    written =
        written && QDir().mkpath(scalable) &&
        writeFile((scalable + "/" + kApplicationId + ".svg").toStdString(), svg.data(), svg.size());
    return written ? 0 : 1;
}
