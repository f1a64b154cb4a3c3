// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/boxes/quoted_text.h"

#include <QList>
#include <QTextBoundaryFinder>

namespace {

// Cuts a long text down by whole graphemes, then counts the directional isolates left unbalanced
// in what remains and wraps it in enough openers and closers to balance them.
constexpr qsizetype kLongestWholeText = 200;
// Twice this equals the longest whole text, so the two ends never overlap: of 201 characters, just
// the middle one gives way to the ellipsis.
constexpr qsizetype kKeptAtEachEnd = 100;

constexpr char16_t kFirstStrongIsolate = u'\u2068';
constexpr char16_t kPopDirectionalIsolate = u'\u2069';

bool opensAnIsolate(QChar character) {
    return character == u'\u2066' || character == u'\u2067' || character == kFirstStrongIsolate;
}

// Where each character (as the reader counts them: a letter with its marks is one) begins,
// and where the text ends.
QList<qsizetype> characterBoundaries(const QString& text) {
    QList<qsizetype> boundaries;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = 0; at >= 0; at = finder.toNextBoundary())
        boundaries.append(at);
    return boundaries;
}

QString shortened(const QString& text) {
    const QList<qsizetype> boundaries = characterBoundaries(text);
    // The end of the text is a boundary too, so n characters give n + 1 entries; an empty text
    // gives 0 characters.
    const qsizetype characters = boundaries.size() - 1;
    if (characters <= kLongestWholeText)
        return text;
    return text.left(boundaries[kKeptAtEachEnd]) + u'…' +
           text.mid(boundaries[characters - kKeptAtEachEnd]);
}

}  // namespace

QString quotedText(const QString& text) {
    // Shortened before counting, since the cut may drop one half of an isolate's pair.
    const QString shown = shortened(text);
    qsizetype open = 0;
    qsizetype closedUnopened = 0;
    for (const QChar character : shown) {
        if (opensAnIsolate(character)) {
            ++open;
        } else if (character == kPopDirectionalIsolate) {
            if (open > 0)
                --open;
            else
                ++closedUnopened;
        }
    }
    // For "a", U+2069, "b", U+2066, "c" both counts are 1: two openers go before, two closers
    // after.
    return QString(closedUnopened + 1, kFirstStrongIsolate) + shown +
           QString(open + 1, kPopDirectionalIsolate);
}
