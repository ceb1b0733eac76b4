// The whole match sheet catalogue, every edition at once: which sheets exist
// and of which kind, the shape of every text, and that every sheet agrees
// with itself (scorer lines, shoot-out lines and the finals' goals lines
// against their score lines). The sheets whose whole text is fixed are
// compared line by line in tst_sheets_1930_1950.cpp, tst_sheets_1954_1982.cpp
// and tst_sheets_1986_2002.cpp.
#include "content/contentcheck.h"
#include "content/sheetcatalogue.h"
#include "content/sheetcomposer.h"
#include "core/editions.h"

#include <QRegularExpression>
#include <QtTest>

#include <initializer_list>
#include <iterator>
#include <optional>
#include <utility>

using namespace zavevu;

namespace {

const QString kCrLf = QStringLiteral("\r\n");
const QString kShootOutStart = QStringLiteral("DEFINICION x PENALES: ");
const QString kThirdPlace = QStringLiteral("Partido 3º Puesto");

constexpr int kSummaryKey = 98;
constexpr int kChampionKey = 100;

// Where an edition's sheets stand, by year. The match keys 0 to lastMatchKey
// are the ball buttons of its bracket window; the final and the third-place
// match are two of them. An edition the catalogue gives no sheets (2006) has
// no row.
struct EditionSheets {
    int year;
    int lastMatchKey;  // -1: no sheets
    int finalKey;      // -1: none
    int thirdPlaceKey; // -1: none
};

const EditionSheets kSheetPlaces[] = {
    {1930, 17, 15, -1}, {1934, 15, 14, 15}, {1938, 15, 14, 15}, {1950, 21, 21, -1}, {1954, 7, 6, 7},
    {1958, 7, 6, 7},    {1962, 7, 6, 7},    {1966, 7, 6, 7},    {1970, 7, 6, 7},    {1974, 13, 12, 13},
    {1978, 13, 12, 13}, {1982, 15, 14, 15}, {1986, 15, 14, 15}, {1990, 15, 14, 15}, {1994, 15, 14, 15},
    {1998, 15, 14, 15}, {2002, 15, 14, 15}, {2006, 15, 14, 15},
    {2010, 15, 14, 15}, {2014, 15, 14, 15}, {2018, 15, 14, 15}, {2022, 15, 14, 15},
};

const EditionSheets &editionSheets(int number)
{
    static const EditionSheets none = {0, -1, -1, -1};
    if (const Edition *e = edition(number))
        for (const EditionSheets &places : kSheetPlaces)
            if (places.year == e->year)
                return places;
    return none;
}

// One final, summary and champion sheet for each edition that has sheets.
constexpr int kEditionsWithSheets = catalogue::count(&Edition::hasSheets);

bool isPlaced(const SheetRecord &r, std::initializer_list<std::pair<int, int>> places)
{
    for (const auto &[edition, key] : places)
        if (r.edition == edition && r.key == key)
            return true;
    return false;
}

// The match keys of every edition: a sheet for each, of one of the match kinds.
int matchKeys()
{
    int keys = 0;
    for (const EditionSheets &places : kSheetPlaces)
        keys += places.lastMatchKey + 1;
    return keys;
}

int thirdPlaceCount()
{
    int count = 0;
    for (const EditionSheets &places : kSheetPlaces)
        count += places.thirdPlaceKey >= 0;
    return count;
}

// Every match won on penalties tells its shoot-out; a final does too (1994),
// and stays a final.
int shootOutCount()
{
    int count = 0;
    for (const SheetRecord *r : allSheets())
        count += r->has(QStringLiteral("shootout")) && r->kind != SheetKind::Final;
    return count;
}

constexpr int kHeaded = 7, kReplays = 4, kWalkovers = 1;

// The design writes two matches won in extra time on sheets of their own kind;
// from 2006 on every such match has one.
constexpr int kFirstEditionOfRecords = 18;

bool isDesignExtraTime(const SheetRecord &r) { return isPlaced(r, {{3, 2}, {5, 5}}); }

int extraTimeCount()
{
    int n = 0;
    for (const SheetRecord *r : allSheets())
        n += r->kind == SheetKind::ExtraTime && (isDesignExtraTime(*r) || r->edition >= kFirstEditionOfRecords);
    return n;
}

// What is left of the match keys once the other match kinds have theirs.
int plainCount()
{
    return matchKeys() - thirdPlaceCount() - kHeaded - shootOutCount() - extraTimeCount() - kReplays - kWalkovers
        - kEditionsWithSheets;
}

// How many sheets of each kind the catalogue holds, and where they may stand.
// A kind with places of its own is counted by them; the others by what
// makes a sheet of that kind.
struct KindPlaces {
    SheetKind kind;
    int (*count)();
    const char *where;
    bool (*placed)(const SheetRecord &);
};

const KindPlaces kKinds[] = {
    {SheetKind::Plain, plainCount, "a match key",
     [](const SheetRecord &r) { return r.key <= editionSheets(r.edition).lastMatchKey; }},
    {SheetKind::ThirdPlace, thirdPlaceCount, "the edition's third-place key",
     [](const SheetRecord &r) { return r.key == editionSheets(r.edition).thirdPlaceKey; }},
    {SheetKind::Headed, [] { return kHeaded; }, "1930 keys 16 and 17, 1950 keys 16 to 20",
     [](const SheetRecord &r) {
         return isPlaced(r, {{1, 16}, {1, 17}, {4, 16}, {4, 17}, {4, 18}, {4, 19}, {4, 20}});
     }},
    {SheetKind::ShootOut, shootOutCount, "1982 on",
     [](const SheetRecord &r) { return r.edition >= 12 && r.key <= editionSheets(r.edition).lastMatchKey; }},
    {SheetKind::ExtraTime, extraTimeCount, "1938 key 2, 1954 key 5, a match key from 2006 on",
     [](const SheetRecord &r) {
         return isDesignExtraTime(r)
             || (r.edition >= kFirstEditionOfRecords && r.key <= editionSheets(r.edition).lastMatchKey);
     }},
    {SheetKind::Replay, [] { return kReplays; }, "1934 key 8, 1938 keys 5, 6 and 9",
     [](const SheetRecord &r) { return isPlaced(r, {{2, 8}, {3, 5}, {3, 6}, {3, 9}}); }},
    {SheetKind::Walkover, [] { return kWalkovers; }, "1938 key 7", [](const SheetRecord &r) { return isPlaced(r, {{3, 7}}); }},
    {SheetKind::Final, [] { return kEditionsWithSheets; }, "the edition's final key",
     [](const SheetRecord &r) { return r.key == editionSheets(r.edition).finalKey; }},
    {SheetKind::Summary, [] { return kEditionsWithSheets; }, "key 98", [](const SheetRecord &r) { return r.key == kSummaryKey; }},
    {SheetKind::Champion, [] { return kEditionsWithSheets; }, "key 100", [](const SheetRecord &r) { return r.key == kChampionKey; }},
};

bool isMatchSheet(SheetKind kind)
{
    return kind != SheetKind::Final && kind != SheetKind::Summary && kind != SheetKind::Champion;
}

QString sheetName(const SheetRecord &r)
{
    return QStringLiteral("%1 key %2").arg(edition(r.edition)->year).arg(r.key);
}

// One row per sheet of the catalogue that passes the filter.
template<typename Filter>
void addSheetRows(Filter wanted)
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    for (const SheetRecord *r : allSheets())
        if (wanted(*r))
            QTest::newRow(qPrintable(sheetName(*r))) << r->edition << r->key;
}

