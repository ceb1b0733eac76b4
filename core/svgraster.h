#pragma once
#include <QImage>
#include <QSize>
#include <QString>

// The one way the program turns a vector picture into pixels. The program
// calls it at run time, and tools/prerender at build time for the pictures
// on the start path, so that both give the same pixels.
namespace zavevu::pictures {

// The SVG file at `path` stretched to `device` pixels, premultiplied ARGB32
// over transparency; a null image when the file is no valid SVG.
QImage rasterizeSvg(const QString &path, const QSize &device);

// The file name of a picture drawn at build time: "map@575x387.rgb32" for
// an opaque picture (the form Qt keeps an opaque pixmap in, so the pixmap can
// use the data where it lies), "icon-1@16x16.argb32" for one with
// transparency (premultiplied).
QString prerenderedName(const QString &id, const QSize &device, bool opaque);

} // namespace zavevu::pictures
