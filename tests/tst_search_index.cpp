// The search's index: how words are compared, what a query finds in the
// program's own content and in what order, and that no input makes it fail.
// The expected results of the content queries were read off the sheet
// files, the group texts and the tables, not worked out from the code.
#include "content/search/fitline.h"
#include "content/search/searchindex.h"
#include "content/search/words.h"
#include "content/sheets.h"
#include "content/tournaments/list.h"
#include "core/editions.h"
#include "ui/search/programcatalogue.h"
#include "ui/search/resultsmodel.h"

#include <QMap>
#include <QRandomGenerator>
#include <QSet>
#include <QtTest>

#include <algorithm>

using namespace zavevu;
using namespace zavevu::search;

namespace {

QStringList keysOf(const QString &text)
{
    QStringList out;
    for (const Word &w : wordsOf(text))
        out << w.key;
    return out;
}

QStringList resultsOf(const Index &index, const QString &query, qsizetype atMost = 1000)
{
    QStringList out;
    for (const Index::Hit &hit : index.find(query, atMost).hits)
        out << index.resultText(hit);
    return out;
}

// The marked parts of a text, as words.
QStringList markedIn(const QString &text, const QString &query)
{
    QStringList out;
    for (const Span &s : Index::marks(text, queryWords(query)))
        out << text.mid(s.start, s.length);
    return out;
}

const QString kDash = QStringLiteral(" — ");

} // namespace

class SearchIndexTest : public QObject {
    Q_OBJECT
private slots:
    void wordsAreFolded_data();
    void wordsAreFolded();
    void queriesJoinDottedRuns_data();
    void queriesJoinDottedRuns();
    void matchedWordsAreMarked_data();
    void matchedWordsAreMarked();
    void placesGiveTheirBestLine();
    void numbersMatchWhole();

    void contentQueries_data();
    void contentQueries();
    void resultsFollowTheProgramsOrder();
    void everySheetIsSearchedOnce();
    void sheetsTakeTheBracketOrderGiven();

    void badInputNeverFails_data();
    void badInputNeverFails();
    void statusLine_data();
    void statusLine();
    void longLinesShowTheirMatch_data();
    void longLinesShowTheirMatch();
};

void SearchIndexTest::wordsAreFolded_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QStringList>("keys");
    QTest::newRow("accents") << "Pelé, Maracaná" << QStringList{"pele", "maracana"};
    QTest::newRow("ñ and ü") << "ESPAÑA Müller" << QStringList{"espana", "muller"};
    QTest::newRow("own letters") << "Straße Ørsted Łódź Æbeltoft" << QStringList{"strasse", "orsted", "lodz", "aebeltoft"};
    QTest::newRow("decomposed accent") << QString::fromUtf8("Pele\xcc\x81 X") << QStringList{"pele", "x"};
    QTest::newRow("ordinal") << "1º RONDA" << QStringList{"1o", "ronda"};
    QTest::newRow("abbreviation") << "EE.UU. 2" << QStringList{"ee", "uu", "eeuu", "2"};
    QTest::newRow("abbreviation of four") << "U.R.S.S" << QStringList{"u", "r", "s", "s", "urss"};
    QTest::newRow("initial joined") << "C.Alberto" << QStringList{"c", "alberto", "calberto"};
    QTest::newRow("initial apart") << "G. Müller" << QStringList{"g", "muller"};
    QTest::newRow("digits keep their dot") << "1.05 2-1 17'" << QStringList{"1", "05", "2", "1", "17"};
    QTest::newRow("no words") << " -- ~~ (.) " << QStringList{};
}

void SearchIndexTest::wordsAreFolded()
{
    QFETCH(QString, text);
    QFETCH(QStringList, keys);
    QCOMPARE(keysOf(text), keys);
}

void SearchIndexTest::queriesJoinDottedRuns_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("words");
    QTest::newRow("dotted") << "e.e.u.u." << QStringList{"eeuu"};
    QTest::newRow("capitals") << "PELÉ  Maracaná" << QStringList{"pele", "maracana"};
    QTest::newRow("twice") << "pele Pelé PELE" << QStringList{"pele"};
    QTest::newRow("punctuation only") << "¿?!... --" << QStringList{};
}

