// SPDX-FileCopyrightText: 2026 The Ferrowid developers
// SPDX-License-Identifier: GPL-3.0-or-later
#pragma once

#include <QByteArrayView>
#include <QImage>

// Decodes the schematic for a display of the given depth in bits per pixel: into a 24-bit image,
// or on a display of 8 bits or fewer into an 8-bit one of at most 236 colours. Throws EJPEG.
QImage decodePicture(QByteArrayView jpeg, int displayDepth);

// The schematic drawn anew for a screen of the given device pixel ratio (not 1), so that it is
// as sharp there as the JPEG is at a ratio of 1; the image carries the ratio.
QImage drawPictureForRatio(double ratio);
