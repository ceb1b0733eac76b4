// Mistakes an editor makes when writing an edition by the guide
// (docs/adding-an-edition.md), each planted in a copy of one real content
// file: `sheetdump --from COPY --check` must find it and name the file and
// line to open, as it does for the real files when they are edited. Each
// row changes one line of the content as it stands.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QtTest>

namespace {

const QString kSource = QStringLiteral(ZAVEVU_SOURCE_DIR);

QString listed(const QStringList &lines) { return QStringLiteral("\n  ") + lines.join(QStringLiteral("\n  ")); }

QStringList fileLines(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? QString::fromUtf8(f.readAll()).split(QLatin1Char('\n')) : QStringList();
}

// The line (from 1) of `lines` that holds `text`, or 0.
int lineHolding(const QStringList &lines, const QString &text)
{
    for (qsizetype i = 0; i < lines.size(); ++i)
        if (lines.at(i).contains(text))
            return int(i) + 1;
    return 0;
}

struct CheckRun {
    int exitCode = -1;
    QStringList findings; // without the closing count of sheets
};

// sheetdump --check over the compiled-in content, but for the files the
// working copy `folder` holds.
CheckRun check(const QString &folder)
{
    QProcess p;
    p.start(QStringLiteral(ZAVEVU_SHEETDUMP), {QStringLiteral("--from"), folder, QStringLiteral("--check")});
    CheckRun run;
    if (!p.waitForFinished(60000))
        return run;
    run.exitCode = p.exitCode();
    for (const QString &line : QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!line.endsWith(QLatin1String(" sheets")))
            run.findings << line;
    return run;
}

} // namespace

class TestPlantedFaults : public QObject {
    Q_OBJECT

private slots:
    void contentAsWrittenIsClean();
    void plantedFaultsAreFound_data();
    void plantedFaultsAreFound();
};

// The copy changes nothing by itself: the real files, read from the source
// tree, have no finding.
void TestPlantedFaults::contentAsWrittenIsClean()
{
    const CheckRun run = check(kSource);
    QVERIFY2(run.exitCode == 0 && run.findings.isEmpty(), qPrintable(listed(run.findings)));
}

