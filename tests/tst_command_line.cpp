// The program started from a terminal: its answers to --help and --version,
// to an unknown option, and to the lack of any display, each with its exit
// status and never with a signal.
#include "core/editions.h"
#include "core/version.h"

#include <QProcess>
#include <QProcessEnvironment>
#include <QTest>

class CommandLine : public QObject {
    Q_OBJECT
private slots:
    void answers_data();
    void answers();
    void unknownOptionIsShownSafely_data();
    void unknownOptionIsShownSafely();
    void helpSpansTheCatalogue();
};

namespace {

struct Run {
    int status = -1;
    QString out;
    QString err;
};

// A session without any graphical display, unless one is given.
Run run(const QStringList &args, const QString &display = QString())
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    for (const char *name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"})
        env.remove(QLatin1String(name));
    if (!display.isEmpty())
        env.insert(QStringLiteral("DISPLAY"), display);
    QProcess p;
    p.setProcessEnvironment(env);
    p.start(QStringLiteral(ZAVEVU_BINARY), args);
    Run r;
    if (!p.waitForFinished(20000)) {
        p.kill();
        p.waitForFinished();
        return r;
    }
    // A signal (an abort, say) is never a normal end.
    if (p.exitStatus() == QProcess::NormalExit)
        r.status = p.exitCode();
    r.out = QString::fromUtf8(p.readAllStandardOutput());
    r.err = QString::fromUtf8(p.readAllStandardError());
    return r;
}

const QString kNoDisplay = QStringLiteral("zavevu: no se encontró ninguna pantalla gráfica");

} // namespace

void CommandLine::answers_data()
{
    QTest::addColumn<QStringList>("args");
    QTest::addColumn<QString>("display");
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("outStart");
    QTest::addColumn<QString>("errStart"); // and standard error is one line
    const QString none;
    const QString help = QStringLiteral("Uso: zavevu [opción]\n");
    const QString version = QStringLiteral("zavevu %1 (%2)\n").arg(QLatin1String(zavevu::version::kRelease), QLatin1String(zavevu::version::kShown));
    QTest::newRow("help") << QStringList{"--help"} << none << 0 << help << none;
    QTest::newRow("short help") << QStringList{"-h"} << none << 0 << help << none;
    QTest::newRow("version") << QStringList{"--version"} << none << 0 << version << none;
    QTest::newRow("version after a Qt option") << QStringList{"-platform", "offscreen", "--version"} << none
                                               << 0 << version << none;
    QTest::newRow("no display") << QStringList{} << none << 1 << none << kNoDisplay;
    QTest::newRow("no display, start-up probe") << QStringList{"--startup-probe"} << none << 1 << none << kNoDisplay;
    QTest::newRow("a display nobody serves") << QStringList{} << QStringLiteral(":4711") << 1 << none << kNoDisplay;
    QTest::newRow("a platform plug-in Qt lacks")
        << QStringList{"-platform", "nosuchplatform"} << QStringLiteral(":4711") << 1 << none
        << QStringLiteral("zavevu: la pantalla gráfica está indicada, pero falta el complemento «nosuchplatform» "
                          "de Qt para usarla; instale el paquete qt6-qpa-plugins");
    QTest::newRow("unknown option") << QStringList{"--bogus"} << none << 2 << none
                                    << QStringLiteral("zavevu: opción desconocida: «--bogus»\n");
    QTest::newRow("unknown option before help") << QStringList{"--bogus", "--help"} << none << 2 << none
                                                << QStringLiteral("zavevu: opción desconocida: «--bogus»\n");
}

void CommandLine::answers()
{
    QFETCH(QStringList, args);
    QFETCH(QString, display);
    QFETCH(int, status);
    QFETCH(QString, outStart);
    QFETCH(QString, errStart);
    const Run r = run(args, display);
    QVERIFY2(r.status == status, qPrintable(QStringLiteral("status %1, stderr: %2").arg(r.status).arg(r.err)));
    if (outStart.isEmpty())
        QCOMPARE(r.out, QString());
    else
        QVERIFY2(r.out.startsWith(outStart), qPrintable(r.out));
    if (errStart.isEmpty())
        QCOMPARE(r.err, QString());
    else
        QVERIFY2(r.err.startsWith(errStart), qPrintable(r.err));
    if (status == 1)
        QCOMPARE(r.err.count(QLatin1Char('\n')), 1);
}

// However long or strange the argument, the error names a short, printable
// form of it: no escape sequence or direction override reaches the terminal.
void CommandLine::unknownOptionIsShownSafely_data()
{
    QTest::addColumn<QString>("arg");
    QTest::addColumn<QString>("shown");
    QTest::newRow("very long, with escapes") << QStringLiteral("\x1b[31m") + QString(100000, QLatin1Char('x'))
                                             << QStringLiteral("[31m") + QString(36, QLatin1Char('x')) + QChar(0x2026);
    QTest::newRow("right-to-left override") << QStringLiteral("--a\u202Egnp.exe") << QStringLiteral("--agnp.exe");
    QTest::newRow("tab and newline") << QStringLiteral("--x\ty\nz") << QStringLiteral("--xyz");
    QTest::newRow("accented, kept") << QStringLiteral("--versión") << QStringLiteral("--versión");
}

void CommandLine::unknownOptionIsShownSafely()
{
    QFETCH(QString, arg);
    QFETCH(QString, shown);
    const Run r = run({arg});
    QCOMPARE(r.status, 2);
    const QString first = r.err.section(QLatin1Char('\n'), 0, 0);
    QCOMPARE(first, QStringLiteral("zavevu: opción desconocida: «%1»").arg(shown));
    for (const QChar c : r.err)
        QVERIFY2(c == QLatin1Char('\n') || (c.category() != QChar::Other_Control && c.category() != QChar::Other_Format),
                 qPrintable(QStringLiteral("U+%1 in the error").arg(c.unicode(), 4, 16, QLatin1Char('0'))));
}

// The help names the years of the first and last World Cups the program
// holds, and an unknown option is followed by that same help.
void CommandLine::helpSpansTheCatalogue()
{
    const Run help = run({QStringLiteral("--help")});
    QCOMPARE(help.status, 0);
    const QString years = QStringLiteral("de los Mundiales de fútbol de %1 a %2 y de\n")
                                  .arg(zavevu::kEditions.front().year)
                                  .arg(zavevu::kEditions.back().year);
    QVERIFY2(help.out.contains(years), qPrintable(help.out));
    const Run unknown = run({QStringLiteral("--bogus")});
    QCOMPARE(unknown.err, QStringLiteral("zavevu: opción desconocida: «--bogus»\n\n") + help.out);
}

QTEST_GUILESS_MAIN(CommandLine)
#include "tst_command_line.moc"
