// The knockout sheets from 2006 on, and every first-round result, held
// against both public records (tests/reference): the sides, the score, every
// scorer with his goals, penalties and own goals, the shoot-out kick by kick,
// and each minute of a final's goals. The older sheets quote texts that
// differ from the records on purpose and are compared line by line
// elsewhere (tst_sheets_*).
//
// Where the two records disagree with each other, a sheet may follow either
// until the editor decides; recordDisagreements() lists every undecided
// one, and kDecisions holds the decisions.
#include "sheet_records_check.h"

#include "content/sheetcatalogue.h"

#include <QtTest>

using namespace recordcheck;
using namespace zavevu;

namespace {

// Which record a fact follows where the two disagree, by the fact as
// recordDisagreements() names it.
struct Decision {
    const char *fact;
    const char *follows; // "worldcup" or "results"
};
const std::vector<Decision> kDecisions = {
    // The reports of the final (Wikinews, MLS, SB Nation) give 116'.
    {"2010 ESPAÑA-HOLANDA: minute of goal 1", "results"},
    // The reports of the final (Fox Sports, The Daily Texan, Malta Today) give 113'.
    {"2014 ALEMANIA-ARGENTINA: minute of goal 1", "results"},
    // The match record of 2018 marks no penalty; these three were (Gazzetta di
    // Parma and Sputnik for Griezmann's, the Daily Mail for Dzyuba's, Newsday
    // and NBC Sports for Kane's).
    {"2018 FRANCIA-ARGENTINA: scorers of FRANCIA", "results"},
    {"2018 RUSIA-ESPAÑA: scorers of RUSIA", "results"},
    {"2018 INGLATERRA-COLOMBIA: scorers of INGLATERRA", "results"},
    // The reports of the final (Kenyan Post, news9live) give Messi's second
    // goal at 108'.
    {"2022 ARGENTINA-FRANCIA: minute of goal 5", "worldcup"},
    // The match record gives Pogba France's second goal against Australia;
    // FIFA made it Behich's own goal the day after (RTL, CNews, Daily Post).
    {"2018 FRANCIA: champion's scorers", "results"},
};

// The decisions the judge goes by: kDecisions, but for a test that shows
// what an undecided fact does.
const std::vector<Decision> *gDecisions = &kDecisions;

// Names a sheet gives a player that a record does not spell: a first name
// or a nickname, by the sheet's name and the record's whole name (compared
// by letters).
const std::pair<const char *, const char *> kNameExceptions[] = {
    {"Xavi", "Xavi HERNANDEZ"},
    {"Vinicius Jr", "Vinícius Júnior"}, // the match record's "VINICIUS JR"
};

} // namespace

bool recordcheck::samePlayer(const QString &sheetName, const QString &recordName)
{
    for (const auto &[sheet, record] : kNameExceptions)
        if (records::folded(sheetName) == records::folded(QString::fromUtf8(sheet))
            && records::folded(recordName) == records::folded(QString::fromUtf8(record)))
            return true;
    return records::sameName(sheetName, recordName);
}

const char *recordcheck::followedRecord(const QString &fact)
{
    for (const Decision &d : *gDecisions)
        if (fact == QString::fromUtf8(d.fact))
            return d.follows;
    return nullptr;
}

namespace {

// A fixture: five 2006 sheets as the records give them, for the planted faults.

const char kFixture[] = R"fixture(year 2006

sheet 1 extra-time
  score "ARGENTINA 2 - MEXICO 1"
  scorers "ARGENTINA: Crespo, Rodríguez"
  scorers "MEXICO: Márquez"
  note "(por igualdad en el marcador se jugaron 30 minutos adicionales)"

sheet 4 plain
  score "ITALIA 1 - AUSTRALIA 0"
  scorers "ITALIA: Totti (P)"

sheet 8 shoot-out
  score "ALEMANIA 1 (4) - ARGENTINA 1 (2)"
  scorers "ALEMANIA: Klose"
  scorers "ARGENTINA: Ayala"
  shootout "DEFINICION x PENALES: Neuville (A), 1-0; Cruz (A), 1-1; Ballack (A), 2-1; Ayala (A), 2-1; Podolski (A), 3-1; Rodríguez (A), 3-2; Borowski (A), 4-2; Cambiasso (A), 4-2"

sheet 14 final
  score "ITALIA 1 (5) - FRANCIA 1 (3)"
  match "Partido Final"
  goals "GOLES: Zidane (Fra) 7', Materazzi (Ita) 19'"
  lineup1 "ITALIA: Buffon"
  coach1 "DT: Lippi"
  lineup2 "FRANCIA: Barthez"
  coach2 "DT: Domenech"

sheet 15 third-place
  score "ALEMANIA 3 - PORTUGAL 1"
  scorers "ALEMANIA: Schweinsteiger (2), Petit (gol en contra)"
  scorers "PORTUGAL: Nuno Gomes"
)fixture";

