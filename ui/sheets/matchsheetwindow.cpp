#include "ui/sheets/matchsheetwindow.h"

#include "content/sheetcomposer.h"
#include "core/editions.h"
#include "core/fonts.h"
#include "core/module1.h"
#include "core/twips.h"
#include "core/widgets/programwindow.h"
#include "core/widgets/readonlytextview.h"
#include "core/widgets/windowkinds.h"
#include "core/windows.h"
#include "ui/bracket/matchnames.h"

#include <QWidget>

namespace zavevu {

namespace {
const QString kName = QStringLiteral("frmPartido");
}

QWidget *createMatchSheetWindow()
{
    auto *window = new ProgramWindow;
    window->setObjectName(kName);
    makeToolWindow(window, 5250, 2625);
    window->setWindowTitle(QStringLiteral("Partido"));
    // A reader's name for the window while its title is empty (2006).
    window->setAccessibleName(QStringLiteral("Ficha del partido"));
    auto *text = new ReadOnlyTextView(QStringLiteral("Text1"), window);
    text->setGeometry(twipsRect(90, 90, 5055, 2445));
    text->setFont(designFont(Face::CourierNew, 9.75));
    QPalette pal = text->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    text->setPalette(pal);
    text->setAccessibleName(QStringLiteral("Ficha del partido"));
    return window;
}

void Partidos()
{
    QWidget *window = windows::load(kName);
    auto *text = window->findChild<ReadOnlyTextView *>(QStringLiteral("Text1"));
    QString title, sheet;
    const Edition *e = edition(Module1::MundialActual);
    if (e && *e->sheetTitle) {
        title = QString::fromUtf8(e->sheetTitle);
        sheet = composeSheet(e->number, Module1::PartidoActual);
    }
    window->setWindowTitle(title);
    text->setRawText(sheet);
    // A reader hears what the sheet is: its match, the summary or the champion.
    text->setAccessibleName(e ? sheetName(e->number, Module1::PartidoActual) : QStringLiteral("Ficha del partido"));
    windows::showInFront(window);
}

} // namespace zavevu