void SearchIndexTest::queriesJoinDottedRuns()
{
    QFETCH(QString, query);
    QFETCH(QStringList, words);
    const std::vector<QString> got = queryWords(query);
    QCOMPARE(QStringList(got.begin(), got.end()), words);
}

void SearchIndexTest::matchedWordsAreMarked_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<QStringList>("marked");
    QTest::newRow("prefix with accent") << "GOLES: 17' Pelé (Bra)" << "pel" << QStringList{"Pel"};
    QTest::newRow("whole accented word") << "GOLES: 17' Pelé (Bra)" << "pele 17" << QStringList{"17", "Pelé"};
    QTest::newRow("abbreviation") << "BRASIL 1 - EE.UU. 0" << "eeuu" << QStringList{"EE.UU"};
    QTest::newRow("part of an abbreviation") << "ALEMANIA 1 - EE.UU. 0" << "uu" << QStringList{"UU"};
    QTest::newRow("folded letter cut") << "Straße" << "stras" << QStringList{"Straß"};
    QTest::newRow("every occurrence") << "BRASIL 5 - SUECIA 2 — BRASIL: Vavá" << "brasil" << QStringList{"BRASIL", "BRASIL"};
    QTest::newRow("number whole only") << "1966 19660" << "1966" << QStringList{"1966"};
}

void SearchIndexTest::matchedWordsAreMarked()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(QStringList, marked);
    QCOMPARE(markedIn(text, query), marked);
}

// A small index shows the rules without the program's content: a place
// gives its best line once; the words of where it is count for every line.
void SearchIndexTest::placesGiveTheirBestLine()
{
    Index index;
    index.addPlace(QStringLiteral("1970 BRASIL 4 - ITALIA 1"));
    index.addLine(QStringLiteral("BRASIL 4 - ITALIA 1"), true);
    index.addLine(QStringLiteral("GOLES: Pelé, Gerson"));
    index.addLine(QStringLiteral("BRASIL: Félix, Pelé, Gerson y Tostao"));
    index.addPlace(QStringLiteral("1º RONDA 1970 GRUPO 3"));
    index.addLine(QStringLiteral("Brasil 1 - Inglaterra 0"));
    index.finish();

    // The first line with the most query words; the heading on a tie.
    QCOMPARE(resultsOf(index, "pele"), QStringList{"1970 BRASIL 4 - ITALIA 1" + kDash + "GOLES: Pelé, Gerson"});
    QCOMPARE(resultsOf(index, "pele tostao"),
             QStringList{"1970 BRASIL 4 - ITALIA 1" + kDash + "BRASIL: Félix, Pelé, Gerson y Tostao"});
    QCOMPARE(resultsOf(index, "italia"), QStringList{"1970 BRASIL 4 - ITALIA 1"});
    // The place's own words: the year is on no line.
    QCOMPARE(resultsOf(index, "1970 brasil"),
             (QStringList{"1970 BRASIL 4 - ITALIA 1", "1º RONDA 1970 GRUPO 3" + kDash + "Brasil 1 - Inglaterra 0"}));
    QCOMPARE(resultsOf(index, "grupo inglaterra"), QStringList{"1º RONDA 1970 GRUPO 3" + kDash + "Brasil 1 - Inglaterra 0"});
    // Every word, in any order.
    QCOMPARE(resultsOf(index, "inglaterra pele"), QStringList{});
    QCOMPARE(resultsOf(index, "gerson pele felix"), resultsOf(index, "felix pele gerson"));
    // All are counted, the first shown.
    const Index::Answer answer = index.find(QStringLiteral("brasil"), 1);
    QCOMPARE(answer.total, qsizetype(2));
    QCOMPARE(answer.hits.size(), size_t(1));
    QCOMPARE(index.lineInPlace(answer.hits[0].line), 0);
}

void SearchIndexTest::numbersMatchWhole()
{
    Index index;
    index.addPlace(QStringLiteral("A"));
    index.addLine(QStringLiteral("19660 SANTOS"));
    index.addPlace(QStringLiteral("B"));
    index.addLine(QStringLiteral("1966 PEÑAROL"));
    index.finish();
    QCOMPARE(resultsOf(index, "1966"), QStringList{"B" + kDash + "1966 PEÑAROL"});
    QCOMPARE(resultsOf(index, "196"), QStringList{});
    // A word that is not a number is still a beginning.
    QCOMPARE(resultsOf(index, "pen"), QStringList{"B" + kDash + "1966 PEÑAROL"});
}