// A score line as the catalogue reads it (readScoreLine), with the line
// itself for the messages.
struct Score : ScoreLine {
    QString line;
};

std::optional<Score> readScore(const QString &line)
{
    const std::optional<ScoreLine> read = readScoreLine(line);
    if (!read)
        return std::nullopt;
    Score s{*read};
    s.line = line;
    return s;
}

QString quoted(const QString &text) { return QLatin1Char('"') + text + QLatin1Char('"'); }

// The side a scorer line names, as the score line spells it. One sheet drops
// the score line's last full stop ("U.R.S.S:" under "U.R.S.S. 2 - HUNGRIA 1").
bool namesSide(const QString &line, const QString &side, bool stopMayDrop)
{
    const QString colon = QStringLiteral(": ");
    return line.startsWith(side + colon)
        || (stopMayDrop && side.endsWith(QLatin1Char('.')) && line.startsWith(side.chopped(1) + colon));
}

bool dropsSideStop(const SheetRecord &r) { return isPlaced(r, {{8, 3}}); }

// Problems of the scorer lines under a score line: exactly one line for each
// side that scored, in the score line's order, crediting that side's goals
// (the first tally: the result after extra time where the sheet says so).
QStringList scorerProblems(const Score &s, const QStringList &scorers, bool stopMayDrop = false)
{
    static const QRegularExpression separator(QStringLiteral("[,;] "));
    QStringList problems;
    int credited[2] = {0, 0};
    QString lineOf[2];
    int previous = -1;
    for (const QString &line : scorers) {
        const int side = namesSide(line, s.side[0], stopMayDrop) ? 0
                       : namesSide(line, s.side[1], stopMayDrop) ? 1
                                                                 : -1;
        if (side < 0) {
            problems << QStringLiteral("%1 names neither side of %2").arg(quoted(line), quoted(s.line));
            continue;
        }
        if (!lineOf[side].isNull())
            problems << QStringLiteral("%1 has a second scorer line %2").arg(s.side[side], quoted(line));
        else if (side < previous)
            problems << QStringLiteral("%1 stands after %2's line; %3 names %4 first")
                            .arg(quoted(line), s.side[1 - side], quoted(s.line), s.side[side]);
        previous = side;
        lineOf[side] = line;
        const QString names = line.section(QStringLiteral(": "), 1).trimmed();
        for (const QString &entry : names.split(separator)) {
            const int goals = entryGoals(entry);
            if (goals < 0)
                problems << QStringLiteral("%1: unreadable scorer %2").arg(quoted(line), quoted(entry));
            credited[side] += qMax(goals, 0);
        }
    }
    for (int side = 0; side < 2; ++side) {
        const int goals = s.goals[side];
        if (goals == 0 && !lineOf[side].isNull())
            problems << QStringLiteral("%1 scored no goal in %2, yet has the scorer line %3")
                            .arg(s.side[side], quoted(s.line), quoted(lineOf[side]));
        else if (goals > 0 && lineOf[side].isNull())
            problems << QStringLiteral("%1 scored %2 in %3 but has no scorer line")
                            .arg(s.side[side]).arg(goals).arg(quoted(s.line));
        else if (goals > 0 && credited[side] != goals)
            problems << QStringLiteral("%1 adds up to %2; %3 gives %4 %5")
                            .arg(quoted(lineOf[side])).arg(credited[side]).arg(quoted(s.line), s.side[side])
                            .arg(goals);
    }
    return problems;
}

