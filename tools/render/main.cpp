// Renders the program's windows and pictures to PNG files, offscreen, so
// that they can be looked at without a desktop.
//   render DIR [SCALE]   main window, summary table, later hosts' window, one bracket window per
//                        edition, every edition's last match sheet and first
//                        round, the tournaments menu and its nine history
//                        tables, the search window empty and with results, and contact sheets of the posters and
//                        mascots, at SCALE (1 or 2)
#include "content/sheets.h"
#include "core/bracketopening.h"
#include "core/editions.h"
#include "core/module1.h"
#include "core/pictures.h"
#include "core/windows.h"
#include "ui/search/searchwindow.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/start.h"
#include "ui/tournaments/tournaments.h"

#include <QApplication>
#include <QDir>
#include <QLineEdit>
#include <QPainter>
#include <QWidget>
#include <cstdio>

using namespace zavevu;

static void save(QWidget *w, const QString &dir, const QString &name)
{
    w->grab().save(dir + QLatin1Char('/') + name + QStringLiteral(".png"));
}

static void contactSheet(const QList<int> &numbers, const QSize &cell, qreal scale, const QString &file)
{
    const int gap = 8, cols = 6;
    const int rows = (int(numbers.size()) + cols - 1) / cols;
    QImage img(QSize(cols * (cell.width() + gap) + gap, rows * (cell.height() + gap) + gap) * scale,
               QImage::Format_ARGB32);
    img.setDevicePixelRatio(scale);
    img.fill(Qt::black);
    QPainter p(&img);
    for (int i = 0; i < numbers.size(); ++i) {
        const QPixmap pm = pictures::render(pictures::bitmap(numbers[i]), cell, scale);
        p.drawPixmap(gap + (i % cols) * (cell.width() + gap), gap + (i / cols) * (cell.height() + gap), pm);
    }
    p.end();
    img.save(file);
}

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    if (argc > 2)
        qputenv("QT_SCALE_FACTOR", argv[2]);
    const QString dir = QString::fromLocal8Bit(argc > 1 ? argv[1] : "render");
    // The program reads its own options from the command line: give it none.
    int appArgc = 1;
    QApplication app(appArgc, argv);
    QDir().mkpath(dir);
    const qreal scale = app.devicePixelRatio();

    QWidget *home = start();
    if (!home)
        return 1;
    app.processEvents();
    save(home, dir, QStringLiteral("frmHome"));

    QWidget *summary = windows::load(QStringLiteral("frmFIFA"));
    windows::showInFront(summary);
    save(summary, dir, QStringLiteral("frmFIFA"));

    QWidget *sedes = windows::load(QStringLiteral("frmSedes"));
    windows::showInFront(sedes);
    app.processEvents();
    save(sedes, dir, QStringLiteral("frmSedes"));

    for (const Edition &e : editions()) {
        Module1::MundialActual = static_cast<qint16>(e.number);
        openBracket();
        app.processEvents();
        if (QWidget *w = windows::find(QLatin1String(e.bracketWindow)))
            save(w, dir, QStringLiteral("bracket-%1").arg(e.year));
    }
    // Every edition's last sheet (its final or summary) and first round.
    for (const Edition &e : editions()) {
        const SheetRecord *last = nullptr;
        for (const SheetRecord *r : allSheets())
            if (r->edition == e.number)
                last = r;
        if (!last)
            continue;
        Module1::MundialActual = static_cast<qint16>(e.number);
        Module1::PartidoActual = static_cast<qint16>(last->key);
        Partidos();
        app.processEvents();
        save(windows::find(QStringLiteral("frmPartido")), dir, QStringLiteral("frmPartido-%1-%2").arg(e.year).arg(last->key));
    }
    for (const Edition &e : editions()) {
        if (!e.firstRoundFrame)
            continue;
        Module1::MundialActual = static_cast<qint16>(e.number);
        openFirstRound();
        app.processEvents();
        save(windows::find(QStringLiteral("frmMundial")), dir, QStringLiteral("frmMundial-%1").arg(e.year));
    }
    openTournamentsMenu();
    app.processEvents();
    QWidget *menu = windows::find(QStringLiteral("frmTorneos"));
    save(menu, dir, QStringLiteral("frmTorneos"));
    for (int i = 1; i <= 9; ++i) {
        if (auto *label = menu->findChild<QWidget *>(QStringLiteral("Label%1").arg(i)))
            QMetaObject::invokeMethod(label, "clicked");
        app.processEvents();
        if (QWidget *history = windows::find(QStringLiteral("frmLigas")))
            save(history, dir, QStringLiteral("frmLigas-Label%1").arg(i));
    }
    openSearch();
    app.processEvents();
    if (QWidget *search = windows::find(QStringLiteral("frmBuscar"))) {
        save(search, dir, QStringLiteral("frmBuscar-empty"));
        if (auto *field = search->findChild<QLineEdit *>(QStringLiteral("txtBuscar")))
            field->setText(QStringLiteral("muller"));
        app.processEvents();
        save(search, dir, QStringLiteral("frmBuscar-muller"));
    }

    QList<int> posters, mascots;
    for (const Edition &e : editions()) {
        posters << e.poster;
        if (e.mascot)
            mascots << e.mascot;
    }
    contactSheet(posters, QSize(79, 71), scale, dir + QStringLiteral("/posters.png"));
    contactSheet(mascots, QSize(65, 59), scale, dir + QStringLiteral("/mascots.png"));
    std::printf("rendered into %s at scale %g\n", qPrintable(dir), scale);
    return 0;
}
