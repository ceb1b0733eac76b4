// Checks the match sheets of the World Cups 1986 to 2002 (editions 13 to 17):
// the sheets published whole (finals, summaries, champions and the sample
// sheets) line by line, the score line of every match, and that the scorers
// and shoot-outs supplied for the other sheets agree with their score lines.

#include "content/sheets.h"

#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <initializer_list>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kShootOutStart = QStringLiteral("DEFINICION x PENALES: ");
const QString kThirdPlace = QStringLiteral("Partido 3º Puesto");

QStringList lines(std::initializer_list<const char *> utf8)
{
    QStringList out;
    for (const char *line : utf8)
        out << QString::fromUtf8(line);
    return out;
}

// One sheet line against the expected one; the message names the line.
QString lineMismatch(const QStringList &actual, const QStringList &expected)
{
    const qsizetype n = qMax(actual.size(), expected.size());
    for (qsizetype i = 0; i < n; ++i) {
        const QString a = i < actual.size() ? actual.at(i) : QStringLiteral("<no line>");
        const QString e = i < expected.size() ? expected.at(i) : QStringLiteral("<no line>");
        if (a != e)
            return QStringLiteral("line %1:\n   got      \"%2\"\n   expected \"%3\"").arg(i + 1).arg(a, e);
    }
    return {};
}

// A score line: two sides with their goals, each perhaps with a second tally
// in parentheses (here the shoot-out goals).
struct Score
{
    QString side[2];
    int goals[2] = {0, 0};
    int second[2] = {-1, -1};
};

bool parseScore(const QString &line, Score *score)
{
    static const QRegularExpression re(
        QStringLiteral(R"(^(.+?) (\d+)(?: \((\d+)\))? *- *(.+?) (\d+)(?: \((\d+)\))?$)"));
    const QRegularExpressionMatch m = re.match(line);
    if (!m.hasMatch())
        return false;
    for (int s = 0; s < 2; ++s) {
        score->side[s] = m.captured(1 + 3 * s);
        score->goals[s] = m.captured(2 + 3 * s).toInt();
        const QString second = m.captured(3 + 3 * s);
        score->second[s] = second.isEmpty() ? -1 : second.toInt();
    }
    return true;
}

// Goals of one scorer entry: "Lineker (2)", "Belanov (3) (1P)", "Lineker (2P)",
// "Koeman (P)" and a bare name.
int entryGoals(const QString &entry)
{
    static const QRegularExpression count(QStringLiteral(R"(\((\d+)\))"));
    static const QRegularExpression penalties(QStringLiteral(R"(\((\d+)P\))"));
    QRegularExpressionMatch m = count.match(entry);
    if (m.hasMatch())
        return m.captured(1).toInt();
    m = penalties.match(entry);
    return m.hasMatch() ? m.captured(1).toInt() : 1;
}

// The match sheets of one edition, key by key, with the score line each one
// carries: keys 0 to 13 and 15 (key 14, the final, is checked whole).
struct MatchSheet
{
    int key;
    const char *score;
};

struct EditionSheets
{
    int edition;
    std::initializer_list<MatchSheet> sheets;
};