// What the second tally of a match sheet's score line means depends on the
// kind: the shoot-out goals after a draw, or, on the 1954 extra-time sheet,
// the score after 90 minutes (a draw, below the final result). No other
// match sheet has one.
QStringList tallyProblems(SheetKind kind, const Score &s)
{
    QStringList problems;
    const QString where = quoted(s.line);
    if (kind == SheetKind::ShootOut) {
        if (!s.hasSecond())
            problems << where + QStringLiteral(" lacks the shoot-out goals in parentheses");
        else if (s.second[0] == s.second[1])
            problems << where + QStringLiteral(": the shoot-out has no winner");
        if (s.goals[0] != s.goals[1])
            problems << where + QStringLiteral(": a shoot-out follows a drawn match");
    } else if (kind == SheetKind::ExtraTime) {
        if (s.goals[0] == s.goals[1])
            problems << where + QStringLiteral(": extra time decided the match, so it has a winner");
        if (s.hasSecond() && (s.second[0] != s.second[1] || s.second[0] > qMin(s.goals[0], s.goals[1])))
            problems << where + QStringLiteral(": the 90-minute score in parentheses must be a draw "
                                               "no higher than either side's final goals");
    } else if (s.hasSecond()) {
        problems << where + QStringLiteral(": only shoot-out and extra-time sheets have a second tally");
    }
    return problems;
}

// The side a shoot-out kick names by its initial ("Señor (E)"); -1 when the
// initial fits neither side or both.
// A side by its initial ("A"), or by its first three letters ("Arg") where
// two sides share an initial, as the sheets from 2006 on write every kick.
int sideByInitial(const Score &s, const QString &initial)
{
    const QString start = initial.toUpper();
    const int matches0 = s.side[0].startsWith(start);
    const int matches1 = s.side[1].startsWith(start);
    return matches0 == matches1 ? -1 : matches0 ? 0 : 1;
}