void SearchIndexTest::contentQueries_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("total");          // -1: not checked
    QTest::addColumn<QStringList>("first");  // the first results, in order
    QTest::addColumn<QStringList>("among");  // further results somewhere in the list
    QTest::addColumn<QStringList>("absent"); // results it must not give
    QTest::addColumn<QString>("counted");    // the places of the content that make up the total

    const QString pele1958 = QStringLiteral("1958 BRASIL 5 - SUECIA 2");
    QTest::newRow("pele, without its accent")
        << "pele" << 9
        << QStringList{"1958 BRASIL 1 - GALES 0" + kDash + "BRASIL: Pelé",
                       "1958 BRASIL 5 - FRANCIA 2" + kDash + "BRASIL: Vavá, Didi, Pelé (3)",
                       pele1958 + kDash + "GOLES: 3' Liedholm (Sue), 9' y 32' Vavá (Bra), 50' Pelé (Bra), 68' Zagallo (Bra), "
                                          "80' Simonsson (Sue), 90' Pelé (Bra)"}
        << QStringList{"1962 CAMPEON BRASIL:" + kDash + "GOLEADORES: Vavá 4, Garrincha 4, Amarildo 3, Pelé 1, Zito 1, Zagallo 1",
                       "1970 BRASIL 4 - ITALIA 1" + kDash + "GOLES: 17' Pelé (Bra), 37' Boninsegna (Ita), 65' Gerson (Bra), "
                                                            "71' Jairzinho (Bra), 87' Carlos Alberto (Bra)"}
        << QStringList{}
        << QStringLiteral("the sheets that name Pelé: three 1958 matches (Gales, Francia, the final), the 1958 "
                          "summary and champion, the 1962 champion, the 1970 final, summary and champion");
    QTest::newRow("Pelé with it") << "Pelé" << 9 << QStringList{"1958 BRASIL 1 - GALES 0" + kDash + "BRASIL: Pelé"}
                                  << QStringList{} << QStringList{}
        << QStringLiteral("the same nine sheets as \"pele\"");
    QTest::newRow("espana for ESPAÑA, a year with it")
        << "espana 1982" << 6
        << QStringList{"1982 ALEMANIA FED 2 - ESPAÑA 1", "1982 INGLATERRA 0 - ESPAÑA 0",
                       "1º RONDA 1982 GRUPO 5" + kDash + "España 1 - Honduras 1"}
        << QStringList{"1º RONDA 1982 GRUPO 5" + kDash + "CLASIFICADOS: IRLANDA DEL NORTE Y ESPAÑA"} << QStringList{}
        << QStringLiteral("two 1982 second-round sheets, and group 5 of the 1982 first round: España's three "
                          "results and its qualifiers");
    QTest::newRow("espana in a table")
        << "espana" << -1 << QStringList{"1934 ESPAÑA 3 - BRASIL 1"}
        << QStringList{"COPA INTERCONTINENTAL DE CLUBES EUROPEA - SUDAMERICANA" + kDash
                       + "1960 REAL MADRID (España) Peñarol (URU) 0-0 y 5-1"}
        << QStringList{}
        << QStringLiteral("not counted");
    QTest::newRow("muller for Müller and Muller")
        << "muller" << 18
        << QStringList{"1970 ALEMANIA FED 3 - INGLATERRA 2" + kDash + "ALEMANIA FED: Beckenbauer, Seeler, Müller"}
        << QStringList{"1974 ALEMANIA FED 2 - HOLANDA 1" + kDash + "GOLES: 1' Neeskens (p)(Hol), 25' Breitner (Ale), 43' G Muller (p)(Ale)",
                       "1978 ALEMANIA FED 2 - HOLANDA 2" + kDash + "ALEMANIA FED: Abramczik, D.Müller"}
        << QStringList{}
        << QStringLiteral("Müller, Muller and Mullery: two 1970 matches and the 1970 summary; two 1974 matches, "
                          "the 1974 final, summary and champion; a 1978 match; the 1982 final; Thomas Müller's "
                          "three 2010 matches and the 2010 summary; the 2014 semi-final, final, summary and "
                          "champion");
    QTest::newRow("maracana")
        << "maracana" << 2
        << QStringList{"1950 URUGUAY 2 - BRASIL 1" + kDash + "16 de Julio de 1950, Estadio Maracaná, Rio de Janeiro",
                       "2014 ALEMANIA 1 - ARGENTINA 0" + kDash
                           + "Partido Final 13 de julio de 2014, Estadio Maracaná, Río de Janeiro, Brasil"}
        << QStringList{} << QStringList{}
        << QStringLiteral("the 1950 deciding match and the 2014 final, whose sheets name the stadium");
    QTest::newRow("eeuu for EE.UU and EE.UU.")
        << "eeuu" << 13 << QStringList{"1930 EE.UU 3 - BELGICA 0", "1930 EE.UU 3 - PARAGUAY 0"}
        << QStringList{"1994 BRASIL 1 - EE.UU. 0", "2002 ALEMANIA 1 - EE.UU. 0", "2010 GHANA 2 - EE.UU. 1",
                       "2014 BELGICA 2 - EE.UU. 1", "2022 HOLANDA 3 - EE.UU. 1"}
        << QStringList{}
        << QStringLiteral("the sheets of the United States: three in 1930, one in 1934, three in 1950, one in "
                          "1994, two in 2002, one in 2010, 2014 and 2022 (the first-round texts write "
                          "\"Estados Unidos\")");
    QTest::newRow("urss for U.R.S.S. and URSS")
        << "urss" << -1 << QStringList{"1958 SUECIA 2 - U.R.S.S 0"}
        << QStringList{"1970 URUGUAY 1 - U.R.S.S. 0",
                       "1º RONDA 1970 GRUPO 1" + kDash + "México 0 - U.R.S.S. 0",
                       "HISTORIAL DE MEDALLA JUEGOS OLIMPICOS" + kDash + "1956: MELBOURNE U.R.S.S. Yugoslavia Bulgaria"}
        << QStringList{}
        << QStringLiteral("not counted");
    QTest::newRow("several words, any order")
        << "italia 1970 brasil" << 2 << QStringList{"1970 BRASIL 4 - ITALIA 1"} << QStringList{}
        << QStringList{"1938 ITALIA 2 - BRASIL 1"}
        << QStringLiteral("the 1970 final and the 1970 summary, whose top scorers name Brasil and Italia");
    QTest::newRow("a name and a year") << "pele 1970" << 3
                                       << QStringList{"1970 BRASIL 4 - ITALIA 1" + kDash + "GOLES: 17' Pelé (Bra), 37' Boninsegna (Ita), "
                                                                                   "65' Gerson (Bra), 71' Jairzinho (Bra), 87' Carlos Alberto (Bra)"}
                                       << QStringList{} << QStringList{pele1958}
        << QStringLiteral("the 1970 final, summary and champion");
    QTest::newRow("a stadium") << "wembley" << 1
                               << QStringList{"1966 INGLATERRA 2 (4) - ALEMANIA FED 2 (2)" + kDash
                                              + "Partido Final 30 de Julio de 1966, Estadio Wembley de Londres"}
                               << QStringList{} << QStringList{}
        << QStringLiteral("the 1966 final, played at Wembley");
    QTest::newRow("a year") << "1966" << -1 << QStringList{"1966 INGLATERRA 1 - ARGENTINA 0"}
                            << QStringList{"1º RONDA 1966 GRUPO 1" + kDash + "Inglaterra 0 - Uruguay 0",
                                           "COPA INTERCONTINENTAL DE CLUBES EUROPEA - SUDAMERICANA" + kDash
                                               + "1966 PEÑAROL (Uruguay) Real Madrid (ESP) 2-0 y 2-0"}
                            << QStringList{"1970 BRASIL 4 - ITALIA 1"}
        << QStringLiteral("not counted");
    QTest::newRow("one letter") << "z" << -1
                                << QStringList{"1930 ARGENTINA 6 - MEXICO 3" + kDash + "ARGENTINA: Stábile (3), Zumelzú (2), Varallo"}
                                << QStringList{"1950 ESPAÑA 1 - INGLATERRA 0" + kDash + "ESPAÑA: Zarra"} << QStringList{}
        << QStringLiteral("not counted");
    QTest::newRow("the later World Cups: iniesta")
        << "iniesta" << -1 << QStringList{}
        << QStringList{"2010 ESPAÑA 1 - HOLANDA 0" + kDash + "Definicion en tiempo suplementario: Iniesta (Esp) 116'"}
        << QStringList{} << QStringLiteral("not counted");
    QTest::newRow("the later World Cups: messi")
        << "messi" << -1 << QStringList{}
        << QStringList{"2022 ARGENTINA 3 (4) - FRANCIA 3 (2)" + kDash
                       + "GOLES: Messi (Arg) 23', Di María (Arg) 36', Mbappé (Fra) 80' y 81'"}
        << QStringList{} << QStringLiteral("not counted");
    QTest::newRow("the later World Cups: marruecos 2022")
        << "marruecos 2022" << -1 << QStringList{}
        << QStringList{"2022 MARRUECOS 1 - PORTUGAL 0", "1º RONDA 2022 GRUPO F" + kDash + "CLASIFICADOS: MARRUECOS Y CROACIA"}
        << QStringList{"1986 ALEMANIA FED 1 - MARRUECOS 0"} << QStringLiteral("not counted");
    QTest::newRow("the later World Cups: zidane")
        << "zidane" << -1 << QStringList{}
        << QStringList{"2006 ITALIA 1 (5) - FRANCIA 1 (3)" + kDash + "GOLES: Zidane (Fra) 7', Materazzi (Ita) 19'"}
        << QStringList{} << QStringLiteral("not counted");
    QTest::newRow("no match") << "xyzzy" << 0 << QStringList{} << QStringList{} << QStringList{}
        << QStringLiteral("nothing");
}

