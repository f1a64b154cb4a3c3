// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/window_fonts.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QStringList>
#include <cmath>

namespace {

constexpr double kUnscaledDotsPerInch = 96;
// Below this the window's figures could no longer be read.
constexpr int kSmallestWindowPixels = 7;

// One face at the pixel sizes that give the layout's text heights: 16 for the window font, 29
// for LabelWFS and 13 for the legend.
struct Face {
    const char* family;
    int windowPixels;
    int largePixels;
    int legendPixels;
    int stretchPercent;
};

// Windows has "MS Sans Serif" itself, with the layout's character heights.
[[maybe_unused]] constexpr Face kMsSansSerif{"MS Sans Serif", 13, 23, 12, QFont::Unstretched};
// Liberation Sans stands in for it elsewhere: 14, 25 and 11 pixels measure 16, 28 and 13, and
// narrowed by 7 % every caption comes within 3 pixels of the width the layout gives it.
constexpr Face kLiberationSans{"Liberation Sans", 14, 25, 11, 93};
// Every Windows has Arial, whose letters are as wide and as high as Liberation Sans's.
constexpr char kSameMetricsAsLiberation[] = "Arial";

const Face& windowFace() {
#if defined(_WIN32)
    static const bool hasMsSansSerif =
        QFontDatabase::hasFamily(QString::fromLatin1(kMsSansSerif.family));
    if (hasMsSansSerif)
        return kMsSansSerif;
#endif
    return kLiberationSans;
}

QFont sansOfPixels(int pixels) {
    const Face& face = windowFace();
    QFont font;
    font.setFamilies(
        {QString::fromLatin1(face.family), QString::fromLatin1(kSameMetricsAsLiberation)});
    font.setStyleHint(QFont::SansSerif);  // where both are missing, the nearest sans instead
    font.setPixelSize(pixels);
    font.setStretch(face.stretchPercent);
    return font;
}

}  // namespace

QFont windowFont(double logicalDotsPerInch) {
    return sansOfPixels(static_cast<int>(
        std::lround(windowFace().windowPixels * logicalDotsPerInch / kUnscaledDotsPerInch)));
}

QFont windowFontOn(const QScreen* screen) {
    return windowFont(screen != nullptr ? screen->logicalDotsPerInchY() : kUnscaledDotsPerInch);
}

QFont ownFontFor(OwnFont font, const LayoutScale& scale) {
    return sansOfPixels(
        scale(font == OwnFont::Large ? windowFace().largePixels : windowFace().legendPixels));
}

int measuredTextHeight(const QFont& font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("0")).height();
}

QFont windowFontFitting(const QFont& natural, const QSize& area,
                        const std::function<QSize(const QFont&)>& framedSize) {
    const auto fits = [&](const QFont& font) {
        const QSize size = framedSize(font);
        return size.width() <= area.width() && size.height() <= area.height();
    };
    QFont font = natural;
    while (!fits(font) && font.pixelSize() > kSmallestWindowPixels)
        font.setPixelSize(font.pixelSize() - 1);
    return font;
}
