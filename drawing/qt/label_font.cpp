// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "drawing/label_font.h"

#include <QFont>
#include <QFontMetrics>
#include <QImage>
#include <QPainter>

GlyphInk renderLabelGlyph(char character, int pixelSize) {
    QFont font(QStringLiteral("Liberation Sans"));
    font.setPixelSize(pixelSize);
    font.setStyleStrategy(QFont::NoAntialias);
    font.setHintingPreference(QFont::PreferFullHinting);
    const QString text(QChar::fromLatin1(character));

    // Paper with room for any glyph of the font around the pen position.
    const QFontMetrics metrics(font);
    const int side = 2 * (metrics.height() + metrics.horizontalAdvance(text));
    QImage paper(side, side, QImage::Format_RGB32);
    paper.fill(Qt::white);
    {
        QPainter painter(&paper);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(side / 4, side / 2, text);
    }

    // Crop to the ink.
    int left = side, top = side, right = -1, bottom = -1;
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            if (qGray(paper.pixel(x, y)) < 128) {
                left = std::min(left, x);
                right = std::max(right, x);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
            }
    GlyphInk glyph;
    if (right < 0)
        return glyph;  // no such glyph in the font: nothing to draw
    glyph.width = right - left + 1;
    glyph.height = bottom - top + 1;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            glyph.ink.push_back(qGray(paper.pixel(x, y)) < 128);
    return glyph;
}