// A shoot-out told kick by kick: "Kicker (X), a-b", X the initial of the
// kicker's side (or its three letters, "Kicker (Arg), a-b"). Sides take turns, a goal adds one to the kicker's side and a
// miss leaves the score, and the last score is the second tally of the score
// line. The running score counts the sides in the fixture's order, which need
// not be the score line's, so each side's place in it is learnt from its
// first goal.
QStringList kickProblems(const Score &s, const QString &kicks)
{
    static const QRegularExpression kick(QStringLiteral(R"(^(.+) \((\w|\w\w\w)\)(,?) (\d+)-(\d+)$)"));
    QStringList problems;
    int place[2] = {-1, -1};
    int running[2] = {0, 0};
    int last = -1;
    for (const QString &k : kicks.split(QStringLiteral("; "))) {
        const QRegularExpressionMatch m = kick.match(k);
        if (!m.hasMatch()) {
            problems << quoted(k) + QStringLiteral(": not a kick \"Kicker (X), a-b\"");
            continue;
        }
        const int side = sideByInitial(s, m.captured(2));
        if (side < 0) {
            problems << quoted(k)
                    + QStringLiteral(": (%1) is the initial of neither side, or of both").arg(m.captured(2));
            continue;
        }
        if (m.captured(3).isEmpty())
            problems << quoted(k) + QStringLiteral(": no comma before the score");
        if (side == last)
            problems << quoted(k) + QStringLiteral(": %1 kicks twice in a row").arg(s.side[side]);
        last = side;
        const int now[2] = {m.captured(4).toInt(), m.captured(5).toInt()};
        const int up[2] = {now[0] - running[0], now[1] - running[1]};
        if (up[0] < 0 || up[1] < 0 || up[0] + up[1] > 1) {
            problems << quoted(k) + QStringLiteral(": the score moves from %1-%2").arg(running[0]).arg(running[1]);
        } else if (up[0] + up[1] == 1) {
            const int at = up[0] ? 0 : 1;
            if (place[side] < 0) {
                place[side] = at;
                place[1 - side] = 1 - at;
            } else if (place[side] != at) {
                problems << quoted(k) + QStringLiteral(": the goal is counted for the other side");
            }
        }
        running[0] = now[0];
        running[1] = now[1];
    }
    if (place[0] < 0)
        problems << QStringLiteral("nobody scores in the shoot-out");
    else if (running[place[0]] != s.second[0] || running[place[1]] != s.second[1])
        problems << QStringLiteral("the shoot-out ends %1 %2, %3 %4; %5 gives (%6) and (%7)")
                        .arg(s.side[0]).arg(running[place[0]]).arg(s.side[1]).arg(running[place[1]])
                        .arg(quoted(s.line)).arg(s.second[0]).arg(s.second[1]);
    return problems;
}

int countNames(const QString &list)
{
    static const QRegularExpression separator(QStringLiteral(", | y "));
    return int(list.split(separator, Qt::SkipEmptyParts).size());
}

// A shoot-out told per side (the two 2002 sheets): "SIDE convertidos: a, b y
// c; Errados: d; OTHER Convertidos: ...". Each side's scorers are its
// shoot-out goals; the sides take turns, so their kicks differ by one at most.
QStringList perSideProblems(const Score &s, const QString &parts)
{
    static const QRegularExpression converted(QStringLiteral(R"(^(.+?) [Cc]onvertidos: (.+)$)"));
    static const QRegularExpression missed(QStringLiteral(R"(^Errados: (.+)$)"));
    QStringList problems;
    int scored[2] = {-1, -1};
    int kicks[2] = {0, 0};
    int current = -1;
    for (const QString &part : parts.split(QStringLiteral("; "))) {
        QRegularExpressionMatch m = converted.match(part);
        if (m.hasMatch()) {
            current = m.captured(1) == s.side[0] ? 0 : m.captured(1) == s.side[1] ? 1 : -1;
            if (current < 0 || scored[current] >= 0) {
                problems << quoted(part) + QStringLiteral(": not a side of the score line, or told twice");
                current = -1;
                continue;
            }
            scored[current] = countNames(m.captured(2));
            kicks[current] += scored[current];
            continue;
        }
        m = missed.match(part);
        if (m.hasMatch() && current >= 0)
            kicks[current] += countNames(m.captured(1));
        else
            problems << quoted(part) + QStringLiteral(": neither \"SIDE convertidos: ...\" nor its \"Errados: ...\"");
    }
    for (int side = 0; side < 2; ++side) {
        if (scored[side] < 0)
            problems << QStringLiteral("%1's kicks are missing").arg(s.side[side]);
        else if (scored[side] != s.second[side])
            problems << QStringLiteral("%1 scores %2 kicks; %3 gives (%4)")
                            .arg(s.side[side]).arg(scored[side]).arg(quoted(s.line)).arg(s.second[side]);
    }
    if (qAbs(kicks[0] - kicks[1]) > 1)
        problems << QStringLiteral("the sides take turns, yet %1 kicks %2 times and %3 %4 times")
                        .arg(s.side[0]).arg(kicks[0]).arg(s.side[1]).arg(kicks[1]);
    return problems;
}

QStringList shootOutProblems(const Score &s, const QString &line)
{
    if (!line.startsWith(kShootOutStart))
        return {quoted(line) + QStringLiteral(" does not begin ") + quoted(kShootOutStart)};
    if (!s.hasSecond())
        return {quoted(s.line) + QStringLiteral(" lacks the shoot-out goals in parentheses")};
    const QString body = line.mid(kShootOutStart.size());
    for (const QString &side : s.side)
        if (body.startsWith(side + QStringLiteral(" convertidos: "), Qt::CaseInsensitive))
            return perSideProblems(s, body);
    return kickProblems(s, body);
}

