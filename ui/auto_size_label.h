#pragma once

#include <QLabel>

// A label that is exactly as large as its one line of text and paints its whole rectangle in
// its background colour, so that a highlight covers the text and nothing more. Its left and
// top edges stay where they are when the text changes.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
  public:
    explicit AutoSizeLabel(QWidget* parent);

    void setCaption(const QString& caption);
    void fitToText();  // again, after a change of font
    void setBackground(const QColor& colour);
};