void SearchIndexTest::contentQueries()
{
    QFETCH(QString, query);
    QFETCH(int, total);
    QFETCH(QStringList, first);
    QFETCH(QStringList, among);
    QFETCH(QStringList, absent);
    QFETCH(QString, counted);
    const Index &index = programCatalogue().index();
    const QStringList results = resultsOf(index, query);
    if (total >= 0)
        QVERIFY2(results.size() == total,
                 qPrintable(QStringLiteral("%1 results, expected %2: %3\n  got:\n  %4")
                                .arg(results.size()).arg(total).arg(counted, results.join(QStringLiteral("\n  ")))));
    QCOMPARE(results.mid(0, first.size()), first);
    for (const QString &r : among)
        QVERIFY2(results.contains(r), qPrintable(r));
    for (const QString &r : absent)
        QVERIFY2(!results.contains(r), qPrintable(r));
    QCOMPARE(QSet<QString>(results.begin(), results.end()).size(), results.size());
}

// Sheets by edition and their place in the bracket (as Tab walks it: the
// round of 16 down, the quarter-finals, the semi-finals, the third place,
// the final, then the poster's summary and the champion), then the group
// texts by edition, then the tables as the menu reads them.
void SearchIndexTest::resultsFollowTheProgramsOrder()
{
    const Catalogue &catalogue = programCatalogue();
    const Index::Answer answer = catalogue.index().find(QStringLiteral("1986"), 1000);
    QList<int> keys, tables;
    QList<Target::Kind> kinds;
    for (const Index::Hit &hit : answer.hits) {
        const Target &t = catalogue.target(hit.place);
        if (kinds.isEmpty() || kinds.last() != t.kind)
            kinds << t.kind;
        if (t.kind == Target::Kind::Sheet)
            keys << t.key;
        if (t.kind == Target::Kind::History && (tables.isEmpty() || tables.last() != t.table))
            tables << t.table;
    }
    QCOMPARE(kinds, (QList<Target::Kind>{Target::Kind::Sheet, Target::Kind::FirstRound, Target::Kind::History}));
    QCOMPARE(keys, (QList<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 15, 14, 98, 100}));
    // The rows of 1986, table by table as the menu reads them.
    QList<int> menuOrder;
    for (const Tournament &tournament : kTournaments)
        menuOrder << tournament.table;
    QVERIFY(!tables.isEmpty());
    for (qsizetype i = 1; i < tables.size(); ++i)
        QVERIFY(menuOrder.indexOf(tables[i - 1]) < menuOrder.indexOf(tables[i]));
}

