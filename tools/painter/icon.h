#pragma once

#include <QImage>
#include <QString>

// The game's icon, `size` pixels square, drawn natively at each size.
QImage gameIcon(int size);
// Writes the icon into `folder` as an icon theme's tree: hicolor/<n>x<n>/apps/corvale.png at
// the usual sizes. Returns the number of files that could not be written.
int paintIcons(const QString& folder);
