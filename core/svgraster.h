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

// The file name of a picture drawn at build time, as "icon-1@16x16.argb32"
// (premultiplied ARGB32).
QString prerenderedName(const QString &id, const QSize &device);

} // namespace zavevu::pictures
