// The match sheets of the World Cups 1986 to 2002 (editions 13 to 17): the
// sheets whose whole text is fixed (finals, summaries, champions and the
// samples of the other kinds) line by line, and the score line of every
// match. What every
// sheet of the catalogue shares (keys, blank lines, scorers and shoot-outs
// adding up) is checked in tst_sheet_catalogue.cpp.

#include "content/sheetcomposer.h"
#include "sheet_lines.h"

#include <QtTest>

#include <initializer_list>

using testing::sheetLines;

namespace {

const QString kLineEnd = QStringLiteral("\r\n");

// The score line of every match sheet, edition by edition: keys 0 to 13 and
// 15 (key 14, the final, is checked whole).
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

} // namespace

class TestSheets1986To2002 : public QObject
{
    Q_OBJECT

private slots:
    void fixedSheets_data();
    void fixedSheets();
    void scoreLines_data() { addMatchSheetRows(); }
    void scoreLines();
};

// The sheets whose whole text is fixed: every final, summary and champion
// sheet and the samples of the other kinds, odd blanks and spellings included.
void TestSheets1986To2002::fixedSheets_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("1986 key 9, shoot-out after a drawn match") << 13 << 9 << sheetLines({
        "",
        "BELGICA 1 (5) - ESPAÑA 1 (4)",
        "",
        "BELGICA: Ceulemans",
        "",
        "ESPAÑA: Señor",
        "",
        "DEFINICION x PENALES: Señor (E), 1-0; Claesen (B), 1-1; Eloy (E), 1-1; Scifo (B), 1-2; Chendo (E), 2-2; Broos (B), 2-3; Butragueño (E), 3-3; Vervoort (B), 3-4; Víctor (E), 4-4; Leo Van Der Elst (B), 4-5",
    });
    QTest::newRow("1986 key 10, goalless shoot-out") << 13 << 10 << sheetLines({
        "",
        "ALEMANIA FED 0 (4) - MEXICO 0 (1)",
        "",
        "DEFINICION x PENALES: Allofs (A), 1-0; Negrete (M), 1-1; Brehme (A), 2-1; Quirarte (M), 2-1; Matthäus (A), 3-1; Servín (M), 3-1; Littbarski (A), 4-1",
    });
    QTest::newRow("1986 final") << 13 << 14 << sheetLines({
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
    QTest::newRow("1986 summary") << 13 << 98 << sheetLines({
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
    QTest::newRow("1986 champion") << 13 << 100 << sheetLines({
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

    QTest::newRow("1990 final") << 14 << 14 << sheetLines({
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
    QTest::newRow("1990 summary") << 14 << 98 << sheetLines({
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
    QTest::newRow("1990 champion") << 14 << 100 << sheetLines({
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

    QTest::newRow("1994 final, decided on penalties") << 15 << 14 << sheetLines({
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
    QTest::newRow("1994 summary") << 15 << 98 << sheetLines({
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
    QTest::newRow("1994 champion") << 15 << 100 << sheetLines({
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

    QTest::newRow("1998 final") << 16 << 14 << sheetLines({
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
    QTest::newRow("1998 summary") << 16 << 98 << sheetLines({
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
    QTest::newRow("1998 champion") << 16 << 100 << sheetLines({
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

    QTest::newRow("2002 key 3, shoot-out told per side") << 17 << 3 << sheetLines({
        "",
        "ESPAÑA 1 (3) - IRLANDA 1 (2)",
        "",
        "ESPAÑA: Morientes",
        "",
        "IRLANDA: Keane",
        "",
        "DEFINICION x PENALES: ESPAÑA convertidos: Hierro, Baraja y Mendieta; Errados: Valerón y Juanfran; IRLANDA Convertidos: Keane y Finnan; Errados: Connolly, Kilbane, Holland",
    });
    QTest::newRow("2002 key 9, goalless shoot-out told per side") << 17 << 9 << sheetLines({
        "",
        "COREA 0 (5) - ESPAÑA 0 (3)",
        "",
        "DEFINICION x PENALES: COREA convertidos: Hwang Sun Hong, Park Ji Sung, Seol Ki Hyeon, Ahn Jung Hwan, Hong Myung Bo; ESPAÑA Convertidos: Hierro, Baraja y Xavi; Errados: Joaquín",
    });
    QTest::newRow("2002 final") << 17 << 14 << sheetLines({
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
    QTest::newRow("2002 summary") << 17 << 98 << sheetLines({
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
    QTest::newRow("2002 champion, with the pentacampeón block") << 17 << 100 << sheetLines({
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

void TestSheets1986To2002::fixedSheets()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    QFETCH(QStringList, expected);

    const QString mismatch = testing::sheetLineMismatch(zavevu::composeSheet(edition, key), expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

// Every match sheet opens with an empty line and its score line, quoted with
// its odd blanks.
void TestSheets1986To2002::scoreLines()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    QFETCH(QString, score);

    const QStringList sheet = zavevu::composeSheet(edition, key).split(kLineEnd);
    QVERIFY2(sheet.size() >= 2, "the sheet is missing");
    QCOMPARE(sheet.at(0), QString());
    QCOMPARE(sheet.at(1), score);
}

QTEST_GUILESS_MAIN(TestSheets1986To2002)
#include "tst_sheets_1986_2002.moc"