const QString kFixtureFile = QStringLiteral("fixture.sheets");

// The 2014 final as a sheet in the 2002 form: the records give its goal's
// minute two ways (112' and 113').
const char kDisputedFinal[] = R"fixture(year 2006
sheet 14 final
  score "ALEMANIA 1 - ARGENTINA 0"
  match "Partido Final"
  goals "GOLES: "
  extra-time "Definicion en tiempo suplementario: Götze (Ale) 113'"
  lineup1 "ALEMANIA: Neuer"
  coach1 "DT: Löw"
  lineup2 "ARGENTINA: Romero"
  coach2 "DT: Sabella"
)fixture";

// A fixture's sheets against the records of `year` (the file's own year
// line must name an edition of the catalogue).
Findings checkFixture(const QString &text, int year = 2006)
{
    QStringList errors;
    Findings all;
    for (const SheetRecord &r : parseSheets(text, kFixtureFile, &errors)) {
        const Findings f = checkSheet(r, year, kFixtureFile);
        all.faults << f.faults;
        all.disagreements << f.disagreements;
    }
    all.faults << errors;
    return all;
}

} // namespace

class SheetRecords : public QObject
{
    Q_OBJECT

private slots:
    void knockoutSheets_data();
    void knockoutSheets();
    void firstRoundResults_data();
    void firstRoundResults();
    void scorerTallies_data();
    void scorerTallies();
    void recordDisagreements();
    void fixtureAgrees();
    void plantedFaults_data();
    void plantedFaults();
    void disagreementsAreListed_data();
    void disagreementsAreListed();
    void decisionsAreFollowed_data();
    void decisionsAreFollowed();
    void namesFold_data();
    void namesFold();
};

void SheetRecords::knockoutSheets_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    for (const SheetRecord *r : allSheets())
        if (isCheckedSheet(*r))
            QTest::addRow("%d key %d", yearOf(r->edition), r->key) << r->edition << r->key;
}

void SheetRecords::knockoutSheets()
{
    if (!QTest::currentDataTag())
        QSKIP("no edition from 2006 on has knockout sheets");
    QFETCH(int, edition);
    QFETCH(int, key);
    const SheetRecord *r = findSheet(edition, key);
    QVERIFY(r);
    const Findings f = checkSheet(*r, yearOf(edition), sheetFileOf(*r));
    QVERIFY2(f.faults.isEmpty(), qPrintable(QLatin1Char('\n') + f.faults.join(QLatin1Char('\n'))));
}

void SheetRecords::firstRoundResults_data()
{
    QTest::addColumn<int>("year");
    for (const Edition &e : editions())
        if (hasResults(e))
            QTest::addRow("%d", int(e.year)) << int(e.year);
}

void SheetRecords::firstRoundResults()
{
    QFETCH(int, year);
    const Findings f = checkFirstRound(year);
    QVERIFY2(f.faults.isEmpty(), qPrintable(QLatin1Char('\n') + f.faults.join(QLatin1Char('\n'))));
}

// The summary's top scorers (every player of three goals or more) and the
// champion sheet's scorers from 2006 on, against each record.
static Findings checkTally(const SheetRecord &r)
{
    if (yearOf(r.edition) < kFirstYearChecked)
        return {};
    if (r.kind == SheetKind::Summary)
        return checkTopScorers(r, yearOf(r.edition), sheetFileOf(r));
    if (r.kind == SheetKind::Champion)
        return checkChampion(r, yearOf(r.edition), sheetFileOf(r));
    return {};
}

void SheetRecords::scorerTallies_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    for (const SheetRecord *r : allSheets())
        if ((r->kind == SheetKind::Summary || r->kind == SheetKind::Champion) && yearOf(r->edition) >= kFirstYearChecked)
            QTest::addRow("%d key %d", yearOf(r->edition), r->key) << r->edition << r->key;
}

