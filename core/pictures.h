#pragma once
#include <QIcon>
#include <QPixmap>
#include <QString>

// The program's pictures, all compiled in and known by an id:
// "bitmap:N" (posters N = year, mascots N = year modulo 100), "icon:1" (the
// ball), "icon:2" (the globe), "map", "lens" (the search on the main
// window), "sedes" (the later hosts' window's map), "sedes-button" (the
// main window's way to it), and "" for the empty picture.
namespace zavevu::pictures {

QString bitmap(int number);
QString icon(int number);
QString map();
QString lens();
QString sedes();
QString sedesButton();
QString empty();

// The resource path of the picture's vector source, or empty when the id
// names no picture.
QString sourcePath(const QString &id);

// The picture drawn at a logical size for a device-pixel ratio; rendered
// once per size and kept. A null pixmap for the empty picture or an unknown id.
QPixmap render(const QString &id, const QSize &logicalSize, qreal devicePixelRatio);

// Forgets every picture drawn so far, so that the next render draws anew
// (the benchmarks measure a first draw with it).
void dropCache();

// The ball, at the sizes a window icon is asked for.
QIcon windowIcon();

} // namespace zavevu::pictures