// Shoot-out lines whose fixed text has faults, and the faults each one has;
// any other fault still shows.
struct FixedFaults {
    int edition;
    int key;
    std::initializer_list<const char *> faults;
};

const FixedFaults kFaultyShootOuts[] = {
    // The 1982 semi-final: three kicks lack their comma, and Hrubesch's
    // winning kick is counted for France.
    {12, 13, {"\"Amoros (F) 1-2\": no comma before the score",
              "\"Breitner (A) 2-2\": no comma before the score",
              "\"Rocheteau (F) 2-3\": no comma before the score",
              "\"Hrusbesch (A), 4-5\": the goal is counted for the other side",
              "the shoot-out ends ALEMANIA FED 4, FRANCIA 5; "
              "\"ALEMANIA FED 3 (5) - FRANCIA 3 (4)\" gives (5) and (4)"}},
};

QStringList fixedFaults(int edition, int key)
{
    QStringList out;
    for (const FixedFaults &p : kFaultyShootOuts)
        if (p.edition == edition && p.key == key)
            for (const char *fault : p.faults)
                out << QString::fromUtf8(fault);
    return out;
}

QString listed(const QStringList &problems) { return QStringLiteral("\n  ") + problems.join(QStringLiteral("\n  ")); }

} // namespace

class TestSheetCatalogue : public QObject {
    Q_OBJECT

private slots:
    void catalogueReads();
    void keysOfEdition_data();
    void keysOfEdition();
    void kinds_data();
    void kinds();
    void sheetText_data() { addSheetRows([](const SheetRecord &) { return true; }); }
    void sheetText();
    void matchSheetsAddUp_data() { addSheetRows([](const SheetRecord &r) { return isMatchSheet(r.kind); }); }
    void matchSheetsAddUp();
    void shootOutsAddUp_data();
    void shootOutsAddUp();
    void finalGoalsAddUp_data() { addSheetRows([](const SheetRecord &r) { return r.kind == SheetKind::Final; }); }
    void finalGoalsAddUp();
    void finalGoalsFaultsAreFound_data();
    void finalGoalsFaultsAreFound();
    void sheetFileGoesWithTitle_data();
    void sheetFileGoesWithTitle();
};

void TestSheetCatalogue::catalogueReads()
{
    const QStringList errors = sheetCatalogueErrors();
    QVERIFY2(errors.isEmpty(), qPrintable(listed(errors)));
    int sheets = 0;
    for (const KindPlaces &k : kKinds)
        sheets += k.count();
    QCOMPARE(int(allSheets().size()), sheets);
}

// An edition has a sheets file exactly when the catalogue gives it a
// sheetTitle; when they disagree the finding sends the editor to the file.
void TestSheetCatalogue::sheetFileGoesWithTitle_data()
{
    QTest::addColumn<bool>("titled");
    QTest::addColumn<bool>("fileExists");
    QTest::addColumn<bool>("agree");
    QTest::newRow("title and file") << true << true << true;
    QTest::newRow("neither") << false << false << true;
    QTest::newRow("title without file") << true << false << false;
    QTest::newRow("file without title") << false << true << false;
}

void TestSheetCatalogue::sheetFileGoesWithTitle()
{
    QFETCH(bool, titled);
    QFETCH(bool, fileExists);
    QFETCH(bool, agree);
    const EditionRow edition{.year = 2010, .bracketTitle = "", .bracketWindow = "frmFinales",
                             .sheetTitle = titled ? "MUNDIAL DE ZAVEVU SUDAFRICA 2010" : ""};
    const QString finding = sheetFileMismatch(edition, fileExists);
    QCOMPARE(finding.isEmpty(), agree);
    if (!agree)
        QVERIFY2(finding.startsWith(QStringLiteral("content/sheets/2010.sheets: ")), qPrintable(finding));
}

void TestSheetCatalogue::keysOfEdition_data()
{
    QTest::addColumn<int>("edition");
    for (const Edition &e : editions())
        QTest::newRow(qPrintable(QString::number(e.year))) << e.number;
}

// Every ball button of the edition's bracket window has a sheet, and 98 and
// 100 are there; no other key has one (the bracket windows pass other keys
// from their team labels). 2006 has none at all.
void TestSheetCatalogue::keysOfEdition()
{
    QFETCH(int, edition);
    const EditionSheets &e = editionSheets(edition);
    QVERIFY2((e.lastMatchKey >= 0) == zavevu::edition(edition)->hasSheets(),
             "the catalogue and this test's table of keys disagree on whether the edition has sheets");
    QList<int> keys = {-32768, -1, 32767};
    for (int key = 0; key <= 101; ++key)
        keys << key;
    for (int key : keys) {
        const bool wanted = e.lastMatchKey >= 0
            && ((key >= 0 && key <= e.lastMatchKey) || key == kSummaryKey || key == kChampionKey);
        const SheetRecord *r = findSheet(edition, key);
        QVERIFY2((r != nullptr) == wanted,
                 qPrintable(QStringLiteral("key %1: %2").arg(key).arg(wanted ? QStringLiteral("no sheet")
                                                                            : QStringLiteral("unexpected sheet"))));
        QVERIFY2(composeSheet(edition, key).isEmpty() != wanted, qPrintable(QStringLiteral("key %1").arg(key)));
        if (r)
            QVERIFY2(r->edition == edition && r->key == key, qPrintable(QStringLiteral("key %1").arg(key)));
    }
}

