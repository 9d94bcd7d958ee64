#pragma once

#include <QImage>
#include <QSize>
#include <QString>

// The picture laid out on a screen of this size: centred on black (cut when
// larger), tiled from the top-left corner, or stretched to fill it.
QImage ComposeRootBackground(const QImage& picture, QSize screen, int style);

// Sets the picture, laid out for the screen, as the background pixmap of the
// X display's root window and announces it with _XROOTPMAP_ID and
// ESETROOT_PMAP_ID, freeing the pixmap an earlier setter left. The pixmap
// outlives this call (its connection's resources are kept), as window
// managers and compositors expect. Empty on success, else why not.
QString SetRootBackground(const QImage& picture, int style);