const EditionSheets kMatchSheets[] = {
    {13, {{0, "ARGENTINA 1 - URUGUAY 0"}, {1, "INGLATERRA 3  - PARAGUAY 0"},
          {2, "BELGICA 4 - U.R.S.S. 3"}, {3, "ESPAÑA 5 - DINAMARCA 1"},
          {4, "ALEMANIA FED 1 - MARRUECOS 0"}, {5, "MEXICO 2 - BULGARIA 0"},
          {6, "FRANCIA 2 - ITALIA 0"}, {7, "BRASIL 4 - POLONIA 0"},
          {8, "ARGENTINA 2 - INGLATERRA 1"}, {9, "BELGICA 1 (5) - ESPAÑA 1 (4)"},
          {10, "ALEMANIA FED 0 (4) - MEXICO 0 (1)"}, {11, "FRANCIA 1 (4) - BRASIL 1 (3)"},
          {12, "ARGENTINA 2 - BELGICA 0"}, {13, "ALEMANIA FED 2 - FRANCIA 0"},
          {15, "FRANCIA 4 - BELGICA 2"}}},
    {14, {{0, "ALEMANIA 2 - HOLANDA 1"}, {1, "R.CHECA 4  - COSTA RICA 1"},
          {2, "INGLATERRA 1 - BELGICA 0"}, {3, "CAMERUN 2 - COLOMBIA 1"},
          {4, "ARGENTINA 1 - BRASIL 0"}, {5, "YUGOSLAVIA 2 - ESPAÑA 1"},
          {6, "ITALIA 2 - URUGUAY 0"}, {7, "IRLANDA 0 (5) - RUMANIA 0 (4)"},
          {8, "ALEMANIA 1 - R.CHECA 0"}, {9, "INGLATERRA 3 - CAMERUN 2"},
          {10, "ARGENTINA 0 (3) - YUGOSLAVIA 0 (2)"}, {11, "ITALIA 1 - IRLANDA 0"},
          {12, "ALEMANIA 1 (4)- INGLATERRA 1 (3)"}, {13, "ARGENTINA 1 (4)- ITALIA 1 (3)"},
          {15, "ITALIA 2 - INGLATERRA 1"}}},
    {15, {{0, "BRASIL 1 - EE.UU. 0"}, {1, "HOLANDA 2 - IRLANDA 0"},
          {2, "SUECIA 3 - A.SAUDITA 1"}, {3, "RUMANIA 3 - ARGENTINA 2"},
          {4, "ITALIA 2 - NIGERIA 1"}, {5, "ESPAÑA 3 - SUIZA 0"},
          {6, "BULGARIA 1 (3) - MEXICO 1 (1)"}, {7, "ALEMANIA 3 - BELGICA 2"},
          {8, "BRASIL 3 - HOLANDA 2"}, {9, "SUECIA 2 (5) - RUMANIA 2 (4)"},
          {10, "ITALIA 2 - ESPAÑA 1"}, {11, "BULGARIA 2 - ALEMANIA 1"},
          {12, "BRASIL 1 - SUECIA 0"}, {13, "ITALIA 2 - BULGARIA 1"},
          {15, "SUECIA 4 - BULGARIA 0"}}},
    {16, {{0, "FRANCIA 1 - PARAGUAY 0"}, {1, "ITALIA 1 - NORUEGA 0"},
          {2, "CROACIA 1 - RUMANIA 0"}, {3, "ALEMANIA 2 - MEXICO 1"},
          {4, "BRASIL 4 - CHILE 1"}, {5, "DINAMARCA 4 - NIGERIA 1"},
          {6, "HOLANDA 2 - YUGOSLAVIA 1"}, {7, "ARGENTINA 2 (4) - INGLATERRA 2 (3)"},
          {8, "FRANCIA 0 (4) - ITALIA 0 (3)"}, {9, "CROACIA 3 - ALEMANIA 0"},
          {10, "BRASIL 3 - DINAMARCA 2"}, {11, "HOLANDA 2 - ARGENTINA 1"},
          {12, "FRANCIA 2 - CROACIA 1"}, {13, "BRASIL 1 (4) - HOLANDA 1 (2)"},
          {15, "CROACIA 2 - HOLANDA 1"}}},
    {17, {{0, "ALEMANIA 1 - PARAGUAY 0"}, {1, "EE.UU. 2 - MEXICO 0"},
          {2, "COREA 2 - ITALIA 1"}, {3, "ESPAÑA 1 (3) - IRLANDA 1 (2)"},
          {4, "INGLATERRA 3 - DINAMARCA 0"}, {5, "BRASIL 2 - BELGICA 0"},
          {6, "TURQUIA 1 - JAPON 0"}, {7, "SENEGAL 2 - SUECIA 1"},
          {8, "ALEMANIA 1 - EE.UU. 0"}, {9, "COREA 0 (5) - ESPAÑA 0 (3)"},
          {10, "BRASIL 2 - INGLATERRA 1"}, {11, "TURQUIA 1 - SENEGAL 0"},
          {12, "ALEMANIA 1 - COREA 0"}, {13, "BRASIL 1 - TURQUIA 0"},
          {15, "TURQUIA 3 - COREA 2"}}},
};

constexpr int kThirdPlaceKey = 15;

void addMatchSheetRows()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    QTest::addColumn<QString>("score");
    for (const EditionSheets &e : kMatchSheets)
        for (const MatchSheet &s : e.sheets)
            QTest::addRow("%d key %d", 1986 + 4 * (e.edition - 13), s.key)
                << e.edition << s.key << QString::fromUtf8(s.score);
}