void TestSheetCatalogue::kinds_data()
{
    QTest::addColumn<int>("row");
    for (int i = 0; i < int(std::size(kKinds)); ++i)
        QTest::newRow(sheetKindName(kKinds[i].kind)) << i;
}

// How many sheets of each kind there are, and that each stands where the
// kind belongs.
void TestSheetCatalogue::kinds()
{
    QFETCH(int, row);
    const KindPlaces &k = kKinds[row];
    int count = 0;
    for (const SheetRecord *r : allSheets()) {
        if (r->kind != k.kind)
            continue;
        ++count;
        QVERIFY2(k.placed(*r), qPrintable(QStringLiteral("%1 is a %2 sheet; that kind stands at %3")
                                              .arg(sheetName(*r), QLatin1String(sheetKindName(k.kind)),
                                                   QLatin1String(k.where))));
    }
    QCOMPARE(count, k.count());
}

// Every sheet opens with an empty line (but the 1930 final, which opens with
// its score line), has no two empty lines in a row, only CR LF line ends and
// none after its last line, and shows every line its record holds, in order.
// A match sheet is one-line blocks, so empty and text lines alternate.
void TestSheetCatalogue::sheetText()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    const SheetRecord *r = findSheet(edition, key);
    QVERIFY(r);
    const QString text = composeSheet(*r);
    const QStringList lines = text.split(kCrLf);

    QVERIFY2(!QString(text).remove(kCrLf).contains(QLatin1Char('\n'))
                 && !QString(text).remove(kCrLf).contains(QLatin1Char('\r')),
             "a line end other than CR LF");
    QVERIFY2(!text.endsWith(kCrLf), "a line end after the last line");
    const bool opensWithScore = edition == 1 && key == editionSheets(1).finalKey;
    QVERIFY2(lines.first().isEmpty() != opensWithScore,
             opensWithScore ? "the 1930 final opens with its score line" : "the first line is not empty");
    for (qsizetype i = 1; i < lines.size(); ++i)
        QVERIFY2(!lines[i - 1].isEmpty() || !lines[i].isEmpty(),
                 qPrintable(QStringLiteral("lines %1 and %2 are both empty").arg(i).arg(i + 1)));
    if (isMatchSheet(r->kind)) {
        for (qsizetype i = 0; i < lines.size(); ++i)
            QVERIFY2(lines[i].isEmpty() == (i % 2 == 0),
                     qPrintable(QStringLiteral("line %1 breaks the layout of one-line blocks").arg(i + 1)));
    }
    if (r->kind == SheetKind::ThirdPlace)
        QCOMPARE(lines.value(3), kThirdPlace);

    // The champion's figures are shown with their labels; the leading
    // blank is not shown.
    static const QStringList unshown = {"played", "won", "drawn", "lost", "for", "against", "leading-blank"};
    qsizetype at = 0;
    for (const auto &[name, value] : r->fields) {
        if (unshown.contains(name))
            continue;
        const qsizetype found = lines.indexOf(value, at);
        QVERIFY2(found >= 0, qPrintable(QStringLiteral("field %1 %2 is not shown, or out of order")
                                            .arg(name, quoted(value))));
        at = found + 1;
    }
}

