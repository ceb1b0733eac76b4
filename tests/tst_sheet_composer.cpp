// The composer's rules, one fixture per kind of sheet: empty lines between
// blocks, fixed lines the program adds, and the sheets that break the pattern.
#include "content/sheetcomposer.h"
#include "content/sheetparser.h"

#include <QtTest>

using namespace zavevu;

class SheetComposer : public QObject {
    Q_OBJECT
private slots:
    void compose_data();
    void compose();
    void fieldSyntax_data();
    void fieldSyntax();
    void malformedFilesAreReported_data();
    void malformedFilesAreReported();
};

static QString composeFixture(const QString &file)
{
    QStringList errors;
    const auto records = parseSheets(file, QStringLiteral("fixture"), &errors);
    if (!errors.isEmpty() || records.size() != 1)
        return QStringLiteral("<%1>").arg(errors.join(QLatin1Char(';')));
    return composeSheet(records.front());
}

void SheetComposer::compose_data()
{
    QTest::addColumn<QString>("file");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("plain, both sides scored")
        << "year 1930\nsheet 0 plain\n score \"RUMANIA 3 - PERU 1\"\n"
           " scorers \"RUMANIA: Stanciu (2), Barbu\"\n scorers \"PERU: Souza\"\n"
        << QStringList{"", "RUMANIA 3 - PERU 1", "", "RUMANIA: Stanciu (2), Barbu", "", "PERU: Souza"};
    QTest::newRow("plain, goalless")
        << "year 1958\nsheet 3 plain\n score \"BRASIL 0 - INGLATERRA 0\"\n"
        << QStringList{"", "BRASIL 0 - INGLATERRA 0"};
    QTest::newRow("third place")
        << "year 1934\nsheet 15 third-place\n score \"ALEMANIA 3 - AUSTRIA 2\"\n"
           " scorers \"ALEMANIA: Lehner (2), Conen\"\n scorers \"AUSTRIA: Horvath, Sesta\"\n"
        << QStringList{"", "ALEMANIA 3 - AUSTRIA 2", "", "Partido 3º Puesto", "",
                       "ALEMANIA: Lehner (2), Conen", "", "AUSTRIA: Horvath, Sesta"};
    QTest::newRow("headed")
        << "year 1930\nsheet 16 headed\n heading \"SEMIFINAL:\"\n score \"ARGENTINA 6 - EE.UU 1\"\n"
           " scorers \"ARGENTINA: x\"\n scorers \"EE.UU: y\"\n"
        << QStringList{"", "SEMIFINAL:", "", "ARGENTINA 6 - EE.UU 1", "", "ARGENTINA: x", "", "EE.UU: y"};
    QTest::newRow("shoot-out after a goalless draw")
        << "year 1986\nsheet 10 shoot-out\n score \"ALEMANIA FED 0 (4) - MEXICO 0 (1)\"\n"
           " shootout \"DEFINICION x PENALES: Allofs (A), 1-0\"\n"
        << QStringList{"", "ALEMANIA FED 0 (4) - MEXICO 0 (1)", "", "DEFINICION x PENALES: Allofs (A), 1-0"};
    QTest::newRow("extra time")
        << "year 1938\nsheet 2 extra-time\n score \"BRASIL 6 - POLONIA 5\"\n scorers \"BRASIL: a\"\n"
           " scorers \"POLONIA: b\"\n note \"(por igualdad)\"\n"
        << QStringList{"", "BRASIL 6 - POLONIA 5", "", "BRASIL: a", "", "POLONIA: b", "", "(por igualdad)"};
    QTest::newRow("replay")
        << "year 1934\nsheet 8 replay\n score \"ITALIA 1 - ESPAÑA 1\"\n scorers \"ITALIA: a\"\n"
           " scorers \"ESPAÑA: b\"\n note \"(n\"\n replay \"ITALIA 1 - ESPAÑA 0\"\n replay-scorers \"ITALIA: c\"\n"
        << QStringList{"", "ITALIA 1 - ESPAÑA 1", "", "ITALIA: a", "", "ESPAÑA: b", "", "(n", "",
                       "PARTIDO DESEMPATE:", "", "ITALIA 1 - ESPAÑA 0", "", "ITALIA: c"};
    QTest::newRow("walkover")
        << "year 1938\nsheet 7 walkover\n score \"SUECIA - AUSTRIA\"\n note \"(Austria no)\"\n"
        << QStringList{"", "SUECIA - AUSTRIA", "", "(Austria no)"};
    QTest::newRow("final without its leading blank opens with its score line")
        << "year 1930\nsheet 15 final\n leading-blank 0\n score \"URUGUAY 4 - ARGENTINA 2\"\n"
           " match \"Partido Final m\"\n goals \"GOLES: g\"\n lineup1 \"URUGUAY: u\"\n coach1 \"DT: a\"\n"
           " lineup2 \"ARGENTINA: r\"\n"
        << QStringList{"URUGUAY 4 - ARGENTINA 2", "", "Partido Final m", "", "GOLES: g", "",
                       "URUGUAY: u", "DT: a", "", "ARGENTINA: r"};
    QTest::newRow("1930 final: the record, not the year, drops the leading blank")
        << "year 1930\nsheet 15 final\n score \"URUGUAY 4 - ARGENTINA 2\"\n match \"Partido Final m\"\n"
           " goals \"GOLES: g\"\n lineup1 \"URUGUAY: u\"\n coach1 \"DT: a\"\n lineup2 \"ARGENTINA: r\"\n"
        << QStringList{"", "URUGUAY 4 - ARGENTINA 2", "", "Partido Final m", "", "GOLES: g", "",
                       "URUGUAY: u", "DT: a", "", "ARGENTINA: r"};
    QTest::newRow("1950 final with its prelude")
        << "year 1950\nsheet 21 final\n prelude \"RONDA FINAL (Partido Final)\"\n score \"URUGUAY 2 - BRASIL 1\"\n"
           " match \"16 de Julio\"\n goals \"GOLES: g\"\n lineup1 \"URUGUAY: u\"\n coach1 \"DT: a\"\n"
           " lineup2 \"BRASIL: b\"\n"
        << QStringList{"", "RONDA FINAL (Partido Final)", "", "URUGUAY 2 - BRASIL 1", "", "16 de Julio", "",
                       "GOLES: g", "", "URUGUAY: u", "DT: a", "", "BRASIL: b"};
    QTest::newRow("final won in extra time, second coach")
        << "year 1966\nsheet 6 final\n score \"INGLATERRA 2 (4) - ALEMANIA FED 2 (2)\"\n match \"Partido Final m\"\n"
           " goals \"GOLES: g\"\n extra-time \"Definicion en tiempo suplementario: e\"\n"
           " lineup1 \"INGLATERRA: i\"\n coach1 \"DT: a\"\n lineup2 \"ALEMANIA FED: f\"\n coach2 \"DT: b\"\n"
        << QStringList{"", "INGLATERRA 2 (4) - ALEMANIA FED 2 (2)", "", "Partido Final m", "", "GOLES: g",
                       "Definicion en tiempo suplementario: e", "", "INGLATERRA: i", "DT: a", "",
                       "ALEMANIA FED: f", "DT: b"};
    QTest::newRow("1994 final: the shoot-out stands for the goals")
        << "year 1994\nsheet 14 final\n score \"BRASIL 0 (3) - ITALIA 0 (2)\"\n match \"Partido Final m\"\n"
           " shootout \"DEFINICION x PENALES: k\"\n lineup1 \"BRASIL: b\"\n coach1 \"DT: a\"\n"
           " lineup2 \"ITALIA: i\"\n coach2 \"DT: s\"\n"
        << QStringList{"", "BRASIL 0 (3) - ITALIA 0 (2)", "", "Partido Final m", "", "DEFINICION x PENALES: k",
                       "", "BRASIL: b", "DT: a", "", "ITALIA: i", "DT: s"};
    QTest::newRow("final drawn after extra time, then its shoot-out")
        << "year 2006\nsheet 14 final\n score \"A 1 (5) - B 1 (3)\"\n match \"Partido Final m\"\n"
           " goals \"GOLES: g\"\n extra-time \"Definicion en tiempo suplementario: e\"\n"
           " shootout \"DEFINICION x PENALES: k\"\n lineup1 \"A: a\"\n coach1 \"DT: c\"\n lineup2 \"B: b\"\n"
        << QStringList{"", "A 1 (5) - B 1 (3)", "", "Partido Final m", "", "GOLES: g",
                       "Definicion en tiempo suplementario: e", "", "DEFINICION x PENALES: k", "", "A: a", "DT: c",
                       "", "B: b"};
    QTest::newRow("summary, scorers on one line")
        << "year 1930\nsheet 98 summary\n countries \"PAISES: 13\"\n matches \"PARTIDOS JUGADOS: 18\"\n"
           " goals \"GOLES: 70\"\n topscorers \"GOLEADORES: Stábile (Argentina) 8\"\n"
        << QStringList{"", "1º COPA DEL MUNDO", "", "PAISES: 13", "", "PARTIDOS JUGADOS: 18", "", "GOLES: 70",
                       "", "GOLEADORES: Stábile (Argentina) 8"};
    QTest::newRow("1982 summary, scorers one a line")
        << "year 1982\nsheet 98 summary\n countries \"PAISES: 24\"\n matches \"PARTIDOS JUGADOS: 52\"\n"
           " goals \"GOLES: 146\"\n topscorers \"GOLEADORES: Rossi (Italia) 6\"\n"
           " topscorers \"Rummenigge (Alemania) 5\"\n"
        << QStringList{"", "12º COPA DEL MUNDO", "", "PAISES: 24", "", "PARTIDOS JUGADOS: 52", "", "GOLES: 146",
                       "", "GOLEADORES: Rossi (Italia) 6", "Rummenigge (Alemania) 5"};
    QTest::newRow("champion")
        << "year 1930\nsheet 100 champion\n champion \"CAMPEON URUGUAY:\"\n played 4\n won 4\n drawn 0\n"
           " lost 0\n for 15\n against 3\n scorers \"GOLEADORES: Cea 5\"\n"
        << QStringList{"", "CAMPEON URUGUAY:", "", "JUGADOS: 4", "GANADOS: 4", "EMPATADOS: 0", "PERDIDOS: 0",
                       "GOLES A FAVOR: 15", "GOLES EN CONTRA: 3", "GOLEADORES: Cea 5"};
    QTest::newRow("2002 champion block")
        << "year 2002\nsheet 100 champion\n champion \"CAMPEON BRASIL:\"\n banner \"=PENTACAMPEON=\"\n"
           " played 7\n won 7\n drawn 0\n lost 0\n for 18\n against 4\n scorers \"GOLEADORES: Ronaldo 8\"\n"
        << QStringList{"", "CAMPEON BRASIL:", "", "=PENTACAMPEON=", "", "JUGADOS: 7", "GANADOS: 7",
                       "EMPATADOS: 0", "PERDIDOS: 0", "GOLES A FAVOR: 18", "GOLES EN CONTRA: 4",
                       "GOLEADORES: Ronaldo 8"};
}