// The lines of a match sheet that follow its score line (and, on a third-place
// sheet, the "Partido 3º Puesto" line): scorer lines, then any shoot-out line.
struct MatchBody
{
    QStringList scorers;
    QString shootOut;
};

MatchBody matchBody(const QStringList &sheet, int key)
{
    MatchBody body;
    for (qsizetype i = (key == kThirdPlaceKey ? 4 : 2); i < sheet.size(); ++i) {
        const QString &line = sheet.at(i);
        if (line.startsWith(kShootOutStart))
            body.shootOut = line;
        else if (!line.isEmpty())
            body.scorers << line;
    }
    return body;
}

} // namespace

class TestSheets1986To2002 : public QObject
{
    Q_OBJECT

private slots:
    void givenSheets_data();
    void givenSheets();
    void scoreLines_data() { addMatchSheetRows(); }
    void scoreLines();
    void scorersAddUp_data() { addMatchSheetRows(); }
    void scorersAddUp();
    void shootOutsAddUp_data();
    void shootOutsAddUp();
    void noOtherKeys_data();
    void noOtherKeys();
};

// The sheets published whole: every final, summary and champion sheet and the
// sample sheets, exactly as they were published, odd blanks and spellings included.
void TestSheets1986To2002::givenSheets_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("1986 key 9, shoot-out after a drawn match") << 13 << 9 << lines({
        "",
        "BELGICA 1 (5) - ESPAÑA 1 (4)",
        "",
        "BELGICA: Ceulemans",
        "",
        "ESPAÑA: Señor",
        "",
        "DEFINICION x PENALES: Señor (E), 1-0; Claesen (B), 1-1; Eloy (E), 1-1; Scifo (B), 1-2; Chendo (E), 2-2; Broos (B), 2-3; Butragueño (E), 3-3; Vervoort (B), 3-4; Víctor (E), 4-4; Leo Van Der Elst (B), 4-5",
    });
    QTest::newRow("1986 key 10, goalless shoot-out") << 13 << 10 << lines({
        "",
        "ALEMANIA FED 0 (4) - MEXICO 0 (1)",
        "",
        "DEFINICION x PENALES: Allofs (A), 1-0; Negrete (M), 1-1; Brehme (A), 2-1; Quirarte (M), 2-1; Matthäus (A), 3-1; Servín (M), 3-1; Littbarski (A), 4-1",
    });
    QTest::newRow("1986 final") << 13 << 14 << lines({
        "",
        "ARGENTINA 3 - ALEMANIA FED 2",
        "",
        "Partido Final 29 de Junio de 1986, Estadio Azteca de Mexico D.F.",
        "",
        "GOLES: Brown (Arg) 23', Valdano (Arg) 55', Rummenigge (Ale) 74', Voller (Ale) 80', Burruchaga (Arg) 83'",
        "",
        "ARGENTINA: Pumpido, Cuciuffo, Brown, Ruggeri, Olarticoechea, Giusti, Batista, Burruchaga, (Trobbiani), Enrique, Maradona (C), Valdano",
        "DT: Carlos Bilardo",
        "",
        "ALEMANIA FED: Schumacher, Briegel, Brehme, Forster, Eder, Matthaeus, Magath (62' Honess), Rummenigge, Berthold, Jakobs, Allofs (46' Voller)",
        "DT: Franz Beckenbauer",
    });
    QTest::newRow("1986 summary") << 13 << 98 << lines({
        "",
        "13º COPA DEL MUNDO",
        "",
        "PAISES: 24",
        "",
        "PARTIDOS JUGADOS: 52",
        "",
        "GOLES: 132",
        "",
        "GOLEADORES: Lineker (Inglaterra) 6, Butragueño (España) 5, Maradona (Argentina) 5, Careca (Brasil) 5,Valdano (Argentina) 4, Altobelli (Italia) 4, Elkjaer-Larsen (Dinamarca) 4, Bieanow (URSS) 4,Ceulemans (Belgica) 3, Völler (Alemania Fed) 3, Claesen (Belgica) 3, J. Olsen (Dinamarca) 3",
    });
    QTest::newRow("1986 champion") << 13 << 100 << lines({
        "",
        "CAMPEON ARGENTINA:",
        "",
        "JUGADOS: 7",
        "GANADOS: 6",
        "EMPATADOS: 1",
        "PERDIDOS: 0",
        "GOLES A FAVOR: 14",
        "GOLES EN CONTRA: 5",
        "GOLEADORES: Maradona 5, Valdano 4, Burruchaga 2, Ruggeri 1, Brown 1, Pasculli 1",
    });

    QTest::newRow("1990 final") << 14 << 14 << lines({
        "",
        "ALEMANIA 1 - ARGENTINA 0",
        "",
        "Partido Final 8 de Julio de 1990, Estadio Olimpico, Roma, Italia",
        "",
        "GOLES: Brehme (Ale) 85', Penal",
        "",
        "ALEMANIA: Illgner, Augenthaler, Berthold (Reuter), Kochler, Buchwald, Hässler, Matthäus (C), Littbarski, Brehme, Klinsmann, Völler",
        "DT: Franz Beckenbauer",
        "",
        "ARGENTINA: Goycochea, Ruggeri (46' Monzon), Basualdo, Sensini, Simon, Serrizuela, Lorenzo, Troglio, Dezotti, Maradona (c), Burruchaga (53' Calderon)",
        "DT: Carlos Bilardo",
    });
    QTest::newRow("1990 summary") << 14 << 98 << lines({
        "",
        "14º COPA DEL MUNDO",
        "",
        "PAISES: 24",
        "",
        "PARTIDOS JUGADOS: 52",
        "",
        "GOLES: 115",
        "",
        "GOLEADORES: Schillaci (Italia) 6, Skuhravy (Checoslovaquia) 5, Michel (España) 4, Milla (Camerun) 4, Matthäus (Alemania Federal) 4, Lineker (Inglaterra) 4, Klinsmann (Alemania Federal) 3, Brehme (Alemania Federal) 3, Platt (Inglaterra) 3, Völler (Alemania Federal) 3",
    });
    QTest::newRow("1990 champion") << 14 << 100 << lines({
        "",
        "CAMPEON ALEMANIA FEDERAL:",
        "",
        "JUGADOS: 7",
        "GANADOS: 5",
        "EMPATADOS: 2",
        "PERDIDOS: 0",
        "GOLES A FAVOR: 15",
        "GOLES EN CONTRA: 5",
        "GOLEADORES: Matthäus 4, Klinsmann 3, Brehme 3, Völler 3, Littbarski 1, Bein 1",
    });

    QTest::newRow("1994 final, decided on penalties") << 15 << 14 << lines({
        "",
        "BRASIL 0 (3) - ITALIA 0 (2)",
        "",
        "Partido Final 17 de julio de 1994, Estadio Rose Bowl, Pasadena, U.S.A.",
        "",
        "DEFINICION x PENALES: Baresi (I), 0-0; Marcio Santos (B), 0-0; Albertini (I), 0-1; Romario (B), 1-1; Evani (I), 1-2; Branco (B), 2-2; Massaro (I), 2-2; Dunga (B), 3-2; Baggio (I), 3-2",
        "",
        "BRASIL: Taffarel, Jorginho (21' Cafú), Márcio Santos, Aldair, Branco, Dunga (C), Mauro Silva, Mazinho (106' Viola), Zinho, Romário, Bebeto",
        "DT: Carlos A. Parreira",
        "",
        "ITALIA: Pagliuca, Benarrivo, Maldini, Baresi, Mussi (35' Apolloni), Baggio Rob, Albertini, Baggio, Dino (95' Evani), Berti, Donadoni, Massaro",
        "DT: Arrigo Sacchi",
    });
    QTest::newRow("1994 summary") << 15 << 98 << lines({
        "",
        "15º COPA DEL MUNDO",
        "",
        "PAISES: 24",
        "",
        "PARTIDOS JUGADOS: 52",
        "",
        "GOLES: 141",
        "",
        "GOLEADORES: Salenko (Rusia) 6, Stoiczkow (Bulgaria) 6, Romário (Brasil) 5, K. Andersson (Suecia) 5, R. Baggio (Italia) 5, Klinsmann (Alemania) 5, Dahlin (Suecia) 4, Batistuta (Argentina) 4, Raducioiu (Rumania) 4, Bebeto (Brasil) 3, Hagi (Rumania) 3, Brolin (Suecia) 3, Bergkamp (Holanda) 3, Caminero (España) 3",
    });
    // Also "CAMPEON BRASIL:", but without the 2002 "=PENTACAMPEON=" block.
    QTest::newRow("1994 champion") << 15 << 100 << lines({
        "",
        "CAMPEON BRASIL:",
        "",
        "JUGADOS: 7",
        "GANADOS: 5",
        "EMPATADOS: 2",
        "PERDIDOS: 0",
        "GOLES A FAVOR: 11",
        "GOLES EN CONTRA: 3",
        "GOLEADORES: Romário 5, Bebeto 3, Branco 1, Rai 1, Márcio Santos 1",
    });

    QTest::newRow("1998 final") << 16 << 14 << lines({
        "",
        "FRANCIA 3 - BRASIL 0",
        "",
        "Partido Final 12 de julio de 1998, Estadio Stade de France, Saint-Denis, Francia",
        "",
        "GOLES: Zidane (Fra) 27', Zidane (Fra) 46', Petit Emmanuel (Fra) 90",
        "",
        "FRANCIA: Barthéz, Lizarazu, Desailly, Leboeuf, Thuram, Petit, Deschamps, Karembeu (57' Boghossian), Zidane, Guivarc'h (66' Dugarry), Djorkaeff (75' Vieira)",
        "DT: Aimé Jacquet",
        "",
        "BRASIL: Taffarel, Cafu, Aldair, Junior Baiano, Cesar Sampaio (75' Edmundo), Roberto Carlos, Dunga, Ronaldo, Rivaldo, Leonardo (45' Denilson), Bebeto",
        "DT: Mario Zagallo",
    });
    QTest::newRow("1998 summary") << 16 << 98 << lines({
        "",
        "16º COPA DEL MUNDO",
        "",
        "PAISES: 32",
        "",
        "PARTIDOS JUGADOS: 64",
        "",
        "GOLES: 171",
        "",
        "GOLEADORES: Suker (Croacia) 6, Batistuta (Argentina) 5, Vieri (Italia) 5, Hernadez (Mexico) 4, Ronaldo (Brasil) 4, Salas (Chile) 4, Rivaldo (Brasil) 3, Bebeto (Brasil) 3, Sampaio (Brasil) 3, Henry (Francia) 3, Bergkamp (Holanda) 3, Bierhoff (Alemania) 3, Klinsmann (Alemania) 3",
    });
    QTest::newRow("1998 champion") << 16 << 100 << lines({
        "",
        "CAMPEON FRANCIA:",
        "",
        "JUGADOS: 7",
        "GANADOS: 6",
        "EMPATADOS: 1",
        "PERDIDOS: 0",
        "GOLES A FAVOR: 15",
        "GOLES EN CONTRA: 2",
        "GOLEADORES: Henry 3, Zidane 2, Thuram 2, Petit 2, Trezeguet 1, Djorkaeff 1, Dugarry 1, Blanc 1, Lizarazu 1",
    });

    QTest::newRow("2002 key 3, shoot-out told per side") << 17 << 3 << lines({
        "",
        "ESPAÑA 1 (3) - IRLANDA 1 (2)",
        "",
        "ESPAÑA: Morientes",
        "",
        "IRLANDA: Keane",
        "",
        "DEFINICION x PENALES: ESPAÑA convertidos: Hierro, Baraja y Mendieta; Errados: Valerón y Juanfran; IRLANDA Convertidos: Keane y Finnan; Errados: Connolly, Kilbane, Holland",
    });
    QTest::newRow("2002 key 9, goalless shoot-out told per side") << 17 << 9 << lines({
        "",
        "COREA 0 (5) - ESPAÑA 0 (3)",
        "",
        "DEFINICION x PENALES: COREA convertidos: Hwang Sun Hong, Park Ji Sung, Seol Ki Hyeon, Ahn Jung Hwan, Hong Myung Bo; ESPAÑA Convertidos: Hierro, Baraja y Xavi; Errados: Joaquín",
    });
    QTest::newRow("2002 final") << 17 << 14 << lines({
        "",
        "BRASIL 2 - ALEMANIA 0",
        "",
        "Partido Final 30 de junio de 2002, Estadio Internacional de Yokohama, Japón",
        "",
        "GOLES: Ronaldo (Bra) 67' y 79'",
        "",
        "BRASIL: Marcos, Cafú, Lucio, Roque Junior, Edmilson, Roberto Carlos, Gilberto Silva, Kleberson, Ronaldinho (84' Juninho), Ronaldo, Rivaldo",
        "DT: Luis F. Scolari",
        "",
        "ALEMANIA: Oliver Kahn, Thomas Linke, Carsten Ramelow, Oliver Neuville, Dietmar Hamann, Jens Jeremies (70' Asamoah), Marco Bode (83' Ziege), Bernd Schneider, Christoph Metzelder, Torsten Frings y Miroslav Klose (73' Bierhoff)",
        "DT: Rudi Voller",
    });
    QTest::newRow("2002 summary") << 17 << 98 << lines({
        "",
        "17º COPA DEL MUNDO",
        "",
        "PAISES: 32",
        "",
        "PARTIDOS JUGADOS: 64",
        "",
        "GOLES: 161",
        "",
        "GOLEADORES: Ronaldo (Brasil) 8, Rivaldo (Brasil) 5, Klose (Alemania) 5, Vieri (Italia) 4, Tomasson (Dinamarca) 4, Gonzalez (España) 3, Ballack (Alemania) 3, R. Keane (Irlanda) 3, Wilmots (Belgica) 3, Pauleta (Portugal) 3, Mansiz (Turquia) 3, Diop (Senegal) 3, Morientes (España) 3, Larsson (Suecia) 3",
    });
    QTest::newRow("2002 champion, with the pentacampeón block") << 17 << 100 << lines({
        "",
        "CAMPEON BRASIL:",
        "",
        "=PENTACAMPEON=",
        "",
        "JUGADOS: 7",
        "GANADOS: 7",
        "EMPATADOS: 0",
        "PERDIDOS: 0",
        "GOLES A FAVOR: 18",
        "GOLES EN CONTRA: 4",
        "GOLEADORES: Ronaldo 8, Rivaldo 5, Ronaldinho 2, Edmílson 1, Junior 1, Roberto Carlos 1",
    });
}

