// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "ui/controls/fitted_text.h"

#include <QFontMetrics>
#include <QStringList>
#include <algorithm>
#include <optional>

namespace {

constexpr QChar kRoundedMark(0x2248);  // ≈

// A number text read back into its parts: sign, significant digits d1…dk without leading or
// trailing zeros, and the exponent E of 0.d1…dk × 10^E.
struct NumberParts {
    bool negative = false;
    QString digits;
    int exponent = 0;
    QChar separator;  // null where the text has none
    bool exponentForm = false;
};

bool isDigits(QStringView text) {
    return !text.isEmpty() && std::ranges::all_of(text, [](QChar c) { return c.isDigit(); });
}

// [-]digits[<separator>digits][E[-]digits], the forms a number is shown in.
std::optional<NumberParts> parseNumber(const QString& text) {
    NumberParts parts;
    QStringView rest(text);
    if (rest.startsWith(u'-')) {
        parts.negative = true;
        rest = rest.mid(1);
    }
    if (const qsizetype e = rest.indexOf(u'E'); e >= 0) {
        QStringView power = rest.mid(e + 1);
        const bool negativePower = power.startsWith(u'-');
        if (negativePower)
            power = power.mid(1);
        if (!isDigits(power) || power.size() > 4)
            return std::nullopt;
        parts.exponent = negativePower ? -power.toInt() : power.toInt();
        parts.exponentForm = true;
        rest = rest.left(e);
    }
    qsizetype separator = 0;
    while (separator < rest.size() && rest[separator].isDigit())
        ++separator;
    const QStringView whole = rest.left(separator);
    QStringView fraction;
    if (separator < rest.size()) {
        parts.separator = rest[separator];
        fraction = rest.mid(separator + 1);
        if (!isDigits(fraction))
            return std::nullopt;
    }
    if (!isDigits(whole))
        return std::nullopt;
    QString digits = whole.toString() + fraction.toString();
    qsizetype leadingZeros = 0;
    while (leadingZeros < digits.size() && digits[leadingZeros] == u'0')
        ++leadingZeros;
    parts.exponent += static_cast<int>(whole.size() - leadingZeros);
    digits.remove(0, leadingZeros);
    while (digits.endsWith(u'0'))
        digits.chop(1);
    parts.digits = digits;
    return parts;
}

// Half up on the digits: a carry out of the first digit makes "1" one decade higher.
void roundToDigits(NumberParts& parts, int count) {
    if (parts.digits.size() <= count)
        return;
    const bool up = parts.digits[count] >= u'5';
    parts.digits.truncate(count);
    for (qsizetype index = count - 1; up && index >= 0; --index) {
        if (parts.digits[index] != u'9') {
            parts.digits[index] = QChar(parts.digits[index].unicode() + 1);
            break;
        }
        parts.digits[index] = u'0';
        if (index == 0) {
            parts.digits.prepend(u'1');
            ++parts.exponent;
        }
    }
    while (parts.digits.endsWith(u'0'))
        parts.digits.chop(1);
}

// Written back as NumberToText writes a number, in the notation asked for; empty when it
// needs a separator that the text did not have.
QString written(const NumberParts& parts, bool exponentForm) {
    const QString& digits = parts.digits;
    QString whole, fraction;
    if (exponentForm) {
        whole = digits.left(1);
        fraction = digits.mid(1);
    } else if (parts.exponent > 0) {
        whole = digits.left(parts.exponent).leftJustified(parts.exponent, u'0');
        fraction = digits.mid(parts.exponent);
    } else {
        whole = QStringLiteral("0");
        fraction = QString(-parts.exponent, u'0') + digits;
    }
    if (!fraction.isEmpty() && parts.separator.isNull())
        return {};
    QString text = parts.negative ? QStringLiteral("-") : QString();
    text += whole;
    if (!fraction.isEmpty())
        text += parts.separator + fraction;
    if (exponentForm)
        text += u'E' + QString::number(parts.exponent - 1);
    return text;
}

int widthOf(const QString& text, const QFont& font, int stretch) {
    QFont narrowed = font;
    narrowed.setStretch(stretch);
    return QFontMetrics(narrowed).size(Qt::TextSingleLine, text).width();
}

// The widest stretch at which the text fits the room, if any.
std::optional<int> widestStretchFitting(const QString& text, const QFont& font, int room) {
    if (text.isEmpty())
        return std::nullopt;
    if (widthOf(text, font, font.stretch()) <= room)
        return font.stretch();
    const int natural = font.stretch() == QFont::AnyStretch ? QFont::Unstretched : font.stretch();
    if (natural <= kNarrowestStretch || widthOf(text, font, kNarrowestStretch) > room)
        return std::nullopt;
    for (int stretch = natural - 1; stretch > kNarrowestStretch; --stretch) {
        if (widthOf(text, font, stretch) <= room)
            return stretch;
    }
    return kNarrowestStretch;
}

// A number's shorter forms, widest first: its exponent form with the same digits, then fewer
// digits, each in whichever notation is the narrower, marked as rounded.
QStringList shorterForms(const QString& caption, const QFont& font) {
    QStringList forms;
    const std::optional<NumberParts> parts = parseNumber(caption);
    if (!parts)
        return forms;
    const auto count = static_cast<int>(parts->digits.size());
    if (!parts->exponentForm)
        forms << numberWithDigits(caption, count, true);
    for (int digits = count - 1; digits >= 1; --digits) {
        const QString own = numberWithDigits(caption, digits, parts->exponentForm);
        const QString other = numberWithDigits(caption, digits, !parts->exponentForm);
        const bool otherNarrower =
            !other.isEmpty() && (own.isEmpty() || widthOf(other, font, font.stretch()) <
                                                      widthOf(own, font, font.stretch()));
        if (const QString& chosen = otherNarrower ? other : own; !chosen.isEmpty())
            forms << kRoundedMark + chosen;
    }
    return forms;
}

}  // namespace

QString numberWithDigits(const QString& number, int digits, bool exponentForm) {
    std::optional<NumberParts> parts = parseNumber(number);
    if (!parts || parts->digits.isEmpty())
        return {};
    roundToDigits(*parts, digits);
    return written(*parts, exponentForm);
}

FittedText fittedText(const QString& caption, const QFont& font, int room) {
    // Nearly every caption fits as it is: no other form is written or measured for it, which
    // keeps a keystroke's fifteen captions cheap.
    if (const std::optional<int> stretch = widestStretchFitting(caption, font, room))
        return {caption, *stretch};
    for (const QString& candidate : shorterForms(caption, font)) {
        if (const std::optional<int> stretch = widestStretchFitting(candidate, font, room))
            return {candidate, *stretch};
    }
    return {QFontMetrics(font).elidedText(caption, Qt::ElideRight, room), font.stretch()};
}