void SearchIndexTest::everySheetIsSearchedOnce()
{
    const Catalogue &catalogue = programCatalogue();
    QSet<QPair<int, int>> sheets;
    int sheetPlaces = 0;
    for (int p = 0; p < catalogue.index().placeCount(); ++p) {
        const Target &t = catalogue.target(p);
        if (t.kind != Target::Kind::Sheet)
            continue;
        ++sheetPlaces;
        sheets.insert({t.edition, t.key});
    }
    QCOMPARE(sheetPlaces, int(allSheets().size()));
    for (const SheetRecord *r : allSheets())
        QVERIFY(sheets.contains({r->edition, r->key}));
}

// The windows give the catalogue the order of a bracket's balls: those keys
// come first, in that order, then the edition's other sheets by key, each
// sheet once; an edition given none is listed by key.
void SearchIndexTest::sheetsTakeTheBracketOrderGiven()
{
    const Catalogue catalogue([](const Edition &e) {
        return e.year == 1986 ? std::vector<int>{15, 14, 0} : std::vector<int>{};
    });
    QMap<int, QList<int>> keysByYear;
    for (int p = 0; p < catalogue.index().placeCount(); ++p) {
        const Target &t = catalogue.target(p);
        if (t.kind == Target::Kind::Sheet)
            keysByYear[edition(t.edition)->year] << t.key;
    }
    const QList<int> of1986 = keysByYear.value(1986);
    QCOMPARE(of1986.mid(0, 3), (QList<int>{15, 14, 0}));
    QCOMPARE(of1986.size(), 18);
    QVERIFY(std::is_sorted(of1986.begin() + 3, of1986.end()));
    QCOMPARE(of1986.count(14), 1);
    const QList<int> of1970 = keysByYear.value(1970);
    QVERIFY(!of1970.isEmpty());
    QVERIFY(std::is_sorted(of1970.begin(), of1970.end()));
}

