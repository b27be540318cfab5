#pragma once

#include <QImage>
#include <QString>

// Writes an image as a GIF87a file (Qt reads GIF but cannot write it). Colours are mapped to
// a fixed palette of 216 colour steps and 40 greys; the pixel codes are stored without
// compression (a clear code before the code table would widen), which every reader accepts.
bool writeGif(const QImage& image, const QString& path);
