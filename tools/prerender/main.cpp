// Draws pictures of the program at build time with the program's own
// rasterizer, at the sizes its windows show them (cmake/prerendered.cmake),
// so that a window copies pixels instead of drawing them.
//   prerender SOURCE.svg OUTDIR ID WIDTHxHEIGHT...
// writes OUTDIR/<prerenderedName(ID, size)> per size: the raw premultiplied
// ARGB32 pixels, row after row, in this machine's byte order (the program is
// built and run on the same architecture).
#include "core/svgraster.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    const QStringList args = app.arguments().mid(1);
    if (args.size() < 4) {
        std::fputs("usage: prerender SOURCE.svg OUTDIR ID WIDTHxHEIGHT...\n", stderr);
        return 2;
    }
    const QString source = args[0], outDir = args[1], id = args[2];
    QDir().mkpath(outDir);
    for (const QString &size : args.mid(3)) {
        const QStringList wh = size.split(QLatin1Char('x'));
        const QSize device(wh.value(0).toInt(), wh.value(1).toInt());
        const QImage img = zavevu::pictures::rasterizeSvg(source, device);
        if (img.isNull()) {
            std::fprintf(stderr, "prerender: cannot draw %s at %s\n", qPrintable(source), qPrintable(size));
            return 1;
        }
        QFile out(outDir + QLatin1Char('/') + zavevu::pictures::prerenderedName(id, device));
        if (!out.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "prerender: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
        for (int y = 0; y < img.height(); ++y)
            out.write(reinterpret_cast<const char *>(img.constScanLine(y)), img.width() * 4);
    }
    return 0;
}
