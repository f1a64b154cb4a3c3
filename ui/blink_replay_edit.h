// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QFont>
#include <QImage>
#include <QLineEdit>
#include <QRect>
#include <QString>
#include <optional>

// A line edit whose blinking caret costs no more with a long text than with a short one.
// QLineEdit lays out and draws its whole text on every paint, however small the area asked
// for: with 100 kB in the field each blink, and each key's release, took some 20 ms. While
// nothing but the caret changes, what QLineEdit shows around the caret alternates between two
// pictures; this field keeps both as QLineEdit painted them into the window and puts them back
// in turn, or the one with the caret when QLineEdit restarts its blink. Any other change hands
// painting back to QLineEdit.
class BlinkReplayEdit : public QLineEdit {
  public:
    explicit BlinkReplayEdit(QWidget* parent);

  protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

  private:
    // What QLineEdit's painting depends on besides the caret's phase. A change it misses still
    // shows as a third picture at QLineEdit's next painting.
    struct Look {
        QString text;
        int cursor = 0;
        int selectionStart = 0;
        int selectionLength = 0;
        bool focus = false;
        bool enabled = false;
        bool active = false;
        bool hovered = false;
        QRect rect;
        qint64 palette = 0;
        QFont font;
        bool operator==(const Look&) const = default;
    };
    Look currentLook() const;
    // The window image being painted, and where this field's origin lies in it.
    QImage* paintedImage(QPointF* origin = nullptr) const;
    QImage pictureOf(const QImage& image, const QRect& area, QPointF origin) const;
    bool showAgain(const QRegion& asked);
    void remember(const Look& look, const QRegion& painted);
    void forget();

    Look look_;
    QRect area_;          // the caret's neighbourhood, which QLineEdit updates at each blink
    QImage pictures_[2];  // the neighbourhood as shown, and in the other phase
    std::optional<bool> shownWithCaret_;
    bool caretRestarted_ = false;  // QLineEdit shows the caret next
};