void SearchIndexTest::badInputNeverFails_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<bool>("hasWords");
    QString random;
    QRandomGenerator rng(7);
    for (int i = 0; i < 200000; ++i)
        random += QChar(char16_t(rng.bounded(0x10000)));
    QString words;
    for (int i = 0; i < 20000; ++i)
        words += QStringLiteral("a%1 ").arg(i % 37);
    QTest::newRow("empty") << "" << false;
    QTest::newRow("blanks") << "   \t  " << false;
    QTest::newRow("control characters") << QString::fromUtf8("\x01\x02\x1b[0m\x7f\r\n\t") + QChar(0) << true;
    QTest::newRow("right to left") << QString::fromUtf8("مرحبا \u202Epele\u202C שלום") << true;
    QTest::newRow("emoji") << QString::fromUtf8("⚽ 🏆 pele 👍🏽") << true;
    QTest::newRow("lone surrogates") << QString(QChar(0xD800)) + QChar(0xDC00) + QChar(0xDFFF) + "x" << true;
    QTest::newRow("combining marks alone") << QString::fromUtf8("\xcc\x81\xcc\x88 \xcc\x83") << false;
    QTest::newRow("dots") << "....... . .. .e.e. u." << true;
    QTest::newRow("a long word") << QString(100000, QLatin1Char('a')) << true;
    QTest::newRow("many words") << words << true;
    QTest::newRow("random characters") << random << true;
}

void SearchIndexTest::badInputNeverFails()
{
    QFETCH(QString, query);
    QFETCH(bool, hasWords);
    const Index &index = programCatalogue().index();
    const Index::Answer answer = index.find(query, ResultsModel::kShownAtMost);
    QVERIFY(answer.total >= 0);
    QVERIFY(qsizetype(answer.hits.size()) <= std::min(answer.total, qsizetype(ResultsModel::kShownAtMost)));
    if (!hasWords)
        QCOMPARE(answer.total, qsizetype(0));
    for (const Index::Hit &hit : answer.hits)
        QVERIFY(!Index::marks(index.resultText(hit), answer.words).empty());
    QVERIFY(!statusText(query, answer.total, qsizetype(answer.hits.size())).isEmpty());
}

