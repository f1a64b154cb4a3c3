// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/readable_text.h"

#include <algorithm>
#include <cmath>

namespace {

// The least contrast at which normal-sized text counts as readable.
constexpr double kReadableContrast = 4.5;

// The light a colour gives off as the eye weighs it, 0 for black to 1 for white.
double relativeLuminance(const QColor& colour) {
    auto linear = [](double channel) {
        return channel <= 0.03928 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) +
           0.0722 * linear(colour.blueF());
}

}  // namespace

double contrastRatio(const QColor& first, const QColor& second) {
    const double a = relativeLuminance(first);
    const double b = relativeLuminance(second);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05);
}

QColor edgeColourOn(const QColor& background, const QColor& preferred, double contrast) {
    if (contrastRatio(preferred, background) >= contrast)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    const QColor far =
        contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
    // In steps of 1/64 of the way, in whole channel values as the edge is drawn: the edge ends
    // barely darker or lighter than it needs to be.
    constexpr int kSteps = 64;
    for (int step = 1; step < kSteps; ++step) {
        const auto towardFar = [&](int near, int away) {
            return near + static_cast<int>(std::lround((away - near) * step / double(kSteps)));
        };
        const QColor moved(towardFar(preferred.red(), far.red()),
                           towardFar(preferred.green(), far.green()),
                           towardFar(preferred.blue(), far.blue()));
        if (contrastRatio(moved, background) >= contrast)
            return moved;
    }
    return far;
}

QColor readableTextOn(const QColor& background, const QColor& preferred) {
    if (contrastRatio(preferred, background) >= kReadableContrast)
        return preferred;
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return contrastRatio(black, background) >= contrastRatio(white, background) ? black : white;
}
