// Draws pictures of the program at build time with the program's own
// rasterizer, for the sizes its start path shows (the main window's map, the
// window icon), so that start-up copies pixels instead of drawing them.
//   prerender [--opaque] SOURCE.svg OUTDIR ID WIDTHxHEIGHT...
// writes OUTDIR/<prerenderedName(ID, size, opaque)> per size: the raw 32-bit
// pixels, row after row, in this machine's byte order (the program is built
// and run on the same architecture). With --opaque every pixel must be
// opaque, and the pixels are written as RGB32 (the same bytes, alpha 0xff).
#include "core/svgraster.h"

#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

namespace {

bool everyPixelOpaque(const QImage &img)
{
    for (int y = 0; y < img.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(img.constScanLine(y));
        for (int x = 0; x < img.width(); ++x)
            if (qAlpha(line[x]) != 255)
                return false;
    }
    return true;
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QStringList args = app.arguments().mid(1);
    const bool opaque = args.value(0) == QLatin1String("--opaque");
    if (opaque)
        args.removeFirst();
    if (args.size() < 4) {
        std::fputs("usage: prerender [--opaque] SOURCE.svg OUTDIR ID WIDTHxHEIGHT...\n", stderr);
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
        if (opaque && !everyPixelOpaque(img)) {
            std::fprintf(stderr, "prerender: %s is not opaque at %s\n", qPrintable(source), qPrintable(size));
            return 1;
        }
        QFile out(outDir + QLatin1Char('/') + zavevu::pictures::prerenderedName(id, device, opaque));
        if (!out.open(QIODevice::WriteOnly)) {
            std::fprintf(stderr, "prerender: cannot write %s\n", qPrintable(out.fileName()));
            return 1;
        }
        for (int y = 0; y < img.height(); ++y)
            out.write(reinterpret_cast<const char *>(img.constScanLine(y)), img.width() * 4);
    }
    return 0;
}
