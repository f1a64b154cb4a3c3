#include "window_fonts.h"

#include <QFontMetrics>
#include <cmath>

namespace {

constexpr double kUnscaledDotsPerInch = 96;
constexpr int kWindowFontPixels = 14;  // text height 16
// Liberation Sans at that text height is wider than the layout's caption widths allow; narrowed
// by this much, every caption comes within 3 pixels of the width the layout gives it.
constexpr int kStretchPercent = 93;
// LabelWFS's own font: text height 29 in the layout; 25 pixels measure 28.
constexpr int kLargeFontPixels = 25;
// The legend's own font: text height 13 in the layout; 11 pixels measure 13.
constexpr int kLegendFontPixels = 11;

QFont sansOfPixels(int pixels) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setStyleHint(QFont::SansSerif);  // where it is missing, the nearest sans instead
    font.setPixelSize(pixels);
    font.setStretch(kStretchPercent);
    return font;
}

}  // namespace

QFont windowFont(double logicalDotsPerInch) {
    return sansOfPixels(static_cast<int>(
        std::lround(kWindowFontPixels * logicalDotsPerInch / kUnscaledDotsPerInch)));
}

QFont ownFontFor(OwnFont font, const LayoutScale& scale) {
    return sansOfPixels(scale(font == OwnFont::Large ? kLargeFontPixels : kLegendFontPixels));
}

int measuredTextHeight(const QFont& font) {
    return QFontMetrics(font).size(Qt::TextSingleLine, QStringLiteral("0")).height();
}
