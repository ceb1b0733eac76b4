// Draws the main window's captions at build time with the program's own
// code, for core/drawncaptions: the window is built and drawn as the program
// draws it with live text, and each captioned label's size and pixels (the
// map under a transparent label included) are written down.
//   captions FILE RATIO     the captions at a pixel ratio (1 or 2) into FILE
#include "core/drawncaptions.h"
#include "core/start.h"
#include "core/widgets/clicklabel.h"

#include <QApplication>
#include <QFile>
#include <QWidget>
#include <cstdio>

using namespace zavevu;

int main(int argc, char **argv)
{
    if (argc != 3) {
        std::fputs("usage: captions FILE RATIO\n", stderr);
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

    QList<std::pair<drawncaptions::Record, QImage>> captions;
    for (ClickLabel *label : home->findChildren<ClickLabel *>()) {
        if (label->text().isEmpty())
            continue;
        // Nothing drawn at build time can be in this program: what it draws
        // now is live text.
        if (!drawncaptions::picture(label).isNull())
            return 1;
        const drawncaptions::Record record{label->objectName(), label->text(), label->font().toString(),
                                           label->logicalDpiY(), label->size()};
        captions.append({record, home->grab(label->geometry()).toImage()});
    }
    QFile out(QString::fromLocal8Bit(argv[1]));
    if (!out.open(QIODevice::WriteOnly) || out.write(drawncaptions::serialise(captions)) < 0) {
        std::fprintf(stderr, "captions: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
