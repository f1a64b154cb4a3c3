#include "schematic_image.h"

#include <QPainter>
#include <QTimer>

#include "error_display.h"
#include "jpeg_decoder.h"
#include "schematic_picture.h"

SchematicImage::SchematicImage(QByteArray jpeg, QWidget* parent)
    : QWidget(parent), jpeg_(std::move(jpeg)) {}

void SchematicImage::paintEvent(QPaintEvent*) {
    if (!decodingTried_) {
        // Tried once only: a damaged picture is reported once and the box stays empty, rather
        // than raising the same error box again at every repaint.
        decodingTried_ = true;
        try {
            picture_ = decodePicture(jpeg_, depth());
        } catch (const EJPEG& error) {
            // A modal box must not open in the middle of painting; it opens as soon as the
            // paint is over.
            QTimer::singleShot(0, this, [error] { showError(error); });
        }
    }
    if (!picture_.isNull())
        QPainter(this).drawImage(0, 0, picture_);
}
