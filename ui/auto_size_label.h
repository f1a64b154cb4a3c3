#pragma once

#include <QLabel>

// A label that is exactly as large as its one line of text and paints its whole rectangle in
// its background colour, so that a highlight covers the text and nothing more. Its left and
// top edges stay where they are when the text changes. A caption too wide for the room left
// to it in its parent is shown shortened with an ellipsis, never cut at the parent's edge, and
// then the whole caption is its hint.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
  public:
    explicit AutoSizeLabel(QWidget* parent);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }  // whole, as set; text() is as shown
    void fitToText();                                    // again, after a change of font or place
    // A background other than the theme's takes black or white text wherever the theme's own
    // text would not read on it.
    void setBackground(const QColor& colour);

  private:
    QString caption_;
    bool shortened_ = false;
};