void SheetComposer::compose()
{
    QFETCH(QString, file);
    QFETCH(QStringList, lines);
    const QString text = composeFixture(file);
    QCOMPARE(text.split(QStringLiteral("\r\n")), lines);
    QVERIFY(!text.endsWith(QLatin1Char('\n')));
}

void SheetComposer::fieldSyntax_data()
{
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("value");
    QTest::newRow("blanks inside and at the end survive") << " score \"CUBA 3 -RUMANIA 3 \"" << "CUBA 3 -RUMANIA 3 ";
    QTest::newRow("escaped quote and backslash") << " score \"a \\\"b\\\" \\\\ c\"" << "a \"b\" \\ c";
    QTest::newRow("bare number") << " score 15" << "15";
}

void SheetComposer::fieldSyntax()
{
    QFETCH(QString, line);
    QFETCH(QString, value);
    QStringList errors;
    const auto records = parseSheets("year 1930\nsheet 0 plain\n" + line + "\n", "fixture", &errors);
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join('\n')));
    QCOMPARE(records.front().field("score"), value);
}

void SheetComposer::malformedFilesAreReported_data()
{
    QTest::addColumn<QString>("file");
    QTest::newRow("unknown kind") << "year 1930\nsheet 0 friendly\n";
    QTest::newRow("sheet before the year") << "sheet 0 plain\n score \"A 1 - B 0\"\n";
    QTest::newRow("unknown year") << "year 1931\nsheet 0 plain\n";
    QTest::newRow("unclosed quote") << "year 1930\nsheet 0 plain\n score \"A 1 - B 0\n";
    QTest::newRow("text after the quote") << "year 1930\nsheet 0 plain\n score \"A 1\" - B 0\n";
    QTest::newRow("field outside a sheet") << "year 1930\n score \"A 1 - B 0\"\n";
}

void SheetComposer::malformedFilesAreReported()
{
    QFETCH(QString, file);
    QStringList errors;
    parseSheets(file, "fixture", &errors);
    QVERIFY(!errors.isEmpty());
    QVERIFY2(errors.front().startsWith("fixture:"), qPrintable(errors.front()));
}

QTEST_GUILESS_MAIN(SheetComposer)
#include "tst_sheet_composer.moc"