// Every match sheet agrees with its score line: a scorer line for each side
// that scored, in order, adding up to its goals; for a replay, both matches;
// a second tally only where the kind gives it a meaning; a shoot-out line
// exactly on the shoot-out sheets.
void TestSheetCatalogue::matchSheetsAddUp()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    const SheetRecord *r = findSheet(edition, key);
    QVERIFY(r);
    const QString scoreLine = r->field(QStringLiteral("score"));
    const QStringList scorers = r->fieldList(QStringLiteral("scorers"));

    if (r->kind == SheetKind::Walkover) {
        static const QRegularExpression pairing(QStringLiteral(R"(^[^\d]+ - [^\d]+$)"));
        QVERIFY2(pairing.match(scoreLine).hasMatch(), qPrintable(quoted(scoreLine) + " is not a pairing"));
        QVERIFY2(scorers.isEmpty(), "a match not played has no scorers");
        QVERIFY(!r->field(QStringLiteral("note")).isEmpty());
        return;
    }
    const std::optional<Score> score = readScore(scoreLine);
    QVERIFY2(score, qPrintable(quoted(scoreLine) + QStringLiteral(" is not a score line")));
    QStringList problems = tallyProblems(r->kind, *score) + scorerProblems(*score, scorers, dropsSideStop(*r));
    if (r->has(QStringLiteral("shootout")) != (r->kind == SheetKind::ShootOut))
        problems << QStringLiteral("a shoot-out line belongs on shoot-out sheets, and only there");

    if (r->kind == SheetKind::Replay) {
        const QString replayLine = r->field(QStringLiteral("replay"));
        const std::optional<Score> replay = readScore(replayLine);
        QVERIFY2(replay, qPrintable(quoted(replayLine) + QStringLiteral(" is not a score line")));
        if (score->goals[0] != score->goals[1])
            problems << quoted(scoreLine) + QStringLiteral(": a replay follows a drawn match");
        if (replay->side[0] != score->side[0] || replay->side[1] != score->side[1])
            problems << quoted(replayLine) + QStringLiteral(": the replay is not between the same sides");
        problems << tallyProblems(r->kind, *replay)
                 << scorerProblems(*replay, r->fieldList(QStringLiteral("replay-scorers")));
    } else if (r->has(QStringLiteral("replay")) || r->has(QStringLiteral("replay-scorers"))) {
        problems << QStringLiteral("only a replay sheet has a replay");
    }
    QVERIFY2(problems.isEmpty(), qPrintable(listed(problems)));
}

// Every shoot-out line (the shoot-out sheets and the 1994 final) ends at the
// score the score line gives in parentheses.
void TestSheetCatalogue::shootOutsAddUp_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("fixedFaults");
    for (const SheetRecord *r : allSheets())
        if (r->has(QStringLiteral("shootout")))
            QTest::newRow(qPrintable(sheetName(*r))) << r->edition << r->key << fixedFaults(r->edition, r->key);
}

void TestSheetCatalogue::shootOutsAddUp()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    QFETCH(QStringList, fixedFaults);
    const SheetRecord *r = findSheet(edition, key);
    QVERIFY(r);
    const std::optional<Score> score = readScore(r->field(QStringLiteral("score")));
    QVERIFY2(score, "no score line");
    const QStringList problems = shootOutProblems(*score, r->field(QStringLiteral("shootout")));
    const QString asFixed =
        fixedFaults.isEmpty() ? QString() : QStringLiteral("\nthe fixed line has only:") + listed(fixedFaults);
    QVERIFY2(problems == fixedFaults, qPrintable(listed(problems) + asFixed));
}

// Every final's goals line counts as many goals per side as its score line.
void TestSheetCatalogue::finalGoalsAddUp()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    const SheetRecord *r = findSheet(edition, key);
    QVERIFY(r);
    const QStringList problems = finalGoalsProblems(*r);
    QVERIFY2(problems.isEmpty(), qPrintable(listed(problems)));
}

