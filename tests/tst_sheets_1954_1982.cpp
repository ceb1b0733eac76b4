// The match sheets of the World Cups 1954 to 1982 whose whole text is fixed
// (finals, tournament summaries, champion sheets and the samples of the other
// kinds), line by line. What every sheet of the catalogue shares (keys,
// blank lines, scorers adding up) is checked in tst_sheet_catalogue.cpp.
#include "content/sheetcomposer.h"
#include "sheet_lines.h"

#include <QtTest>

using namespace zavevu;
using testing::sheetLines;

class TestSheets1954To1982 : public QObject {
    Q_OBJECT

private slots:
    void fixedSheets_data();
    void fixedSheets();
};

void TestSheets1954To1982::fixedSheets_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");

    // Samples of the kinds whose scorer lines are otherwise free.
    QTest::newRow("1954 semi-final, extra time") << 5 << 5 << sheetLines({
        "",
        "HUNGRIA 4 (2) - URUGUAY 2 (2)",
        "",
        "HUNGRIA: Czibor, Hidegkuti, Kocsis (2)",
        "",
        "URUGUAY: Hohberg (2)",
        "",
        "DESEMPATE: Tiempo suplementario 30 minutos",
    });
    QTest::newRow("1966 Portugal-North Korea") << 8 << 1 << sheetLines({
        "",
        "PORTUGAL 5 - COREA NORTE 3",
        "",
        "PORTUGAL: Eusebio (4) (2P), José Augusto",
        "",
        "COREA NORTE: Pak Sung Yin (2), Sing Yon Gyu",
    });
    QTest::newRow("1978 goalless draw") << 11 << 0 << sheetLines({
        "",
        "ITALIA 0 - ALEMANIA FED 0",
    });
    QTest::newRow("1982 semi-final, shoot-out") << 12 << 13 << sheetLines({
        "",
        "ALEMANIA FED 3 (5) - FRANCIA 3 (4)",
        "",
        "ALEMANIA FED: Littbarski, Rummenigge, Fischer",
        "",
        "FRANCIA: Platini (P), Tresor, Giresse",
        "",
        "DEFINICION x PENALES: Giresse (F), 0-1; Kaltz (A), 1-1; Amoros (F) 1-2; Breitner (A) 2-2; "
        "Rocheteau (F) 2-3; Stielike (A), 2-3; Six (F), 2-3; Littbarszi (A), 3-3; Platini (F), 3-4; "
        "Rummenigge (A), 4-4; Bossis (F), 4-4; Hrusbesch (A), 4-5",
    });

    // Finals.
    QTest::newRow("1954 final") << 5 << 6 << sheetLines({
        "",
        "ALEMANIA FED 3 - HUNGRIA 2",
        "",
        "Partido Final 4 de Julio de 1954, Estadio Wankdorf, Berna",
        "",
        "GOLES: 5' Puskas (Hun), 8' Czibor (Hun), 10' Morlock (Ale), 18' y 84' Rahn (Ale)",
        "",
        "ALEMANIA FED: Turek, Kohlmeyer, Posipal, Rahn, Liebrich, Morlock, Eckel, Mai, O Walter, F Walter, Schafer",
        "DT: Josef Herberger",
        "",
        "HUNGRIA: Grosics, Buzansky, Lantos, Bozsik, Lorant, Zakarias, Toth, Kocsis, Hidegkuti, Puskas, Czibor",
    });
    QTest::newRow("1958 final") << 6 << 6 << sheetLines({
        "",
        "BRASIL 5 - SUECIA 2",
        "",
        "Partido Final 29 de Junio de 1958",
        "",
        "GOLES: 3' Liedholm (Sue), 9' y 32' Vavá (Bra), 50' Pelé (Bra), 68' Zagallo (Bra), 80' Simonsson (Sue), 90' Pelé (Bra)",
        "",
        "BRASIL: Gilmar, D Santos, N Santos, Zito, Bellini, Orlando, Garrincha, Didí, Pelé, Vavá, Zagallo",
        "DT: Vicente Feola",
        "",
        "SUECIA: Svensson, Bergmark, Axbom, Borjesson, Gustavsson, Parling, Hamrin, Simonsson, Liedholm, Gren, Skoglund",
    });
    QTest::newRow("1962 final") << 7 << 6 << sheetLines({
        "",
        "BRASIL 3 - CHECOSLOVAQUIA 1",
        "",
        "Partido Final 17 de Junio de 1962, Estadio Nacional, Santiago",
        "",
        "GOLES: 15' Masopust (Che), 17' Amarildo (Bra), 59' Zito (Bra), 78' Vavá (Bra)",
        "",
        "BRASIL: Gilmar, D Santos, N Santos, Zito, Mauro, Zózimo, Garrincha, Didí, Vavá, Amarildo, Zagallo",
        "DT: Aimoré Moreira",
        "",
        "CHECOSLOVAQUIA: Schroiff, Tichy, Novak, Pluskal, Popluhar, Masopust, Pospichal, Scherer, Kvasnak, Kadraba, Jelinek",
    });
    QTest::newRow("1966 final, extra time") << 8 << 6 << sheetLines({
        "",
        "INGLATERRA 2 (4) - ALEMANIA FED 2 (2)",
        "",
        "Partido Final 30 de Julio de 1966, Estadio Wembley de Londres",
        "",
        "GOLES: 12' Haller (Ale), 18' Hurst (Ing), 78' Peters (Ing), 89' Weber (Ale)",
        "Definicion en tiempo suplementario: 10' y 30' Hurst (Ing)",
        "",
        "INGLATERRA: Banks, Cohen, Stiles, J Charlton, Wilson, Moore, B Charlton, Peters, Ball, Hunt, Hurst",
        "DT: Alfred Ramsey",
        "",
        "ALEMANIA FED: Tikovski, Hottges, Weber, Schulz, Schnellinger, Emmerich, Beckenbauer, Haller, Seeler, Overath, Held",
    });
    QTest::newRow("1970 final, both coaches") << 9 << 6 << sheetLines({
        "",
        "BRASIL 4 - ITALIA 1",
        "",
        "Partido Final 21 de Junio de 1970, Estadio Azteca de Mexico D.F.",
        "",
        "GOLES: 17' Pelé (Bra), 37' Boninsegna (Ita), 65' Gerson (Bra), 71' Jairzinho (Bra), 87' Carlos Alberto (Bra)",
        "",
        "BRASIL: Félix, Carlos Alberto, Brito, Piazza, Everaldo, Clodoaldo, Gerson, Rivelino, Jairzinho, Tostao y Pelé",
        "DT: Mario Zagallo",
        "",
        "ITALIA: Albertosi, Burgnich, Cera, Rosato, Facchetti, Bertini (73' Juliano), Riva, Domenghini, Mazzola, De Sisti y Boninsegna (84' Rivera)",
        "DT: Ferrucio Valcareggi",
    });
    QTest::newRow("1974 final") << 10 << 12 << sheetLines({
        "",
        "ALEMANIA FED 2 - HOLANDA 1",
        "",
        "Partido Final 7 de Julio de 1974, Estadio Olympiastadion, Munich",
        "",
        "GOLES: 1' Neeskens (p)(Hol), 25' Breitner (Ale), 43' G Muller (p)(Ale)",
        "",
        "ALEMANIA FED: Maier, Vogts, Schwarzenbeck, Beckenbauer, Breitner, Hoeness, Bonhof, Overath, Grabowski, G Muller y Holzenbein",
        "DT: Helmut Schön",
        "",
        "HOLANDA: Jongbloed, Suurbier, Rijsbergen (68' De Jong), Haan, Krol, Jansen, Van Hanegem, Neeskens, Rep, Cruyff y Resenbrik (46' R. Van der Kerkhof)",
    });
    QTest::newRow("1978 final, extra time") << 11 << 12 << sheetLines({
        "",
        "ARGENTINA 1 (3) - HOLANDA 1 (1)",
        "",
        "Partido Final 25 de Junio de 1978, Estadio Monumental, Buenos Aires",
        "",
        "GOLES: 38' Kempes (Arg), 82' Nanninga (Hol)",
        "Definicion en tiempo suplementario: 15' Kempes (Arg), 26' Bertoni (Arg)",
        "",
        "ARGENTINA: Fillol, Olguin, Galvan, Passarella, Tarantini, Ardiles (66' Larrosa), Gallego, Kempes, Bertoni, Luque y Ortiz (75' Houseman)",
        "DT: Cesar Menotti",
        "",
        "HOLANDA: Jongbloed, Krol, Poortvliet, Brandst, Jansen, (73' Suurbier), Neeskens, Haan, W. Van der Kerkhof, R. Van der Kerkhof, Rep (59' Nanninga) y Rensenbrik",
    });
    QTest::newRow("1982 final") << 12 << 14 << sheetLines({
        "",
        "ITALIA 3 - ALEMANIA FED 1",
        "",
        "Partido Final 11 de Julio de 1982, Estadio Santiago Bernabeu, Madrid",
        "",
        "GOLES: 46' Rossi (Ita), 69' Tardelli (Ita), 80' Altobelli (Ita), 82' Breitner (Ale)",
        "",
        "ITALIA: Zoff, Gentile, Collovati, Scirea, Cabrini, Oriali, Tardelli, Bergomi, Conti, Rossi y Graziani (6' Altobelli y 88' Causio)",
        "DT: Vincenzo Bearzot",
        "",
        "ALEMANIA FED: Schumacher, Kaltz, Stielike, K. Foster, B. Foster, Dremmler (62' Hrubesch), Briegel, Breitner, Littbarski, K. Fischer y Rummenigge (70' H. Muller)",
    });

    // Tournament summaries.
    QTest::newRow("1954 summary") << 5 << 98 << sheetLines({
        "", "5º COPA DEL MUNDO", "", "PAISES: 16", "", "PARTIDOS JUGADOS: 26", "", "GOLES: 140", "",
        "GOLEADORES: Kocsis (Hungria) 11, Morlock (Alemania Fed) 6, Probst (Austria) 6, Hugi (Suiza) 6, "
        "Shafer (Alemania Fed) 4, Puskás (Hungria) 4, Ballaman (Suiza) 4, Hidegkuti (Hungria) 4, "
        "Borges (Uruguay) 4, Rahn (Alemania Fed) 4, O.Walter (Alemania Fed) 4, Burhan (Turquia) 3, "
        "Miguez (Uruguay) 3, Wagner (Austria) 3, Anoul (Belgica) 3, Stojaspal (Austria) 3, "
        "Lofthouse (Inglaterra) 3, Czibor (Hungria) 3, F.Walter (Alemania Fed) 3, Suat (Turquia) 3, "
        "Hohberg (Uruguay) 3",
    });
    QTest::newRow("1958 summary") << 6 << 98 << sheetLines({
        "", "6º COPA DEL MUNDO", "", "PAISES: 16", "", "PARTIDOS JUGADOS: 35", "", "GOLES: 126", "",
        "GOLEADORES: Fontaine (Francia) 13, Rahn (Alemania Fed) 6, Pelé (Brasil) 6, "
        "McParland (Irlanda Norte) 5, Vavá (Brasil) 5, Zikán (Checoslovaquia) 4, Simonsson (Suecia) 4, "
        "Tichy (Hungria) 4, Hamrin (Suecia) 4, Schäfer (Alemania Fed) 3, Corbatta (Argentina) 3, "
        "Kopa (Francia) 3, Veselinović (Yugoslavia) 3, Piantoni (Francia) 3",
    });
    QTest::newRow("1962 summary") << 7 << 98 << sheetLines({
        "", "7º COPA DEL MUNDO", "", "PAISES: 16", "", "PARTIDOS JUGADOS: 32", "", "GOLES: 89", "",
        "GOLEADORES: Vavá (Brasil) 4, L.Sánchez (Chile) 4, Garrincha (Brasil) 4, Jerkovie (Yugoslavia) 4, "
        "Albert (Hungria) 4, W.Iwanow (URSS) 4, Galie (Yugoslavia) 3, Tichy (Hungria) 3, "
        "Amarildo (Brasil) 3, Scharer (Checoslovaquia) 3",
    });
    QTest::newRow("1966 summary") << 8 << 98 << sheetLines({
        "", "8º COPA DEL MUNDO", "", "PAISES: 16", "", "PARTIDOS JUGADOS: 32", "", "GOLES: 89", "",
        "GOLEADORES: Eusebio (Portugal) 9, Haller (Alemania Fed) 6, Beckenbauer (Alemania Fed) 4, "
        "Hurst (Inglaterra) 4, Porkujan (URSS) 4, Bene (Hungary) 4, Maofiejew (URSS) 3, "
        "Artime (Argentina) 3, R.Charlton (Inglaterra) 3, Augusto (Portugal) 3, Hunt (Inglaterra) 3, "
        "Torres (Portugal) 3",
    });
    QTest::newRow("1970 summary") << 9 << 98 << sheetLines({
        "", "9º COPA DEL MUNDO", "", "PAISES: 16", "", "PARTIDOS JUGADOS: 32", "", "GOLES: 95", "",
        "GOLEADORES: G. Müller (Alemania Fed) 10, Jairzinho (Brasil) 7, Cubillas (Peru) 5, "
        "Byszowiec (URSS) 4, Pelé (Brasil) 4, Riva (Italia) 3, Rivelino (Brasil) 3, "
        "Seeler (Alemania Fed) 3",
    });
    QTest::newRow("1974 summary") << 10 << 98 << sheetLines({
        "", "10º COPA DEL MUNDO", "", "PAISES: 16", "", "PARTIDOS JUGADOS: 38", "", "GOLES: 97", "",
        "GOLEADORES: Lato (Polonia) 7, Szarmach (Polonia) 5, Neeskens (Holanda) 5, Rep (Holanda) 4, "
        "Müller (Alemania Fed) 4, Edström (Suecia) 4, Rivelino (Brasil) 3, Houseman (Argentina) 3, "
        "Deyna (Polonia) 3, Cruyff (Hollanda) 3, Breitner (Alemania Fed) 3, Bajevie (Yugoslavia) 3",
    });
    QTest::newRow("1978 summary") << 11 << 98 << sheetLines({
        "", "11º COPA DEL MUNDO", "", "PAISES: 16", "", "PARTIDOS JUGADOS: 38", "", "GOLES: 102", "",
        "GOLEADORES: Kempes (Argentina) 6, Rensenbrink (Holanda) 5, Cubillas (Perú) 5, "
        "Krankl (Austria) 4, Luqué (Argentina) 4, Dirceu (Brasil) 3, Rummenige (Alemania Fed) 3, "
        "Roberto (Brasil) 3, Rep (Holanda) 3, Rossi (Italia) 3",
    });
    // The one summary with its scorers one a line.
    QTest::newRow("1982 summary") << 12 << 98 << sheetLines({
        "",
        "12º COPA DEL MUNDO",
        "",
        "PAISES: 24",
        "",
        "PARTIDOS JUGADOS: 52",
        "",
        "GOLES: 146",
        "",
        "GOLEADORES: Paolo Rossi (Italia) 6",
        "Rummenige (Alemania Fed) 5",
        "Boniek (Polonia) 4",
        "Zico (Brasil) 4",
        "Falcâo (Brasil) 3",
        "Kiss (Hungria) 3",
        "Armstrong (Irlanda Norte) 3",
        "Giresse (Francia) 3",
    });

    // Champion sheets.
    QTest::newRow("1954 champion") << 5 << 100 << sheetLines({
        "", "CAMPEON ALEMANIA FEDERAL:", "",
        "JUGADOS: 6", "GANADOS: 5", "EMPATADOS: 0", "PERDIDOS: 1", "GOLES A FAVOR: 25", "GOLES EN CONTRA: 14",
        "GOLEADORES: Morlock 6, Rahn 4, O.Walter 4, Schäfer 4, F.Walter 3, Klodt 1, Pfaff 1, Hermann 1",
    });
    QTest::newRow("1958 champion") << 6 << 100 << sheetLines({
        "", "CAMPEON BRASIL:", "",
        "JUGADOS: 6", "GANADOS: 5", "EMPATADOS: 1", "PERDIDOS: 0", "GOLES A FAVOR: 16", "GOLES EN CONTRA: 4",
        "GOLEADORES: Pelé 6, Vavá 5, Mâzzola 2, Nilton 1, Didi 1, Zagallo 1, Santos 1",
    });
    QTest::newRow("1962 champion") << 7 << 100 << sheetLines({
        "", "CAMPEON BRASIL:", "",
        "JUGADOS: 6", "GANADOS: 5", "EMPATADOS: 1", "PERDIDOS: 0", "GOLES A FAVOR: 14", "GOLES EN CONTRA: 5",
        "GOLEADORES: Vavá 4, Garrincha 4, Amarildo 3, Pelé 1, Zito 1, Zagallo 1",
    });
    QTest::newRow("1966 champion") << 8 << 100 << sheetLines({
        "", "CAMPEON INGLATERRA:", "",
        "JUGADOS: 6", "GANADOS: 5", "EMPATADOS: 1", "PERDIDOS: 0", "GOLES A FAVOR: 11", "GOLES EN CONTRA: 3",
        "GOLEADORES: Hurst 4, Hunt 3, R.Charlton 3, Peters 1",
    });
    QTest::newRow("1970 champion") << 9 << 100 << sheetLines({
        "", "CAMPEON BRASIL:", "",
        "JUGADOS: 6", "GANADOS: 6", "EMPATADOS: 0", "PERDIDOS: 0", "GOLES A FAVOR: 19", "GOLES EN CONTRA: 7",
        "GOLEADORES: Jairzihno 7, Pelé 4, Rivelino 3, Tostao 2, Gerson 1, C.Alberto 1, Clodoaldo 1",
    });
    QTest::newRow("1974 champion") << 10 << 100 << sheetLines({
        "", "CAMPEON ALEMANIA:", "",
        "JUGADOS: 7", "GANADOS: 6", "EMPATADOS: 0", "PERDIDOS: 1", "GOLES A FAVOR: 13", "GOLES EN CONTRA: 4",
        "GOLEADORES: Müller 4, Breitner 3, Overath 2, Hoeness 1, Cullmann 1, Bonhof 1, Grabowski 1",
    });
    QTest::newRow("1978 champion") << 11 << 100 << sheetLines({
        "", "CAMPEON ARGENTINA:", "",
        "JUGADOS: 7", "GANADOS: 5", "EMPATADOS: 1", "PERDIDOS: 1", "GOLES A FAVOR: 15", "GOLES EN CONTRA: 4",
        "GOLEADORES: Kempes 6, Luque 4, Bertoni 2, Tarantini 1, Houseman 1, Passarella 1",
    });
    QTest::newRow("1982 champion") << 12 << 100 << sheetLines({
        "", "CAMPEON ITALIA:", "",
        "JUGADOS: 7", "GANADOS: 4", "EMPATADOS: 3", "PERDIDOS: 0", "GOLES A FAVOR: 12", "GOLES EN CONTRA: 6",
        "GOLEADORES: Rossi 6, Tardelli 2, Cabrini 1, Conti 1, Altobelli 1, Graziani 1",
    });
}

void TestSheets1954To1982::fixedSheets()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    QFETCH(QStringList, expected);

    const QString mismatch = testing::sheetLineMismatch(composeSheet(edition, key), expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_GUILESS_MAIN(TestSheets1954To1982)
#include "tst_sheets_1954_1982.moc"