void SheetRecords::scorerTallies()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    const SheetRecord *r = findSheet(edition, key);
    QVERIFY(r);
    const Findings f = checkTally(*r);
    QVERIFY2(f.faults.isEmpty(), qPrintable(QLatin1Char('\n') + f.faults.join(QLatin1Char('\n'))));
}

// Every fact the two records give two ways with no decision in kDecisions,
// one a line, for the editor to decide and write down.
void SheetRecords::recordDisagreements()
{
    QStringList undecided;
    for (const SheetRecord *r : allSheets()) {
        if (isCheckedSheet(*r))
            undecided << checkSheet(*r, yearOf(r->edition), sheetFileOf(*r)).disagreements;
        undecided << checkTally(*r).disagreements;
    }
    for (const Edition &e : editions())
        if (hasResults(e))
            undecided << checkFirstRound(e.year).disagreements;
    QVERIFY2(undecided.isEmpty(),
             qPrintable(QStringLiteral("\nthe records disagree; decide each in kDecisions:\n")
                        + undecided.join(QLatin1Char('\n'))));
}

// The fixture as the records give it has no fault, so that each planted
// fault below is the one found.
void SheetRecords::fixtureAgrees()
{
    const Findings f = checkFixture(QString::fromUtf8(kFixture));
    QVERIFY2(f.faults.isEmpty(), qPrintable(f.faults.join(QLatin1Char('\n'))));
}

void SheetRecords::plantedFaults_data()
{
    QTest::addColumn<QString>("from");
    QTest::addColumn<QString>("to");
    QTest::addColumn<QString>("found"); // the finding must contain this

    QTest::newRow("wrong scorer") << "ARGENTINA: Ayala" << "ARGENTINA: Crespo" << "scorers of ARGENTINA";
    QTest::newRow("penalty not marked") << "ITALIA: Totti (P)" << "ITALIA: Totti" << "scorers of ITALIA";
    QTest::newRow("own goal not marked") << "Petit (gol en contra)" << "Petit" << "scorers of ALEMANIA";
    QTest::newRow("goals of a scorer") << "Schweinsteiger (2)" << "Schweinsteiger" << "scorers of ALEMANIA";
    QTest::newRow("final minute off by one") << "Materazzi (Ita) 19'" << "Materazzi (Ita) 20'" << "minute of goal 2";
    QTest::newRow("final scorer") << "Zidane (Fra) 7'" << "Henry (Fra) 7'" << "goals line";
    QTest::newRow("swapped shoot-out kicks") << "Cruz (A), 1-1; Ballack (A), 2-1" << "Ballack (A), 1-1; Cruz (A), 2-1"
                                             << "shoot-out kicks";
    QTest::newRow("missed kick shown scored") << "Ayala (A), 2-1" << "Ayala (A), 2-2" << "shoot-out kicks";
    QTest::newRow("shoot-out goals") << "ALEMANIA 1 (4) - ARGENTINA 1 (2)" << "ALEMANIA 1 (4) - ARGENTINA 1 (3)"
                                     << "shoot-out goals";
    QTest::newRow("score") << "ITALIA 1 - AUSTRALIA 0" << "ITALIA 2 - AUSTRALIA 0" << "score";
    QTest::newRow("wrong side") << "ITALIA 1 - AUSTRALIA 0" << "ITALIA 1 - GHANA 0" << "has no ITALIA v GHANA";
    QTest::newRow("extra time not told") << "sheet 1 extra-time" << "sheet 1 plain" << "extra time";
}

// Each fault planted in the fixture is found, at the line it was planted on.
void SheetRecords::plantedFaults()
{
    QFETCH(QString, from);
    QFETCH(QString, to);
    QFETCH(QString, found);
    const QString fixture = QString::fromUtf8(kFixture);
    QVERIFY2(fixture.count(from) == 1, qPrintable(from));
    const int line = fixture.left(fixture.indexOf(from)).count(QLatin1Char('\n')) + 1;
    const Findings f = checkFixture(QString(fixture).replace(from, to));
    const QString where = QStringLiteral("%1:%2: ").arg(kFixtureFile).arg(line);
    const bool named = std::any_of(f.faults.cbegin(), f.faults.cend(), [&](const QString &finding) {
        return finding.startsWith(where) && finding.contains(found);
    });
    QVERIFY2(named, qPrintable(QStringLiteral("no finding at %1 about %2 among:\n%3")
                                   .arg(where, found, f.faults.join(QLatin1Char('\n')))));
}

