// Renders SVG files to PNG with Qt SVG, the renderer the program itself uses,
// so that an artist sees exactly what the program will show.
//   svg2png WIDTH HEIGHT OUT.png IN.svg        one picture
//   svg2png --sheet COLS CELLW CELLH OUT.png IN.svg...   a contact sheet
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QSvgRenderer>
#include <QStringList>
#include <cstdio>

static bool renderInto(QPainter &p, const QString &file, const QRectF &box)
{
    QSvgRenderer r(file);
    if (!r.isValid()) {
        std::fprintf(stderr, "invalid svg: %s\n", qPrintable(file));
        return false;
    }
    r.render(&p, box);
    return true;
}

int main(int argc, char **argv)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList a = app.arguments().mid(1);
    if (a.size() >= 5 && a[0] == "--sheet") {
        const int cols = a[1].toInt(), cw = a[2].toInt(), ch = a[3].toInt();
        const QString out = a[4];
        const QStringList files = a.mid(5);
        const int rows = (files.size() + cols - 1) / cols;
        QImage img(cols * (cw + 8) + 8, rows * (ch + 8) + 8, QImage::Format_ARGB32);
        img.fill(QColor(40, 40, 40));
        QPainter p(&img);
        bool ok = true;
        for (int i = 0; i < files.size(); ++i)
            ok &= renderInto(p, files[i], QRectF(8 + (i % cols) * (cw + 8), 8 + (i / cols) * (ch + 8), cw, ch));
        p.end();
        return img.save(out) && ok ? 0 : 1;
    }
    if (a.size() != 4) {
        std::fprintf(stderr, "usage: svg2png W H OUT.png IN.svg | --sheet COLS CW CH OUT.png IN.svg...\n");
        return 2;
    }
    QImage img(a[0].toInt(), a[1].toInt(), QImage::Format_ARGB32);
    img.fill(Qt::transparent);
    QPainter p(&img);
    const bool ok = renderInto(p, a[3], QRectF(img.rect()));
    p.end();
    return img.save(a[2]) && ok ? 0 : 1;
}