void TestSheets1986To2002::givenSheets()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    QFETCH(QStringList, expected);

    const QString text = zavevu::composeSheet(edition, key);
    QVERIFY2(!text.endsWith(kLineEnd), "no line end may follow the last line");
    const QString mismatch = lineMismatch(text.split(kLineEnd), expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Every match sheet opens with an empty line and its score line, quoted with
// its odd blanks; the third-place sheet names the match below it.
void TestSheets1986To2002::scoreLines()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    QFETCH(QString, score);

    const QStringList sheet = zavevu::composeSheet(edition, key).split(kLineEnd);
    QVERIFY2(sheet.size() >= 2, "the sheet is missing");
    QCOMPARE(sheet.at(0), QString());
    QCOMPARE(sheet.at(1), score);
    if (key == kThirdPlaceKey) {
        QCOMPARE(sheet.value(2), QString());
        QCOMPARE(sheet.value(3), kThirdPlace);
    }
    // Blocks are one line each, so empty and text lines alternate.
    for (qsizetype i = 0; i < sheet.size(); ++i)
        QVERIFY2(sheet.at(i).isEmpty() == (i % 2 == 0),
                 qPrintable(QStringLiteral("line %1 breaks the block layout").arg(i + 1)));
}

// A scorer line for each side that scored, first side first, whose goals add
// up to that side's goals in the score line; a goalless side has none.
void TestSheets1986To2002::scorersAddUp()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    QFETCH(QString, score);

    Score s;
    QVERIFY2(parseScore(score, &s), qPrintable(score));
    const MatchBody body = matchBody(zavevu::composeSheet(edition, key).split(kLineEnd), key);

    QStringList expectedSides;
    for (int side = 0; side < 2; ++side)
        if (s.goals[side] > 0)
            expectedSides << s.side[side];
    QCOMPARE(body.scorers.size(), expectedSides.size());

    for (qsizetype i = 0; i < body.scorers.size(); ++i) {
        const QString prefix = expectedSides.at(i) + QStringLiteral(": ");
        const QString &line = body.scorers.at(i);
        QVERIFY2(line.startsWith(prefix), qPrintable(line));
        int goals = 0;
        for (const QString &entry : line.mid(prefix.size()).split(QStringLiteral(", ")))
            goals += entryGoals(entry);
        const int side = s.side[0] == expectedSides.at(i) ? 0 : 1;
        QVERIFY2(goals == s.goals[side],
                 qPrintable(QStringLiteral("%1 adds up to %2 goals").arg(line).arg(goals)));
    }

    // Exactly the shoot-out sheets (a second tally on the score line) carry one.
    QCOMPARE(!body.shootOut.isEmpty(), s.second[0] >= 0);
}

