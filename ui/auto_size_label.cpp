#include "auto_size_label.h"

AutoSizeLabel::AutoSizeLabel(QWidget* parent) : QLabel(parent) {
    setTextFormat(Qt::PlainText);
    setAutoFillBackground(true);
}

void AutoSizeLabel::setCaption(const QString& caption) {
    setText(caption);
    fitToText();
}

void AutoSizeLabel::fitToText() { resize(fontMetrics().size(Qt::TextSingleLine, text())); }

void AutoSizeLabel::setBackground(const QColor& colour) {
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colour);
    setPalette(colours);
}