// The 2014 final's minute as decided: a sheet that follows the decision
// passes, one that follows the other record or neither is a fault.
void SheetRecords::decisionsAreFollowed_data()
{
    QTest::addColumn<QString>("minute");
    QTest::addColumn<bool>("fault");
    QTest::newRow("as decided") << "113'" << false;
    QTest::newRow("as the other record") << "112'" << true;
    QTest::newRow("as neither") << "114'" << true;
}

void SheetRecords::decisionsAreFollowed()
{
    QFETCH(QString, minute);
    QFETCH(bool, fault);
    const Findings f = checkFixture(QString::fromUtf8(kDisputedFinal).replace(QStringLiteral("113'"), minute), 2014);
    QVERIFY(f.disagreements.isEmpty());
    QCOMPARE(f.faults.size(), fault ? 1 : 0);
    if (fault)
        QVERIFY2(f.faults.first().contains(QStringLiteral("the decision follows results.csv")),
                 qPrintable(f.faults.first()));
}

void SheetRecords::disagreementsAreListed_data()
{
    QTest::addColumn<QString>("minute");
    QTest::addColumn<bool>("fault");
    QTest::newRow("as the results record") << "113'" << false;
    QTest::newRow("as the match record") << "112'" << false;
    QTest::newRow("as neither") << "114'" << true;
}

// A fact the records give two ways, undecided, is listed with both,
// whichever the sheet follows; a sheet that follows neither is a fault
// besides.
void SheetRecords::disagreementsAreListed()
{
    QFETCH(QString, minute);
    QFETCH(bool, fault);
    const std::vector<Decision> none;
    gDecisions = &none;
    const Findings f = checkFixture(QString::fromUtf8(kDisputedFinal).replace(QStringLiteral("113'"), minute), 2014);
    gDecisions = &kDecisions;
    QCOMPARE(f.disagreements.size(), 1);
    const QString &listed = f.disagreements.first();
    QVERIFY2(listed.startsWith(QStringLiteral("2014 ALEMANIA-ARGENTINA: minute of goal 1 -- worldcup/2014.txt:"))
                 && listed.contains(QStringLiteral("\"112'\", results.csv:"))
                 && listed.contains(QStringLiteral("\"113'\"; the sheet \"%1\" (fixture.sheets:6)").arg(minute)),
             qPrintable(listed));
    QCOMPARE(f.faults.size(), fault ? 1 : 0);
}

void SheetRecords::namesFold_data()
{
    QTest::addColumn<QString>("sheet");
    QTest::addColumn<QString>("record");
    QTest::addColumn<bool>("same");
    QTest::newRow("surname in capitals") << "Klose" << "Miroslav KLOSE" << true;
    QTest::newRow("surname first") << "Müller" << "MUELLER Thomas" << true;
    QTest::newRow("accents") << "Di María" << "Angel DI MARIA" << true;
    QTest::newRow("results record") << "Suárez" << "Luis Suárez" << true;
    QTest::newRow("no capitals") << "Hasebe" << "Makoto Hasebe" << true;
    QTest::newRow("one name") << "Ronaldo" << "RONALDO" << true;
    QTest::newRow("nickname of two words") << "Ronaldo" << "CRISTIANO RONALDO" << true;
    QTest::newRow("first name is not enough") << "David" << "David VILLA" << false;
    QTest::newRow("another player") << "Villa" << "David SILVA" << false;
    QTest::newRow("family name first") << "Lee" << "Lee Chung-yong" << true;
    QTest::newRow("a letter decomposing keeps") << "Jorgensen" << "Mathias Jørgensen" << true;
    QTest::newRow("exception") << "Xavi" << "Xavi HERNANDEZ" << true;
    QTest::newRow("exception, either spelling") << "Vinícius Jr." << "Vinícius Júnior" << true;
}

void SheetRecords::namesFold()
{
    QFETCH(QString, sheet);
    QFETCH(QString, record);
    QFETCH(bool, same);
    QCOMPARE(samePlayer(sheet, record), same);
}

QTEST_GUILESS_MAIN(SheetRecords)

#include "tst_sheet_records.moc"
