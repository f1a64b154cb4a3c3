#include "auto_size_label.h"

#include "readable_text.h"

namespace {

// Between the label's right edge and its parent's: the group frame's line and one pixel.
constexpr int kFrameMargin = 2;

// A number keeps its exponent, which gives its magnitude, and loses its last mantissa digits
// instead: "7.043E-13" becomes "7.04…E-13", never ending on the separator before the ellipsis.
QString shortenedToFit(const QString& caption, const QFontMetrics& metrics, int room) {
    if (metrics.horizontalAdvance(caption) <= room)
        return caption;
    const qsizetype exponent = caption.indexOf(u'E');
    const QString tail = exponent > 0 ? caption.mid(exponent) : QString();
    const QString head = exponent > 0 ? caption.left(exponent) : caption;
    for (qsizetype kept = head.size() - 1; kept > 0; --kept) {
        const QString shortened = head.left(kept) + QChar(0x2026) + tail;
        if (head[kept - 1].isDigit() && metrics.horizontalAdvance(shortened) <= room)
            return shortened;
    }
    return metrics.elidedText(caption, Qt::ElideRight, room);
}

}  // namespace

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

void AutoSizeLabel::setCaption(const QString& caption) {
    caption_ = caption;
    fitToText();
}

void AutoSizeLabel::fitToText() {
    const QString shown =
        shortenedToFit(caption_, fontMetrics(), parentWidget()->width() - x() - kFrameMargin);
    setText(shown);
    // A shortened value's hint is its whole text; a caption label's own hint stays.
    if (shown != caption_) {
        setToolTip(caption_);
    } else if (shortened_) {
        setToolTip(QString());
    }
    shortened_ = shown != caption_;
    resize(fontMetrics().size(Qt::TextSingleLine, shown));
}

void AutoSizeLabel::setBackground(const QColor& colour) {
    const QPalette theme = parentWidget()->palette();
    if (colour == theme.color(QPalette::Window)) {
        setPalette(QPalette());  // the theme's colours again, as the parent has them
        return;
    }
    QPalette colours;
    colours.setColor(QPalette::Window, colour);
    colours.setColor(QPalette::WindowText,
                     readableTextOn(colour, theme.color(QPalette::WindowText)));
    setPalette(colours);
}