void TestPlantedFaults::plantedFaultsAreFound_data()
{
    QTest::addColumn<QString>("file");   // the content file planted, from the source tree
    QTest::addColumn<QString>("from");   // a piece of one of its lines...
    QTest::addColumn<QString>("to");     // ...written wrong
    QTest::addColumn<QString>("at");     // the file the finding starts with
    QTest::addColumn<QString>("anchor"); // what the line it names holds ("": the planted line)
    QTest::addColumn<QString>("says");   // part of the finding

    const QString b1998 = QStringLiteral("content/brackets/1998.txt");
    const QString b2002 = QStringLiteral("content/brackets/2002.txt");
    const QString s2002 = QStringLiteral("content/sheets/2002.sheets");
    const QString notTheSheets = QStringLiteral("are not the sheet's");

    // A team spelt otherwise in the bracket than in its sheet, in each kind
    // of bracket: a pair of team labels, a match label of a group.
    QTest::newRow("team spelt otherwise, frmFinales")
        << b1998 << "\"HOLANDA - 2\"" << "\"HOLLANDA - 2\"" << b1998 << QString()
        << "the caption's teams HOLLANDA and YUGOSLAVIA " + notTheSheets + " HOLANDA and YUGOSLAVIA";
    QTest::newRow("team spelt otherwise, frm1950")
        << "content/brackets/1950.txt" << "\"EE.UU. - 1 vs" << "\"E.E.U.U. - 1 vs" << "content/brackets/1950.txt"
        << QString() << "the caption's teams E.E.U.U. and INGLATERRA " + notTheSheets;
    QTest::newRow("team spelt otherwise, frm545862")
        << "content/brackets/1958.txt" << "\"IRLANDA NORTE - 0\"" << "\"IRLANDA DEL N. - 0\"" << "content/brackets/1958.txt"
        << "Label1(18)" << "the caption's teams FRANCIA and IRLANDA DEL N. " + notTheSheets;
    QTest::newRow("team spelt otherwise, in the sheet")
        << "content/sheets/1982.sheets" << "score \"FRANCIA 4 - IRLANDA NORTE 1\"" << "score \"FRANCIA 4 - IRLANDA NTE 1\""
        << "content/brackets/1982.txt" << "Label1(11)" << notTheSheets + " FRANCIA and IRLANDA NTE";
    // A row of the teams' table cut short.
    QTest::newRow("a row of the teams' table without its initials")
        << "content/teams.txt" << "| CUBA                | Cub" << "| CUBA" << "content/teams.txt" << QString()
        << "not five or six columns";
    // The sheet names another opponent with the match's score.
    QTest::newRow("the wrong opponent, the score right")
        << s2002 << "\"TURQUIA 1 - JAPON 0\"" << "\"TURQUIA 1 - CHINA 0\"" << b2002 << "Label1(12)"
        << "the caption's teams JAPON and TURQUIA " + notTheSheets + " TURQUIA and CHINA";
    // The champion's figures against its matches: with a first round in
    // the first-round text, with a replay and no first round, a shoot-out
    // won.
    QTest::newRow("champion: played is not won + drawn + lost")
        << s2002 << "  played 7" << "  played 8" << s2002 << QString() << "played 8 is not won 7 + drawn 0 + lost 0";
    QTest::newRow("champion: a goal more than its matches")
        << "content/sheets/1954.sheets" << "  for 25" << "  for 26" << "content/sheets/1954.sheets" << QString()
        << "for 26: the matches of ALEMANIA FEDERAL give 25";
    QTest::newRow("champion: a replay's win taken for a draw")
        << "content/sheets/1934.sheets" << "  won 4" << "  won 3" << "content/sheets/1934.sheets" << QString()
        << "won 3: the matches of ITALIA give 4 (its match sheets)";
    QTest::newRow("champion: a shoot-out counted as won")
        << "content/sheets/1994.sheets" << "  drawn 2" << "  drawn 1" << "content/sheets/1994.sheets" << QString()
        << "drawn 1: the matches of BRASIL give 2";
    // A goal of extra time in a final's goals line, with no extra-time line.
    QTest::newRow("extra-time goal in the goals line")
        << s2002 << "Ronaldo (Bra) 67' y 79'" << "Ronaldo (Bra) 67' y 116'" << s2002 << QString()
        << "minute 116 is extra time's";
    QTest::newRow("extra-time goal in the goals line, minute first")
        << "content/sheets/1970.sheets" << "87' Carlos Alberto (Bra)" << "97' Carlos Alberto (Bra)"
        << "content/sheets/1970.sheets" << QString() << "minute 97 is extra time's";
    QTest::newRow("extra time's goals out of order, on their own line")
        << "content/sheets/1978.sheets" << "15' Kempes (Arg), 26' Bertoni (Arg)" << "26' Bertoni (Arg), 15' Kempes (Arg)"
        << "content/sheets/1978.sheets" << QString() << "\"15' Kempes (Arg)\": out of time order";
    // A scorer's minutes out of order.
    QTest::newRow("a scorer's minutes out of order")
        << s2002 << "Ronaldo (Bra) 67' y 79'" << "Ronaldo (Bra) 79' y 67'" << s2002 << QString()
        << "\"Ronaldo (Bra) 79' y 67'\": its minutes are out of time order";
}

void TestPlantedFaults::plantedFaultsAreFound()
{
    QFETCH(QString, file);
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, at);
    QFETCH(QString, anchor);
    QFETCH(QString, says);

    QStringList lines = fileLines(kSource + QLatin1Char('/') + file);
    const int planted = lineHolding(lines, from);
    QVERIFY2(planted, qPrintable(file + QStringLiteral(" holds no line with ") + from));
    lines[planted - 1].replace(from, to);

    QTemporaryDir copy;
    QVERIFY(copy.isValid());
    const QString copied = copy.filePath(file);
    QVERIFY(QDir().mkpath(QFileInfo(copied).path()));
    QFile out(copied);
    QVERIFY(out.open(QIODevice::WriteOnly));
    out.write(lines.join(QLatin1Char('\n')).toUtf8());
    out.close();

    const int line = anchor.isEmpty() ? planted : lineHolding(fileLines(kSource + QLatin1Char('/') + at), anchor);
    QVERIFY2(line, qPrintable(at + QStringLiteral(" holds no line with ") + anchor));
    const QString where = QStringLiteral("%1:%2: ").arg(at).arg(line);
    const CheckRun run = check(copy.path());
    QCOMPARE(run.exitCode, 1);
    // A finding that starts with another file names the planted line too.
    const QString plantedAt = at == file ? QString() : QStringLiteral("%1:%2: ").arg(file).arg(planted);
    bool found = false;
    for (const QString &f : run.findings)
        found = found || (f.startsWith(where) && f.contains(says) && f.contains(plantedAt));
    QVERIFY2(found, qPrintable(QStringLiteral("no finding at %1 saying %2:").arg(where, says) + listed(run.findings)));
}

QTEST_GUILESS_MAIN(TestPlantedFaults)
#include "tst_planted_faults.moc"
