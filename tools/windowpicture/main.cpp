// Draws the main window whole at build time with the program's own code, for
// core/widgets/wholepicture.h: the window is built, settled and drawn live as
// the program draws it, and its pixels written as they lie (RGB888, row
// after row, each row as QImage keeps it: padded to a multiple of 4 bytes).
//   windowpicture FILE RATIO     the window at a pixel ratio into FILE
#include "core/widgets/wholepicture.h"
#include "ui/start.h"

#include <QApplication>
#include <QFile>
#include <QImage>
#include <QWidget>
#include <cstdio>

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
    QFile out(QString::fromLocal8Bit(argv[1]));
    bool written = out.open(QIODevice::WriteOnly);
    for (int y = 0; written && y < image.height(); ++y)
        written = out.write(reinterpret_cast<const char *>(image.constScanLine(y)), image.bytesPerLine()) >= 0;
    if (!written) {
        std::fprintf(stderr, "windowpicture: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
