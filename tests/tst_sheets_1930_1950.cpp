// The match sheets of the first four World Cups (1930, 1934, 1938, 1950)
// whose whole text is fixed, line by line. What every sheet of the catalogue
// shares (keys, blank lines, scorers adding up) is checked in
// tst_sheet_catalogue.cpp.
#include "content/sheetcomposer.h"
#include "sheet_lines.h"

#include <QtTest>

using namespace zavevu;
using testing::sheetLines;

class TestSheets1930To1950 : public QObject {
    Q_OBJECT

private slots:
    void fixedSheets_data();
    void fixedSheets();
};

void TestSheets1930To1950::fixedSheets_data()
{
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");
    QTest::addColumn<QStringList>("expected");

    QTest::newRow("1930 group 3, Rumania-Peru") << 1 << 0 << sheetLines({
        "",
        "RUMANIA 3 - PERU 1",
        "",
        "RUMANIA: Stanciu (2), Barbu",
        "",
        "PERU: Souza",
    });
    QTest::newRow("1930 own goal, EE.UU-Paraguay") << 1 << 13 << sheetLines({
        "",
        "EE.UU 3 - PARAGUAY 0",
        "",
        "EE.UU: Patenaude (2), R.González (gol en contra)",
    });
    QTest::newRow("1930 final") << 1 << 15 << sheetLines({
        "URUGUAY 4 - ARGENTINA 2",
        "",
        "Partido Final 30 de Julio de 1930, Estadio Centenario, Montevideo",
        "",
        "GOLES: 12' Dorado (Uru), 20' Peucelle (Arg), 37' Stábile (Arg), 57' Cea (Uru), 68' Iriarte (Uru), 89' Castro (Uru)",
        "",
        "URUGUAY: Ballestero, Nasazzi, Mascheroni, Dorado, Fernández, Gestido, Castro, Scarone, Andrade, Cea, Iriarte",
        "DT: Alberto Suppici",
        "",
        "ARGENTINA: Botasso, Della Torre, Paternoster, J. Evaristo, Monti, Suárez, Peucelle, Varallo, Stábile, Ferreira, M. Evaristo",
    });
    QTest::newRow("1930 semi-final, Argentina-EE.UU") << 1 << 16 << sheetLines({
        "",
        "SEMIFINAL:",
        "",
        "ARGENTINA 6 - EE.UU 1",
        "",
        "ARGENTINA: Monti, Peucelle (3), Stábile (2)",
        "",
        "EE.UU: Brown",
    });
    QTest::newRow("1930 summary") << 1 << 98 << sheetLines({
        "",
        "1º COPA DEL MUNDO",
        "",
        "PAISES: 13",
        "",
        "PARTIDOS JUGADOS: 18",
        "",
        "GOLES: 70",
        "",
        "GOLEADORES: Stábile (Argentina) 8, Cea (Uruguay) 5, Beck (Yugoslavia) 3, Patenaude (USA) 3, Peucelle (Argentina) 3, Preguinho (Brasil) 3, Anselmo (Uruguay) 3",
    });
    QTest::newRow("1930 champion") << 1 << 100 << sheetLines({
        "",
        "CAMPEON URUGUAY:",
        "",
        "JUGADOS: 4",
        "GANADOS: 4",
        "EMPATADOS: 0",
        "PERDIDOS: 0",
        "GOLES A FAVOR: 15",
        "GOLES EN CONTRA: 3",
        "GOLEADORES: Cea 5, Anselmo 3, Iriarte 2, Castro 2, Dorado 2, Scarone 1",
    });

    // The 1934 replay note lacks its closing parenthesis.
    QTest::newRow("1934 replay, Italia-España") << 2 << 8 << sheetLines({
        "",
        "ITALIA 1 - ESPAÑA 1",
        "",
        "ITALIA: Ferrari",
        "",
        "ESPAÑA: Regueiro",
        "",
        "(por igualdad en el marcador se jugaron 30 minutos adicionales, y por seguir empatados, se jugó otro encuentro",
        "",
        "PARTIDO DESEMPATE:",
        "",
        "ITALIA 1 - ESPAÑA 0",
        "",
        "ITALIA: Meazza",
    });
    QTest::newRow("1934 final, extra time") << 2 << 14 << sheetLines({
        "",
        "ITALIA 2 - CHECOSLOVAQUIA 1",
        "",
        "Partido Final 10 de Junio de 1934, Estadio Nazionale, Roma",
        "",
        "GOLES: 76' Puc (Che), 81' Orsi (Ita)",
        "Definicion en tiempo suplementario: 6' Schiavio (Ita)",
        "",
        "ITALIA: Combi, Monzeglio, Allemandi, Ferraris, Monti, Bertolini, Guaita, Meazza, Schiavio, Ferrari, Orsi",
        "DT: Vittorio Pozzo",
        "",
        "CHECOSLOVAQUIA: Planicka, Zenisek, Ctyroky, Kostalek, Cambal, Kreil, Junek, Svoboda, Sobotka, Nejedly, Puc",
    });
    QTest::newRow("1934 third place") << 2 << 15 << sheetLines({
        "",
        "ALEMANIA 3 - AUSTRIA 2",
        "",
        "Partido 3º Puesto",
        "",
        "ALEMANIA: Lenher (2), Conen",
        "",
        "AUSTRIA: Horvath, Sesta",
    });
    QTest::newRow("1934 summary") << 2 << 98 << sheetLines({
        "",
        "2º COPA DEL MUNDO",
        "",
        "PAISES: 16",
        "",
        "PARTIDOS JUGADOS: 17",
        "",
        "GOLES: 70",
        "",
        "GOLEADORES: Schiavio (Italia) 4, Najedlý (Checoslovaquia) 4, Conen (Alemania) 4, Kielholz (Suiza) 3, Orsi (Italia) 3",
    });
    QTest::newRow("1934 champion") << 2 << 100 << sheetLines({
        "",
        "CAMPEON ITALIA:",
        "",
        "JUGADOS: 5",
        "GANADOS: 4",
        "EMPATADOS: 1",
        "PERDIDOS: 0",
        "GOLES A FAVOR: 12",
        "GOLES EN CONTRA: 3",
        "GOLEADORES: Schiavio 4, Orsi 3, Meazza 2, Ferrari 2, Guaita 1",
    });

    QTest::newRow("1938 extra time, Brasil-Polonia") << 3 << 2 << sheetLines({
        "",
        "BRASIL 6 - POLONIA 5",
        "",
        "BRASIL: Leonidas (3), Romeu, Peracio (2)",
        "",
        "POLONIA: Wilimowski (4) (1P), Scherfke",
        "",
        "(por igualdad en el marcador se jugaron 30 minutos adicionales)",
    });
    QTest::newRow("1938 walkover, Suecia-Austria") << 3 << 7 << sheetLines({
        "",
        "SUECIA - AUSTRIA",
        "",
        "(Austria no se presentó, por lo tanto quedó clasificada Suecia para la proxima ronda)",
    });
    // Unlike 1934 key 8, this replay note closes its parenthesis.
    QTest::newRow("1938 replay, Brasil-Checoslovaquia") << 3 << 9 << sheetLines({
        "",
        "BRASIL 1 - CHECOSLOVAQUIA 1",
        "",
        "BRASIL: Leónidas",
        "",
        "CHECOSLOVAQUIA: Nejedly (P)",
        "",
        "(por igualdad en el marcador se jugaron 30 minutos adicionales, y por seguir empatados, se jugó otro encuentro)",
        "",
        "PARTIDO DESEMPATE:",
        "",
        "BRASIL 2 - CHECOSLOVAQUIA 1",
        "",
        "BRASIL: Leonidas, Roberto",
        "",
        "CHECOSLOVAQUIA: Kopecky",
    });
    QTest::newRow("1938 final") << 3 << 14 << sheetLines({
        "",
        "ITALIA 4 - HUNGRIA 2",
        "",
        "Partido Final 19 de Junio de 1938, Estadio Olympique, Paris",
        "",
        "GOLES: 5' Colaussi (Ita), 7' Titkos (Hun), 16' Piola (Ita), 35' Colaussi (Ita), 65' Sarosi (Hun), 82' Piola (Ita)",
        "",
        "ITALIA: Olivieri, Foni, Rava, Serantoni, Andreolo, Locatelli, Biavati, Meazza, Piola, Ferrari, Colaussi",
        "DT: Vittorio Pozzo",
        "",
        "HUNGRIA: Szabo, Polgar, Biro, Lazar, Szucs, Szalay, Sas, Titkos, Szengeller, Sarosi, Vincze",
    });
    QTest::newRow("1938 summary") << 3 << 98 << sheetLines({
        "",
        "3º COPA DEL MUNDO",
        "",
        "PAISES: 15 DE 16 (Austria que estaba clasificado no se presentó, pero sus principales figuras se unieron al equipo Alemán)",
        "",
        "PARTIDOS JUGADOS: 18",
        "",
        "GOLES: 84",
        "",
        "GOLEADORES: Leônidas (Brasil) 7, Piola (Italia) 5, Sárosi (Hungria) 5, Zsengellér (Hungria) 5, Wilimowski (Polonia) 4, Colaussi (Italia) 4, Perácio (Brasil) 3, Romeu (Brasil) 3, Abegglen (Suiza) 3, H.Andersson (Suecia) 3, Nyberg (Suecia) 3, Wetterström (Suecia) 3",
    });
    QTest::newRow("1938 champion") << 3 << 100 << sheetLines({
        "",
        "CAMPEON ITALIA:",
        "",
        "JUGADOS: 4",
        "GANADOS: 4",
        "EMPATADOS: 0",
        "PERDIDOS: 0",
        "GOLES A FAVOR: 11",
        "GOLES EN CONTRA: 5",
        "GOLEADORES: Piola 5, Colaussi 4, Meazza 1, Ferraris 1",
    });

    QTest::newRow("1950 final pool, Brasil-Suecia") << 4 << 16 << sheetLines({
        "",
        "RONDA FINAL",
        "",
        "BRASIL 7 - SUECIA 1",
        "",
        "BRASIL: Ademir (4), Chico (2), Maneca",
        "",
        "SUECIA: S.Andersson (P)",
    });
    QTest::newRow("1950 deciding match") << 4 << 21 << sheetLines({
        "",
        "RONDA FINAL (Partido Final)",
        "",
        "URUGUAY 2 - BRASIL 1",
        "",
        "16 de Julio de 1950, Estadio Maracaná, Rio de Janeiro",
        "",
        "GOLES: 47' Friaca (Bra), 66' Schiaffino (Uru), 79' Gigghia (Uru)",
        "",
        "URUGUAY: Máspoli, González, Tejera, Gambetta, Varela, Andrade, Gigghia, Pérez, Míguez, Schiaffino, Morán",
        "DT: Juan López",
        "",
        "BRASIL: Barbosa, Augusto, Juvenal, Bauer, Danilo, Bigode, Friaca, Ademir, Zizinho, Jair, Chico",
    });
    QTest::newRow("1950 summary") << 4 << 98 << sheetLines({
        "",
        "4º COPA DEL MUNDO",
        "",
        "PAISES: 13 de 16 (No participaron India, Escocia y Turquia, que estaban clasificados)",
        "",
        "PARTIDOS JUGADOS: 22",
        "",
        "GOLES: 88",
        "",
        "GOLEADORES: Ademir (Brasil) 7, Schiaffino (Uruguay) 5, Ghiggia (Uruguay) 4, Basora (España) 4, Zarra (España) 4, Miguez (Uruguay) 4, Chico (Brasil) 4, Sundkvist (Suecia) 3, Jair (Brasil) 3, Palmér (Suecia) 3",
    });
    QTest::newRow("1950 champion") << 4 << 100 << sheetLines({
        "",
        "CAMPEON URUGUAY:",
        "",
        "JUGADOS: 4",
        "GANADOS: 3",
        "EMPATADOS: 1",
        "PERDIDOS: 0",
        "GOLES A FAVOR: 15",
        "GOLES EN CONTRA: 5",
        "GOLEADORES: Schiaffino 5, Miguez 4, Ghiggia 4, Varela 1, Vidal 1",
    });
}

void TestSheets1930To1950::fixedSheets()
{
    QFETCH(int, edition);
    QFETCH(int, key);
    QFETCH(QStringList, expected);

    const QString mismatch = testing::sheetLineMismatch(composeSheet(edition, key), expected);
    QVERIFY2(mismatch.isEmpty(), qPrintable(mismatch));
}

QTEST_GUILESS_MAIN(TestSheets1930To1950)
#include "tst_sheets_1930_1950.moc"
