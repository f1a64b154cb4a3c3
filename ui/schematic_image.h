#pragma once

#include <QByteArray>
#include <QImage>
#include <QWidget>

// The picture box of the schematic. It draws its picture at the picture's own pixel size from
// its top-left corner, clipped to the box and never scaled; what the picture leaves uncovered
// shows the parent's colour, since the box paints no background of its own. The JPEG is decoded
// on the first paint and the result serves every later paint. On a screen whose device pixel
// ratio is not 1 the box shows instead the schematic drawn anew at that ratio, at the same
// logical size, so that it stays sharp.
class SchematicImage : public QWidget {
    Q_OBJECT

  public:
    explicit SchematicImage(QByteArray jpeg, QWidget* parent = nullptr);

    // The decoded picture; null before the first paint, and after a failed decoding.
    const QImage& picture() const { return picture_; }

  protected:
    void paintEvent(QPaintEvent* event) override;

  private:
    QByteArray jpeg_;
    QImage picture_;
    QImage drawnForRatio_;
    bool decodingTried_ = false;
};
