// The facts a row of core/editions.h writes that the content writes too:
// the year inside its titles and its first-round caption, its summary's
// champion and runner-up against the standings of its bracket and its
// champion sheet. `sheetdump --check` reports what disagrees; here, rows
// written wrong show each comparison reporting, naming the row's line and
// the twin's file and line.
#include "content/brackets/captions.h"
#include "content/contentcheck.h"
#include "content/sheetcatalogue.h"
#include "core/editions.h"

#include <QFile>
#include <QtTest>

using namespace zavevu;

namespace {

QString listed(const QStringList &lines) { return QStringLiteral("\n  ") + lines.join(QStringLiteral("\n  ")); }

const Edition *editionOfYear(int year)
{
    for (const Edition &e : editions())
        if (e.year == year)
            return &e;
    return nullptr;
}

} // namespace

class TestEditionFacts : public QObject {
    Q_OBJECT

private slots:
    void catalogueAgrees();
    void rowLinesAreTheRows();
    void wrongRowsAreFound_data();
    void wrongRowsAreFound();
};

void TestEditionFacts::catalogueAgrees()
{
    const QStringList findings = editionFindings();
    QVERIFY2(findings.isEmpty(), qPrintable(listed(findings)));
}

// The line a finding names is the line of core/editions.h that writes the
// row's year.
void TestEditionFacts::rowLinesAreTheRows()
{
    QFile source(QStringLiteral(ZAVEVU_REFERENCE_DIR "/../../core/editions.h"));
    QVERIFY(source.open(QIODevice::ReadOnly));
    const QStringList lines = QString::fromUtf8(source.readAll()).split(QLatin1Char('\n'));
    for (const Edition &e : editions()) {
        const QString line = lines.value(e.year.line - 1);
        QVERIFY2(line.contains(QStringLiteral(".year = %1,").arg(e.year)),
                 qPrintable(QStringLiteral("%1: line %2 is \"%3\"").arg(e.year).arg(e.year.line).arg(line)));
    }
}

// The edition's row as the catalogue writes it, with one field written
// otherwise, against the edition's real captions and champion sheet.
void TestEditionFacts::wrongRowsAreFound_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("field"); // "" for the row as written
    QTest::addColumn<QByteArray>("value");
    QTest::addColumn<QStringList>("found"); // one finding for each, containing it
    QTest::newRow("1986 as written") << 1986 << QString() << QByteArray() << QStringList{};
    QTest::newRow("R.CHECA is Checoslovaquia") << 1934 << QString() << QByteArray() << QStringList{};
    QTest::newRow("HUNGRIA is Hungría") << 1938 << QString() << QByteArray() << QStringList{};
    QTest::newRow("2006 as written") << 2006 << QString() << QByteArray() << QStringList{};
    QTest::newRow("bracketTitle of another year")
        << 1986 << "bracketTitle" << QByteArray("MUNDIAL MEXICO - 1970")
        << QStringList{"bracketTitle \"MUNDIAL MEXICO - 1970\" does not give the row's year 1986"};
    QTest::newRow("sheetTitle without a year")
        << 1986 << "sheetTitle" << QByteArray("MUNDIAL DE ZAVEVU MEXICO")
        << QStringList{"sheetTitle \"MUNDIAL DE ZAVEVU MEXICO\" does not give the row's year 1986"};
    QTest::newRow("firstRoundCaption with two years")
        << 1986 << "firstRoundCaption" << QByteArray("MUNDIAL 1986 - MEXICO 1970 - 1º RONDA")
        << QStringList{"firstRoundCaption \"MUNDIAL 1986 - MEXICO 1970 - 1º RONDA\" does not give"};
    QTest::newRow("summaryChampion another team")
        << 1986 << "summaryChampion" << QByteArray("Alemania")
        << QStringList{"summaryChampion \"Alemania\": the standings name another team | "
                       "content/brackets/1986.txt:58: Label1(30) \"1º ARGENTINA\"",
                       "summaryChampion \"Alemania\": the champion sheet names another champion | "
                       "content/sheets/1986.sheets:95: sheet 100 \"CAMPEON ARGENTINA:\""};
    QTest::newRow("summaryRunnerUp another team")
        << 1986 << "summaryRunnerUp" << QByteArray("Bélgica")
        << QStringList{"summaryRunnerUp \"Bélgica\": the standings name another team | "
                       "content/brackets/1986.txt:59: Label1(34) \"2º ALEMANIA\""};
    QTest::newRow("summaryRunnerUp the champion")
        << 1934 << "summaryRunnerUp" << QByteArray("Italia")
        << QStringList{"summaryRunnerUp \"Italia\": the standings name another team | "
                       "content/brackets/1934.txt:59: Label1(34) \"2º R.CHECA\""};
}

void TestEditionFacts::wrongRowsAreFound()
{
    QFETCH(int, year);
    QFETCH(QString, field);
    QFETCH(QByteArray, value);
    QFETCH(QStringList, found);
    const Edition *e = editionOfYear(year);
    QVERIFY(e);
    EditionRow row = *e;
    const char *text = value.constData();
    if (field == QLatin1String("bracketTitle"))
        row.bracketTitle = text;
    else if (field == QLatin1String("sheetTitle"))
        row.sheetTitle = text;
    else if (field == QLatin1String("firstRoundCaption"))
        row.firstRoundCaption = text;
    else if (field == QLatin1String("summaryChampion"))
        row.summaryChampion = text;
    else if (field == QLatin1String("summaryRunnerUp"))
        row.summaryRunnerUp = text;
    else
        QVERIFY(field.isEmpty());
    const QStringList problems = editionRowProblems(row, bracketCaptions(year), championSheetOf(e->number));
    QVERIFY2(problems.size() == found.size(), qPrintable(listed(problems)));
    const QString where = QStringLiteral("core/editions.h:%1: ").arg(e->year.line);
    for (const QString &f : found)
        QVERIFY2(problems.filter(f).size() == 1, qPrintable(f + listed(problems)));
    for (const QString &p : problems)
        QVERIFY2(p.startsWith(where), qPrintable(p));
}

QTEST_GUILESS_MAIN(TestEditionFacts)
#include "tst_edition_facts.moc"