void SearchIndexTest::statusLine_data()
{
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("total");
    QTest::addColumn<int>("shown");
    QTest::addColumn<QString>("status");
    QTest::newRow("empty: a hint") << "" << 0 << 0 << "Escriba un jugador, un equipo, un técnico, un estadio o un año";
    QTest::newRow("blank: a hint") << "  " << 0 << 0 << "Escriba un jugador, un equipo, un técnico, un estadio o un año";
    QTest::newRow("none") << "xyz" << 0 << 0 << "Sin resultados para «xyz»";
    QTest::newRow("none, control characters") << "a\tb\x01" << 0 << 0 << "Sin resultados para «a b»";
    QTest::newRow("none, long") << QString(300, QLatin1Char('q')) << 0 << 0
                                << "Sin resultados para «" + QString(39, QLatin1Char('q')) + "…»";
    QTest::newRow("one") << "maracana" << 1 << 1 << "1 resultado";
    QTest::newRow("some") << "pele" << 23 << 23 << "23 resultados";
    QTest::newRow("more than shown") << "a" << 612 << 500 << "612 resultados; se muestran los 500 primeros";
}

void SearchIndexTest::statusLine()
{
    QFETCH(QString, query);
    QFETCH(int, total);
    QFETCH(int, shown);
    QFETCH(QString, status);
    QCOMPARE(statusText(query, total, shown), status);
}

void SearchIndexTest::longLinesShowTheirMatch_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("query");
    QTest::addColumn<int>("columns");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QStringList>("marked");
    const QString lineup = "1982 ITALIA 3 - ALEMANIA FED 1" + kDash
                           + "ALEMANIA FED: Schumacher, Kaltz, Stielike, K. Foster, B. Foster, Dremmler (62' Hrubesch), "
                             "Briegel, Breitner, Littbarski, K. Fischer y Rummenigge (70' H. Muller)";
    QTest::newRow("fits") << "1970 BRASIL 4 - ITALIA 1" << "italia" << 40 << "1970 BRASIL 4 - ITALIA 1" << QStringList{"ITALIA"};
    QTest::newRow("match near the start") << lineup << "alemania" << 40
                                          << "1982 ITALIA 3 - ALEMANIA FED 1 — ALEMAN…" << QStringList{"ALEMANIA", "ALEMAN"};
    QTest::newRow("match far along") << lineup << "muller" << 70
                                     << "1982 ITALIA 3 - ALEMANIA FED 1 — …y Rummenigge (70' H. Muller)"
                                     << QStringList{"Muller"};
    QTest::newRow("a long place keeps its name")
        << "1970 ALEMANIA FED 3 - INGLATERRA 2" + kDash + "ALEMANIA FED: Beckenbauer, Seeler, Müller" << "muller" << 71
        << "1970 ALEMANIA FED 3 - INGLATERRA 2 — …FED: Beckenbauer, Seeler, Müller" << QStringList{"Müller"};
    QTest::newRow("match far along, narrow") << lineup << "muller" << 20 << "…(70' H. Muller)" << QStringList{"Muller"};
}

void SearchIndexTest::longLinesShowTheirMatch()
{
    QFETCH(QString, text);
    QFETCH(QString, query);
    QFETCH(int, columns);
    QFETCH(QString, shown);
    QFETCH(QStringList, marked);
    const int lineStart = int(text.indexOf(kDash)) < 0 ? int(text.size()) : int(text.indexOf(kDash) + kDash.size());
    const FittedLine fitted = fitLine(text, Index::marks(text, queryWords(query)), lineStart, columns);
    QCOMPARE(fitted.text, shown);
    QVERIFY(fitted.text.size() <= columns);
    QStringList got;
    for (const Span &s : fitted.marks)
        got << fitted.text.mid(s.start, s.length);
    QCOMPARE(got, marked);
}

QTEST_GUILESS_MAIN(SearchIndexTest)
#include "tst_search_index.moc"
