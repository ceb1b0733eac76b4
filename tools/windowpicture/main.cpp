// Draws the main window whole at build time with the program's own code, for
// core/widgets/wholepicture.h: the window is built, settled and drawn live as
// the program draws it, and its pixels written as they lie (RGB888, row
// after row, each row as QImage keeps it: padded to a multiple of 4 bytes,
// the padding written as zeros so that two drawings are the same file).
// A FILE that already holds those bytes is left untouched, so that what is
// built from it is not built again when the window looks the same.
//   windowpicture FILE RATIO     the window at a pixel ratio into FILE
#include "core/widgets/wholepicture.h"
#include "ui/start.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <cstdio>
#include <cstring>

using namespace zavevu;

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: windowpicture FILE RATIO\n", stderr);
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    qputenv("QT_SCALE_FACTOR", argv[2]);
    // The program reads its own options from the command line: give it none.
    int appArgc = 1;
    QApplication app(appArgc, argv);
    QWidget *home = start();
    if (!home)
        return 1;
    app.processEvents();
    // Nothing drawn at build time can be in this program: what it draws now
    // is the live window.
    auto *whole = home->findChild<WholePicture *>();
    if (!whole || !whole->isLive())
        return 1;
    const QImage image = home->grab().toImage().convertToFormat(QImage::Format_RGB888);
    const qsizetype rowBytes = qsizetype(image.width()) * 3;
    QByteArray pixels(image.bytesPerLine() * image.height(), '\0');
    for (int y = 0; y < image.height(); ++y)
        std::memcpy(pixels.data() + y * image.bytesPerLine(), image.constScanLine(y), rowBytes);
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (out.open(QIODevice::ReadOnly) && out.size() == pixels.size() && out.readAll() == pixels)
        return 0;
    out.close();
    if (!out.open(QIODevice::WriteOnly) || out.write(pixels) != pixels.size()) {
        std::fprintf(stderr, "windowpicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
