// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>
#include <exception>

// The picture box of the schematic. It draws its picture at the picture's own pixel size from
// its top-left corner, clipped to the box and never scaled; what the picture leaves uncovered
// shows the parent's colour, since the box paints no background of its own. The JPEG is decoded
// on the first paint and the result serves every later paint. On a screen whose device pixel
// ratio is not 1 the box shows instead the schematic drawn anew at that ratio, at the same
// logical size, so that it stays sharp. A window laid out smaller than its design to fit a
// small screen shows the picture at that scale too, drawn anew for it. A picture that cannot be
// decoded leaves the box empty and is reported once, after the paint, for the window to show.
class SchematicImage : public QWidget {
    Q_OBJECT

  public:
    explicit SchematicImage(QByteArray jpeg, QWidget* parent = nullptr);

    // The picture's size on screen over its own: below 1 where the window had to be laid out
    // smaller.
    void setScale(double scale);

    // The decoded picture; null before the first paint, and after a failed decoding.
    const QImage& picture() const { return picture_; }

  signals:
    // The picture could not be decoded (an EJPEG). Sent once, once the paint is over, so that
    // whoever shows it may open a modal box.
    void decodingFailed(std::exception_ptr error);

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QByteArray jpeg_;
    QImage picture_;
    double scale_ = 1.0;
    QImage drawnForRatio_;
    double drawnRatio_ = 0.0;  // what drawnForRatio_ was drawn for: the scale times the screen's
    bool decodingTried_ = false;
};
