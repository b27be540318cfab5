#pragma once

#include <QImage>
#include <QString>

// Writes an image as a GIF89a file (Qt reads GIF but cannot write it). Colours are mapped to
// a fixed palette of 216 colour steps and 39 greys; in an image with an alpha channel, pixels
// more than half transparent become the palette's transparent entry. The pixel codes are
// stored without compression (a clear code before the code table would widen), which every
// reader accepts.
bool writeGif(const QImage& image, const QString& path);
