// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#include "schematic/schematic_image.h"

#include <QPainter>
#include <QTimer>

#include "schematic/jpeg_decoder.h"
#include "schematic/schematic_picture.h"

SchematicImage::SchematicImage(QByteArray jpeg, QWidget* parent)
    : QWidget(parent), jpeg_(std::move(jpeg)) {}

void SchematicImage::setScale(double scale) {
    scale_ = scale;
    update();
}

void SchematicImage::paintEvent(QPaintEvent*) {
    const qreal screenRatio = devicePixelRatioF();
    const double ratio = screenRatio * scale_;
    if (ratio != 1.0) {
        // Drawn again only when the window moves to a screen of another ratio or is rescaled.
        if (drawnRatio_ != ratio) {
            drawnForRatio_ = drawPictureForRatio(ratio);
            drawnForRatio_.setDevicePixelRatio(screenRatio);
            drawnRatio_ = ratio;
        }
        QPainter(this).drawImage(0, 0, drawnForRatio_);
        return;
    }
    if (!decodingTried_) {
        // Tried once only: a damaged picture is reported once and the box stays empty, rather
        // than raising the same error box again at every repaint.
        decodingTried_ = true;
        try {
            picture_ = decodePicture(jpeg_, depth());
        } catch (const EJPEG&) {
            // A modal box must not open in the middle of painting: the failure is reported as
            // soon as the paint is over.
            QTimer::singleShot(
                0, this, [this, error = std::current_exception()] { emit decodingFailed(error); });
        }
    }
    if (!picture_.isNull()) {
        // The stored picture's pixels are the screen's where the ratio is 1: on a screen of
        // twice the density, in a window laid out at half the size, it covers half as many
        // logical pixels.
        picture_.setDevicePixelRatio(screenRatio);
        QPainter(this).drawImage(0, 0, picture_);
    }
}
