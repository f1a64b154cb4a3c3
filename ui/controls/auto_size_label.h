// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QLabel>
#include <optional>

// A label that is exactly as large as its one line of text; given a background colour, it paints
// its whole rectangle in it, so that a highlight covers the text and nothing more. Its left and
// top edges stay where they are when the text changes. A caption too wide for the room left
// to it in its parent is drawn narrower, in the widest stretch of its font that fits, so that
// a number keeps every digit; only a caption that fits no stretch is cut (see fitted_text.h),
// and then the whole caption is its hint.
class AutoSizeLabel : public QLabel {
    Q_OBJECT
  public:
    explicit AutoSizeLabel(QWidget* parent);

    void setCaption(const QString& caption);
    const QString& caption() const { return caption_; }  // whole, as set; text() is as shown
    void fitToText();                                    // again, after a change of font or place
    // The label's font as its text is drawn: narrowed where the text needs it.
    QFont shownFont() const;
    // A background other than the theme's takes black or white text wherever the theme's own
    // text would not read on it.
    void setBackground(const QColor& colour);

    // A click selects the whole caption, outlining it, Ctrl+C copies it and the context menu
    // offers "Copy": always the whole caption, even where the label shows it narrowed or cut. The
    // label takes the focus only when clicked, and is no Tab stop.
    void makeCopyable();
    bool isSelected() const { return selected_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

  private:
    void select(bool selected);
    void copyCaption() const;

    bool copyable_ = false;
    bool selected_ = false;
    QString caption_;
    std::optional<int> narrowedStretch_;  // none: the font's own
    bool shortened_ = false;
};