// What the check says of a final written wrong: a 1990 final (goals by name)
// and a 1978 one (by minute, the score after extra time in parentheses).
void TestSheetCatalogue::finalGoalsFaultsAreFound_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("fields"); // name, value, name, value...
    QTest::addColumn<QString>("problem");    // "" for none
    const QString score = QStringLiteral("ALEMANIA 1 - ARGENTINA 0");
    QTest::newRow("as written") << 1990 << QStringList{"score", score, "goals", "GOLES: Brehme (Ale) 85', Penal"}
                                << QString();
    QTest::newRow("a goal short") << 1990 << QStringList{"score", "ALEMANIA 2 - ARGENTINA 0", "goals",
                                                         "GOLES: Brehme (Ale) 85'"}
                                  << "the goals lines count 1 Ale for ALEMANIA";
    QTest::newRow("minute first after 1982") << 1990 << QStringList{"score", score, "goals", "GOLES: 85' Brehme (Ale)"}
                                             << "not \"Name (Abc) 12'\"";
    QTest::newRow("a side not in the match") << 1990 << QStringList{"score", score, "goals", "GOLES: Brehme (Ita) 85'"}
                                             << "(Ita) is neither (Ale) nor (Arg)";
    QTest::newRow("goalless after 90 minutes, won in extra time")
        << 1990 << QStringList{"score", score, "goals", "GOLES: ", "extra-time",
                               "Definicion en tiempo suplementario: Brehme (Ale) 116'"}
        << QString();
    QTest::newRow("goals line without goals nor extra time") << 1990 << QStringList{"score", score, "goals", "GOLES: "}
                                                              << "names no goal and there is no extra-time line";
    QTest::newRow("an empty goal among others")
        << 1990 << QStringList{"score", score, "goals", "GOLES: Brehme (Ale) 85', "}
        << "\"\": not \"Name (Abc) 12'\"";
    QTest::newRow("no goals line, no shoot-out") << 1990 << QStringList{"score", score}
                                                 << "the final has neither a goals line nor a shoot-out line";
    QTest::newRow("stoppage time") << 1990 << QStringList{"score", score, "goals", "GOLES: Brehme (Ale) 90+3'"}
                                   << QString();
    QTest::newRow("an extra-time goal in the goals line")
        << 1990 << QStringList{"score", score, "goals", "GOLES: Brehme (Ale) 116'"}
        << "minute 116 is extra time's, whose goals go in the extra-time line";
    QTest::newRow("a scorer's minutes out of order")
        << 2002 << QStringList{"score", "BRASIL 2 - ALEMANIA 0", "goals", "GOLES: Ronaldo (Bra) 79' y 67'"}
        << "\"Ronaldo (Bra) 79' y 67'\": its minutes are out of time order";
    QTest::newRow("minute first, a scorer's minutes out of order")
        << 1954 << QStringList{"score", "ALEMANIA FED 3 - HUNGRIA 2", "goals",
                               "GOLES: 5' Puskas (Hun), 8' Czibor (Hun), 10' Morlock (Ale), 84' y 18' Rahn (Ale)"}
        << "its minutes are out of time order";
    const QStringList drawn2006 = {"score", "ITALIA 1 (5) - FRANCIA 1 (3)", "goals",
                                   "GOLES: Zidane (Fra) 7', Materazzi (Ita) 19'"};
    QTest::newRow("drawn after extra time, then penalties")
        << 2006 << drawn2006 + QStringList{"shootout", "DEFINICION x PENALES: k"} << QString();
    // The 2022 final, under 2002, written as any final from 1986 is: 3-3
    // after extra time, 4-2 on penalties.
    const QStringList drawn2022 = {"score", "ARGENTINA 3 (4) - FRANCIA 3 (2)", "goals",
                                   "GOLES: Messi (Arg) 23', Di María (Arg) 36', Mbappé (Fra) 80' y 81'"};
    QTest::newRow("goals, extra time's goals, then penalties")
        << 2002 << drawn2022 + QStringList{"extra-time", "Definicion en tiempo suplementario: Messi (Arg) 108', "
                                                         "Mbappé (Fra) 118'", "shootout", "DEFINICION x PENALES: k"}
        << QString();
    QTest::newRow("extra time's goals in the goals line, then penalties")
        << 2002 << QStringList{"score", drawn2022[1], "goals", drawn2022[3] + ", Messi (Arg) 108', Mbappé (Fra) 118'",
                               "shootout", "DEFINICION x PENALES: k"}
        << "\"Messi (Arg) 108'\": minute 108 is extra time's";
    QTest::newRow("the shoot-out line before the goals")
        << 2006 << QStringList{"score", drawn2006[1], "shootout", "DEFINICION x PENALES: k", "goals", drawn2006[3]}
        << "the shoot-out line comes after the goals line and the extra-time line";
    QTest::newRow("penalties without their tally")
        << 2006 << QStringList{"score", "ITALIA 1 - FRANCIA 1", "goals", drawn2006[3], "shootout", "k"}
        << "a final decided on penalties is drawn, the shoot-out's tally in parentheses";
    QTest::newRow("extra time without its line")
        << 1978 << QStringList{"score", "ARGENTINA 1 (3) - HOLANDA 1 (1)", "goals", "GOLES: 38' Kempes (Arg), 82' Nanninga (Hol)"}
        << "needs a drawn match and an extra-time line";
}

void TestSheetCatalogue::finalGoalsFaultsAreFound()
{
    QFETCH(int, year);
    QFETCH(QStringList, fields);
    QFETCH(QString, problem);
    SheetRecord r;
    for (const Edition &e : editions())
        if (e.year == year)
            r.edition = e.number;
    r.kind = SheetKind::Final;
    for (qsizetype i = 0; i + 1 < fields.size(); i += 2) {
        r.fields.emplace_back(fields.at(i), fields.at(i + 1));
        r.fieldLines.push_back(int(i / 2) + 2);
    }
    const QStringList problems = finalGoalsProblems(r);
    if (problem.isEmpty())
        QVERIFY2(problems.isEmpty(), qPrintable(listed(problems)));
    else
        QVERIFY2(problems.filter(problem).size() == 1, qPrintable(listed(problems)));
}

QTEST_GUILESS_MAIN(TestSheetCatalogue)
#include "tst_sheet_catalogue.moc"