// The shoot-outs told kick by kick (all but 2002's): "Kicker (X), a-b" with X
// the initial of the kicker's side; sides alternate, a goal adds one to the
// kicker's side and a miss leaves the score, and the last score is the
// shoot-out tally of the score line. The running score counts the sides in
// the fixture's order, which need not be the score line's, so each side's
// place in it is learnt from its first goal.
void TestSheets1986To2002::shootOutsAddUp_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    const std::pair<int, int> sheets[] = {
        {13, 9}, {13, 10}, {13, 11}, {14, 7}, {14, 10}, {14, 12}, {14, 13},
        {15, 6}, {15, 9}, {15, 14}, {16, 7}, {16, 8}, {16, 13},
    };
    for (const auto &[edition, key] : sheets)
        QTest::addRow("edition %d key %d", edition, key) << edition << key;
}

void TestSheets1986To2002::shootOutsAddUp()
{
    QFETCH(int, edition);
    QFETCH(int, key);

    const QStringList sheet = zavevu::composeSheet(edition, key).split(kLineEnd);
    Score s;
    QVERIFY2(parseScore(sheet.value(1), &s), qPrintable(sheet.value(1)));
    const auto shootOut = std::find_if(sheet.begin(), sheet.end(),
                                       [](const QString &l) { return l.startsWith(kShootOutStart); });
    QVERIFY2(shootOut != sheet.end(), "no shoot-out line");

    static const QRegularExpression kick(QStringLiteral(R"(^(.+) \((\w)\), (\d+)-(\d+)$)"));
    const QString initials[2] = {s.side[0].left(1), s.side[1].left(1)};
    int place[2] = {-1, -1}; // each side's place in the running score
    int running[2] = {0, 0};
    QString lastInitial;
    for (const QString &k : shootOut->mid(kShootOutStart.size()).split(QStringLiteral("; "))) {
        const QRegularExpressionMatch m = kick.match(k);
        QVERIFY2(m.hasMatch(), qPrintable(k));
        const QString initial = m.captured(2);
        const int side = initial == initials[0] ? 0 : initial == initials[1] ? 1 : -1;
        QVERIFY2(side >= 0, qPrintable(k + QStringLiteral(": unknown side")));
        QVERIFY2(initial != lastInitial, qPrintable(k + QStringLiteral(": the same side kicks twice")));
        lastInitial = initial;

        const int now[2] = {m.captured(3).toInt(), m.captured(4).toInt()};
        const int up0 = now[0] - running[0];
        const int up1 = now[1] - running[1];
        QVERIFY2(up0 >= 0 && up1 >= 0 && up0 + up1 <= 1,
                 qPrintable(k + QStringLiteral(": the score moves by more than one goal")));
        if (up0 + up1 == 1) {
            const int at = up0 ? 0 : 1;
            if (place[side] < 0) {
                place[side] = at;
                place[1 - side] = 1 - at;
            }
            QVERIFY2(place[side] == at,
                     qPrintable(k + QStringLiteral(": the goal is counted for the other side")));
        }
        running[0] = now[0];
        running[1] = now[1];
    }
    QVERIFY2(place[0] >= 0, "nobody scored");
    QCOMPARE(running[place[0]], s.second[0]);
    QCOMPARE(running[place[1]], s.second[1]);
}

// Keys 0 to 15, 98 and 100 only; the ones between have no sheet.
void TestSheets1986To2002::noOtherKeys_data()
{
    QTest::addColumn<int>("edition");
    for (int edition = 13; edition <= 17; ++edition)
        QTest::addRow("edition %d", edition) << edition;
}

void TestSheets1986To2002::noOtherKeys()
{
    QFETCH(int, edition);
    for (int key = 0; key <= 15; ++key)
        QVERIFY2(!zavevu::composeSheet(edition, key).isEmpty(), qPrintable(QString::number(key)));
    for (int key : {-1, 16, 17, 97, 99, 101})
        QVERIFY2(zavevu::composeSheet(edition, key).isEmpty(), qPrintable(QString::number(key)));
    QVERIFY(!zavevu::composeSheet(edition, 98).isEmpty());
    QVERIFY(!zavevu::composeSheet(edition, 100).isEmpty());
}

QTEST_GUILESS_MAIN(TestSheets1986To2002)
#include "tst_sheets_1986_2002.moc"
