// Checks the history tables of the other tournaments (the ids of
// content/tournaments/list.h): the layout of every table, the Recopa table word for word, and the
// finals of the national-team tables against the public-domain record in
// reference/international and reference/euro.

#include "content/texts.h"
#include "content/tournaments/list.h"

#include <QDir>
#include <QFile>
#include <QHash>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>
#include <utility>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kRule = QString(70, QLatin1Char('=')) + QLatin1Char(' ');
const QString kSeparator = QStringLiteral(". ");
const QString kPenaltyNote = QStringLiteral("Nota: los paréntesis indican definición por penales. ");
const QString kNoCompetition = QStringLiteral("*** No hubo competencia");
const QString kNotHeld = QStringLiteral("No Se Disputó");

const QString kClubTitle =
        QStringLiteral("AÑO     CAMPEÓN                 SUBCAMPEÓN              RESULTADOS  ");
const QString kNationsTitle =
        QStringLiteral("AÑO   LUGAR             CAMPEÓN         SUBCAMPEÓN      RESULTADOS  ");
const QString kMedalsTitle = QStringLiteral("AÑO   LUGAR               ORO           PLATA           BRONCE  ");
const QString kPairTitle = QStringLiteral("AÑO     CAMPEÓN                         SUBCAMPEÓN  ");

// The field layouts: where each field of a data row starts.
const QList<int> kClubColumns{0, 8, 32, 56};
const QList<int> kNationsColumns{0, 5, 24, 40, 56};
const QList<int> kMedalsColumns{0, 6, 24, 40, 56};
const QList<int> kPairColumns{0, 8, 40};

// Goals of one match, the winner's first: "2-1", "0-0".
struct Score
{
    int champion = 0;
    int runnerUp = 0;
};

// A result field read: the matches in order, whether a shoot-out followed the
// last one, and its score.
struct Result
{
    QList<Score> matches;
    bool shootOut = false;
    Score penalties;
};

// ---------------------------------------------------------------------------
// Reading a table

QStringList tableLines(int id)
{
    QStringList lines = zavevu::historyTable(id).split(kLineEnd);
    // The text ends with a line end, which leaves one empty piece.
    if (!lines.isEmpty() && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

// The rows between the opening separator (line 4) and the closing one.
QStringList dataRows(const QStringList &lines)
{
    QStringList rows;
    for (int i = 4; i < lines.size() && lines.at(i) != kSeparator; ++i)
        rows << lines.at(i);
    return rows;
}

// The field of a row that starts at `columns[index]`, without trailing blanks;
// empty when the row leaves it out.
QString field(const QString &row, const QList<int> &columns, int index)
{
    const int from = columns.at(index);
    const int to = index + 1 < columns.size() ? columns.at(index + 1) : row.size();
    return row.mid(from, to - from).trimmed();
}

// Why a row does not keep its fields at their columns, or an empty string.
// Every field starts exactly at its column, ends with at least one blank
// before the next column, and a left-out field leaves its columns blank.
QString columnFault(const QString &row, const QList<int> &columns)
{
    for (int i = 0; i < columns.size(); ++i) {
        const int from = columns.at(i);
        const int to = i + 1 < columns.size() ? columns.at(i + 1) : row.size();
        const QString part = row.mid(from, to - from);
        if (part.trimmed().isEmpty())
            continue;
        if (part.at(0) == QLatin1Char(' '))
            return QStringLiteral("field %1 does not start at column %2").arg(i).arg(from);
        if (i + 1 < columns.size() && row.size() >= to && row.at(to - 1) != QLatin1Char(' '))
            return QStringLiteral("field %1 runs into column %2").arg(i).arg(to);
    }
    return QString();
}

bool isCapitals(const QString &s)
{
    return s == s.toUpper();
}

// A club with its country in parentheses: "BOCA JUNIORS (Argen)".
const QRegularExpression &clubWithCountry()
{
    static const QRegularExpression re(QStringLiteral("^(\\S.*?) \\([^()]+\\)$"));
    return re;
}

// One result: matches joined by ", " and a last " y ", each "g-g" or, marked
// as decided in extra time, "\"g-g\""; then an optional shoot-out "(g-g)".
const QRegularExpression &resultSyntax()
{
    static const QRegularExpression re(QStringLiteral(
            "^\"?\\d+-\\d+\"?(?:(?:, \"?\\d+-\\d+\"?)* y \"?\\d+-\\d+\"?)?(?: \\(\\d+-\\d+\\))?$"));
    return re;
}

Result readResult(const QString &text)
{
    Result r;
    static const QRegularExpression pair(QStringLiteral("(\\(?)(\\d+)-(\\d+)"));
    auto it = pair.globalMatch(text);
    while (it.hasNext()) {
        const QRegularExpressionMatch m = it.next();
        const Score s{m.captured(2).toInt(), m.captured(3).toInt()};
        if (m.captured(1).isEmpty()) {
            r.matches << s;
        } else {
            r.shootOut = true;
            r.penalties = s;
        }
    }
    return r;
}

// ---------------------------------------------------------------------------
// Reading the record

struct RecordMatch
{
    QDate date;
    QString home;
    QString away;
    int homeGoals = 0;
    int awayGoals = 0;
    QString tournament;
    QString country;
};

// One line of a CSV file; a quoted field may hold commas ("Washington, D.C.").
QStringList csvFields(const QString &line)
{
    QStringList fields;
    QString current;
    bool quoted = false;
    for (const QChar c : line) {
        if (c == QLatin1Char('"'))
            quoted = !quoted;
        else if (c == QLatin1Char(',') && !quoted)
            fields << std::exchange(current, QString());
        else
            current += c;
    }
    fields << current;
    return fields;
}

QList<QStringList> readCsv(const QString &name)
{
    QFile file(QStringLiteral(ZAVEVU_REFERENCE_DIR "/international/") + name);
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    QList<QStringList> rows;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (int i = 1; i < lines.size(); ++i) {
        const QString line = QString(lines.at(i)).remove(QLatin1Char('\r'));
        if (!line.isEmpty())
            rows << csvFields(line);
    }
    return rows;
}

// Every match of the record, in date order (the file's order).
const QList<RecordMatch> &record()
{
    static const QList<RecordMatch> matches = [] {
        QList<RecordMatch> out;
        for (const QStringList &f : readCsv(QStringLiteral("results.csv"))) {
            out << RecordMatch{QDate::fromString(f.at(0), Qt::ISODate), f.at(1), f.at(2),
                               f.at(3).toInt(), f.at(4).toInt(), f.at(5), f.at(7)};
        }
        return out;
    }();
    return matches;
}

// The winner of each shoot-out, keyed by date, home and away team.
const QHash<QString, QString> &shootOutWinners()
{
    static const QHash<QString, QString> winners = [] {
        QHash<QString, QString> out;
        for (const QStringList &f : readCsv(QStringLiteral("shootouts.csv")))
            out.insert(f.at(0) + QLatin1Char('|') + f.at(1) + QLatin1Char('|') + f.at(2), f.at(3));
        return out;
    }();
    return winners;
}

QString shootOutWinner(const RecordMatch &m)
{
    const QString key = m.date.toString(Qt::ISODate) + QLatin1Char('|') + m.home + QLatin1Char('|') + m.away;
    return shootOutWinners().value(key);
}

// The tables' Spanish names (countries, as teams and as hosts) and the
// record's English ones. The record calls West Germany "Germany" and the
// Soviet Union "Russia".
QStringList englishNames(const QString &spanish)
{
    static const QHash<QString, QStringList> names{
        {"alemania", {"Germany"}},
        {"alemania fed.", {"Germany"}},
        {"argentina", {"Argentina"}},
        {"bolivia", {"Bolivia"}},
        {"brasil", {"Brazil"}},
        {"bélgica", {"Belgium"}},
        {"bélgica-holanda", {"Belgium", "Netherlands"}},
        {"checoslovaquia", {"Czechoslovakia"}},
        {"chile", {"Chile"}},
        {"colombia", {"Colombia"}},
        {"dinamarca", {"Denmark"}},
        {"ecuador", {"Ecuador"}},
        {"españa", {"Spain"}},
        {"francia", {"France"}},
        {"grecia", {"Greece"}},
        {"holanda", {"Netherlands"}},
        {"inglaterra", {"England"}},
        {"italia", {"Italy"}},
        {"méxico", {"Mexico"}},
        {"paraguay", {"Paraguay"}},
        {"perú", {"Peru"}},
        {"portugal", {"Portugal"}},
        {"república checa", {"Czech Republic"}},
        {"suecia", {"Sweden"}},
        {"suiza", {"Switzerland"}},
        {"u.r.s.s.", {"Russia"}},
        {"uruguay", {"Uruguay"}},
        {"yugoslavia", {"Yugoslavia"}},
    };
    return names.value(spanish.toLower());
}

QString englishName(const QString &spanish)
{
    const QStringList names = englishNames(spanish);
    return names.size() == 1 ? names.first() : QStringLiteral("(no record name for %1)").arg(spanish);
}

// The matches of a competition in a year between two teams, in date order.
QList<RecordMatch> meetings(const QString &tournament, int year, const QString &a, const QString &b)
{
    QList<RecordMatch> out;
    for (const RecordMatch &m : record()) {
        if (m.tournament == tournament && m.date.year() == year
            && ((m.home == a && m.away == b) || (m.home == b && m.away == a)))
            out << m;
    }
    return out;
}

QDate lastMatchDate(const QString &tournament, int year)
{
    QDate last;
    for (const RecordMatch &m : record()) {
        if (m.tournament == tournament && m.date.year() == year)
            last = std::max(last, m.date);
    }
    return last;
}

// The matches of one tournament played in a host country: the run of matches
// there that ends with the last one of `year`, broken by no gap of more than a
// month (the 1937 tournament began in December 1936; Uruguay hosted in 1923
// and 1924).
QList<RecordMatch> hostedTournament(const QString &tournament, int year, const QString &host)
{
    QList<RecordMatch> there;
    for (const RecordMatch &m : record()) {
        if (m.tournament == tournament && m.country == host && m.date.year() <= year)
            there << m;
    }
    while (!there.isEmpty() && there.last().date.year() != year)
        there.removeLast();
    int first = there.size() - 1;
    while (first > 0 && there.at(first - 1).date.daysTo(there.at(first).date) <= 31)
        --first;
    return there.mid(std::max(first, 0));
}

// Teams ordered by points (two for a win, one for a draw), then goal difference.
QStringList standings(const QList<RecordMatch> &matches)
{
    QHash<QString, int> points;
    QHash<QString, int> difference;
    for (const RecordMatch &m : matches) {
        const int d = m.homeGoals - m.awayGoals;
        points[m.home] += d > 0 ? 2 : d == 0 ? 1 : 0;
        points[m.away] += d < 0 ? 2 : d == 0 ? 1 : 0;
        difference[m.home] += d;
        difference[m.away] -= d;
    }
    QStringList teams = points.keys();
    std::sort(teams.begin(), teams.end(), [&](const QString &a, const QString &b) {
        return points.value(a) != points.value(b) ? points.value(a) > points.value(b)
                                                  : difference.value(a) > difference.value(b);
    });
    return teams;
}

// A European Championship final as its record file tells it, from the
// sections headed "Final" (and "Final, Replay"): each match's goals and the
// shoot-out's, larger number first. Those files order the teams their own way.
struct EuroFinal
{
    QList<Score> matches;
    Score penalties;
};

Score largerFirst(int a, int b)
{
    return Score{std::max(a, b), std::min(a, b)};
}

EuroFinal readEuroFinal(int year)
{
    QFile file(QStringLiteral(ZAVEVU_REFERENCE_DIR "/euro/%1.txt").arg(year));
    if (!file.open(QIODevice::ReadOnly))
        qFatal("cannot read %s", qPrintable(file.fileName()));
    // A match line names a team before its score; the shoot-out's kick-by-kick
    // lines start with the running score, and its summary ends in "pen".
    static const QRegularExpression matchLine(QStringLiteral("^[^(]*?[A-Za-z][^(]*?\\s(\\d+)-(\\d+)(?:\\s|,|$)"));
    static const QRegularExpression kickLine(QStringLiteral("^\\s*\\d+-\\d+ "));
    static const QRegularExpression pen(QStringLiteral("(\\d+)-(\\d+) pen"));
    const QString section = QStringLiteral("\u25aa");
    const QString finalHeading = QStringLiteral("\u25aa Final");
    EuroFinal out;
    bool inFinal = false;
    for (const QString &line : QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'))) {
        if (line.startsWith(section))
            inFinal = line.startsWith(finalHeading);
        if (!inFinal || line.contains(QLatin1String("Penalties")) || kickLine.match(line).hasMatch())
            continue;
        const QRegularExpressionMatch m = matchLine.match(line);
        if (m.hasMatch())
            out.matches << largerFirst(m.captured(1).toInt(), m.captured(2).toInt());
        const QRegularExpressionMatch p = pen.match(line);
        if (p.hasMatch())
            out.penalties = largerFirst(p.captured(1).toInt(), p.captured(2).toInt());
    }
    return out;
}

QString scoreText(const Score &s)
{
    return QStringLiteral("%1-%2").arg(s.champion).arg(s.runnerUp);
}

} // namespace

class HistoryTables : public QObject
{
    Q_OBJECT

private slots:
    void layout_data();
    void layout();
    void rows_data() { layout_data(); }
    void rows();
    void recopaTable();
    void nationalFinals_data();
    void nationalFinals();
    void titlesOnPoints_data();
    void titlesOnPoints();
    void olympicFinals_data();
    void olympicFinals();
    void idsWithoutTable();
    void everyTableIsListed();

private:
    static void addNationalRows(bool withResult);
};

// One row per table: its layout, the years of its first and last rows, how
// many data rows it has, the separator under the rule and the note lines.
void HistoryTables::layout_data()
{
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QList<int>>("columns");
    QTest::addColumn<int>("firstYear");
    QTest::addColumn<int>("lastYear");
    QTest::addColumn<int>("rowCount");
    QTest::addColumn<QString>("separator");
    QTest::addColumn<QStringList>("notes");

    QTest::newRow("183 Intercontinental") << 183 << kClubTitle << kClubColumns << 1960 << 2005 << 46 << kSeparator
            << QStringList{QStringLiteral("Nota: los paréntesis indican definición por penales y las comillas "
                                          "que se difinió el partido en tiempo suplementario ")};
    QTest::newRow("184 Libertadores") << 184 << kClubTitle << kClubColumns << 1960 << 2005 << 46 << kSeparator
                                      << QStringList{kPenaltyNote};
    QTest::newRow("185 Champions League") << 185 << kClubTitle << kClubColumns << 1956 << 2005 << 50 << kSeparator
                                          << QStringList{kPenaltyNote};
    QTest::newRow("186 Sudamericana") << 186 << kClubTitle << kClubColumns << 2002 << 2005 << 4 << kSeparator
                                      << QStringList{kPenaltyNote};
    QTest::newRow("187 Recopa") << 187 << kClubTitle << kClubColumns << 1989 << 2005 << 13 << kSeparator
            << QStringList{kPenaltyNote,
                           QStringLiteral("Hasta 1998 la disputaban los campeones de la Copa Libertadores y de "
                                          "la Supercopa. "),
                           QStringLiteral("A partir del 2003, los campeones de la Copa Libertadores y de la "
                                          "Copa Sudamericana "),
                           kSeparator};
    QTest::newRow("188 Eurocopa") << 188 << kNationsTitle << kNationsColumns << 1960 << 2004 << 12 << kSeparator
                                  << QStringList{kPenaltyNote};
    QTest::newRow("189 Copa America") << 189 << kNationsTitle << kNationsColumns << 1916 << 2004 << 41 << kSeparator
            << QStringList{QStringLiteral("Nota: en donde no figuran resultados es porque se obtuvo el titulo "
                                          "por puntaje. "),
                           QStringLiteral("Los paréntesis indican definición por penales. ")};
    QTest::newRow("190 Olimpiadas") << 190 << kMedalsTitle << kMedalsColumns << 1896 << 2004 << 25
            << QStringLiteral(".  ")
            << QStringList{QStringLiteral("Nota: En 1900 y 1904 jugaron clubes en lugar de selecciones ")};
    QTest::newRow("191 Supercopa") << 191 << kPairTitle << kPairColumns << 1988 << 1997 << 10 << kSeparator
                                   << QStringList{};
}

// The frame of a table: the blank first line, the title line, the rule, the
// separator, the data rows in order of year, and the notes; CR LF line ends.
void HistoryTables::layout()
{
    QFETCH(int, id);
    QFETCH(QString, title);
    QFETCH(int, firstYear);
    QFETCH(int, lastYear);
    QFETCH(int, rowCount);
    QFETCH(QString, separator);
    QFETCH(QStringList, notes);

    const QString text = zavevu::historyTable(id);
    QVERIFY(text.endsWith(kLineEnd));
    QCOMPARE(text.count(QLatin1Char('\n')), text.count(kLineEnd));
    QCOMPARE(text.count(QLatin1Char('\r')), text.count(kLineEnd));

    const QStringList lines = tableLines(id);
    QVERIFY(lines.size() >= 4);
    QCOMPARE(lines.at(0), QStringLiteral(" "));
    QCOMPARE(lines.at(1), title);
    QCOMPARE(lines.at(2), kRule);
    QCOMPARE(lines.at(3), separator);

    const QStringList rows = dataRows(lines);
    QCOMPARE(rows.size(), rowCount);
    QCOMPARE(rows.first().left(4).toInt(), firstYear);
    QCOMPARE(rows.last().left(4).toInt(), lastYear);
    for (int i = 1; i < rows.size(); ++i)
        QVERIFY2(rows.at(i - 1).left(4) <= rows.at(i).left(4), qPrintable(rows.at(i)));

    // After the rows: the closing separator and the notes, or nothing at all.
    const QStringList tail = lines.mid(4 + rows.size());
    const QStringList expectedTail = notes.isEmpty() ? QStringList() : QStringList{kSeparator} + notes;
    QCOMPARE(tail, expectedTail);
}

// The fields of every data row: at their columns, of the layout's kind.
void HistoryTables::rows()
{
    QFETCH(int, id);
    QFETCH(QList<int>, columns);

    const bool extraTimeMarks = id == 183;
    for (const QString &row : dataRows(tableLines(id))) {
        const QByteArray where = row.toUtf8();
        QVERIFY2(columnFault(row, columns).isEmpty(), qPrintable(columnFault(row, columns) + ": " + row));
        const QString year = field(row, columns, 0);
        QVERIFY2(QRegularExpression(id == 190 ? QStringLiteral("^\\d{4}:$") : QStringLiteral("^\\d{4}$"))
                         .match(year).hasMatch(),
                 where.constData());
        const QString second = field(row, columns, 1);
        QVERIFY2(!second.isEmpty(), where.constData());

        if (columns == kClubColumns || columns == kPairColumns) {
            if (second == kNoCompetition) {
                QVERIFY2(field(row, columns, 2).isEmpty(), where.constData());
                continue;
            }
            QVERIFY2(clubWithCountry().match(second).hasMatch(), where.constData());
            QVERIFY2(isCapitals(clubWithCountry().match(second).captured(1)), where.constData());
            const QString runnerUp = field(row, columns, 2);
            if (!runnerUp.isEmpty()) {
                QVERIFY2(clubWithCountry().match(runnerUp).hasMatch(), where.constData());
                QVERIFY2(!isCapitals(runnerUp), where.constData());
            }
        } else if (columns == kNationsColumns) {
            QVERIFY2(second.startsWith(QLatin1Char('(')) && second.endsWith(QLatin1Char(')')), where.constData());
            QVERIFY2(isCapitals(field(row, columns, 2)), where.constData());
            QVERIFY2(!field(row, columns, 3).isEmpty(), where.constData());
            // Only the Copa America has titles won on points, without a final.
            QVERIFY2(id == 189 || !field(row, columns, 4).isEmpty(), where.constData());
        } else {
            QVERIFY2(isCapitals(second), where.constData());
            const QString gold = field(row, columns, 2);
            const bool held = gold != kNotHeld;
            QCOMPARE(field(row, columns, 3).isEmpty(), !held);
            QCOMPARE(field(row, columns, 4).isEmpty(), !held);
        }

        if (columns == kClubColumns || columns == kNationsColumns) {
            const QString result = field(row, columns, columns.size() - 1);
            if (result.isEmpty())
                continue;
            QVERIFY2(resultSyntax().match(result).hasMatch(), where.constData());
            QVERIFY2(extraTimeMarks || !result.contains(QLatin1Char('"')), where.constData());
            const Result r = readResult(result);
            // A shoot-out decides a tie left level by its matches.
            if (r.shootOut) {
                QVERIFY2(r.penalties.champion > r.penalties.runnerUp, where.constData());
                int balance = 0;
                for (const Score &s : r.matches)
                    balance += s.champion - s.runnerUp;
                QVERIFY2(balance == 0, where.constData());
            }
        }
    }
}

// The Recopa table is known word for word.
void HistoryTables::recopaTable()
{
    const QStringList lines{
        " ",
        "AÑO     CAMPEÓN                 SUBCAMPEÓN              RESULTADOS  ",
        "====================================================================== ",
        ". ",
        "1989    NACIONAL (Uruguay)      Racing Club (ARG)       1-0 y 0-0  ",
        "1990    BOCA JUNIORS (Argen)    Atlético Nacional (COL) 1-0  ",
        "1991    OLIMPIA (Paraguay)       ",
        "1992    COLO COLO (Chile)       Cruzeiro (BRA)          0-0 (5-4) ",
        "1993    SÃO PAULO FC (Brasil)   Cruzeiro (BRA)          0-0 y 0-0 (4-2) ",
        "1994    SÃO PAULO FC (Brasil)   Botafogo (BRA)          3-1 ",
        "1995    INDEPENDIENTE (Argen)   Vélez Sarsfield (ARG)   1-0  ",
        "1996    GRÊMIO (Brasil)         Independiente (ARG)     4-1  ",
        "1997    VELEZ SARSFIELD (Arg)   River Plate (ARG)       1-1 (4-2) ",
        "1998    CRUZEIRO (Brasil)       River Plate (ARG)       2-0 y 3-0 ",
        "2003    OLIMPIA (Paraguay)      San Lorenzo (ARG)       2-0  ",
        "2004    CIENCIANO (Peru)        Boca Juniors (ARG)      1-1 (4-2) ",
        "2005    BOCA JUNIORS (Argen)    Once Caldas (Colombia)  3-1 y 1-2 ",
        ". ",
        "Nota: los paréntesis indican definición por penales. ",
        "Hasta 1998 la disputaban los campeones de la Copa Libertadores y de la Supercopa. ",
        "A partir del 2003, los campeones de la Copa Libertadores y de la Copa Sudamericana ",
        ". ",
    };
    QCOMPARE(zavevu::historyTable(187), lines.join(kLineEnd) + kLineEnd);
}

// One test row per national-team row of tables 188 and 189, with or without
// a result in its last field.
void HistoryTables::addNationalRows(bool withResult)
{
    QTest::addColumn<QString>("tournament");
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("host");
    QTest::addColumn<QString>("champion");
    QTest::addColumn<QString>("runnerUp");
    QTest::addColumn<QString>("result");

    const QList<QPair<int, QString>> tables{{188, QStringLiteral("UEFA Euro")},
                                            {189, QStringLiteral("Copa América")}};
    for (const auto &[id, tournament] : tables) {
        for (const QString &row : dataRows(tableLines(id))) {
            const QString result = field(row, kNationsColumns, 4);
            if (result.isEmpty() == withResult)
                continue;
            const QString host = field(row, kNationsColumns, 1);
            QTest::addRow("%d %s %s", id, qPrintable(row.left(4)), qPrintable(host))
                    << tournament << row.left(4).toInt() << host.mid(1, host.size() - 2)
                    << field(row, kNationsColumns, 2) << field(row, kNationsColumns, 3) << result;
        }
    }
}

void HistoryTables::nationalFinals_data()
{
    addNationalRows(true);
}

// A final's matches are the last meetings of the two finalists in that year's
// tournament, the last of them its last match, with the goals, the shoot-out
// and the host country the table gives.
void HistoryTables::nationalFinals()
{
    QFETCH(QString, tournament);
    QFETCH(int, year);
    QFETCH(QString, host);
    QFETCH(QString, champion);
    QFETCH(QString, runnerUp);
    QFETCH(QString, result);

    const QString a = englishName(champion);
    const QString b = englishName(runnerUp);
    const Result r = readResult(result);
    QList<RecordMatch> finals = meetings(tournament, year, a, b);
    QVERIFY2(finals.size() >= r.matches.size(), qPrintable(QStringLiteral("%1 - %2").arg(a, b)));
    finals = finals.mid(finals.size() - r.matches.size());
    QCOMPARE(finals.last().date, lastMatchDate(tournament, year));

    for (int i = 0; i < finals.size(); ++i) {
        const RecordMatch &m = finals.at(i);
        const Score goals = m.home == a ? Score{m.homeGoals, m.awayGoals} : Score{m.awayGoals, m.homeGoals};
        QCOMPARE(scoreText(r.matches.at(i)), scoreText(goals));
    }

    const RecordMatch &last = finals.last();
    if (r.shootOut) {
        QCOMPARE(shootOutWinner(last), a);
    } else {
        QVERIFY(shootOutWinner(last).isEmpty());
        if (r.matches.size() == 1)
            QVERIFY(r.matches.first().champion > r.matches.first().runnerUp);
    }
    // The Euro record files tell the final apart, and with it how many
    // matches it took.
    if (tournament == QLatin1String("UEFA Euro")) {
        const EuroFinal told = readEuroFinal(year);
        QCOMPARE(r.matches.size(), told.matches.size());
        for (int i = 0; i < told.matches.size(); ++i) {
            const Score s = r.matches.at(i);
            QCOMPARE(scoreText(largerFirst(s.champion, s.runnerUp)), scoreText(told.matches.at(i)));
        }
        QCOMPARE(scoreText(r.penalties), scoreText(told.penalties));
    }

    // A tournament without a host played its final rounds home and away.
    if (host != QLatin1String("Sin sede fija"))
        QVERIFY2(englishNames(host).contains(last.country), qPrintable(last.country));
}

void HistoryTables::titlesOnPoints_data()
{
    addNationalRows(false);
}

// A title won on points: champion and runner-up are first and second of the
// tournament by points and goal difference. In 1989 and 1991 the title went to
// the final pool of four, the tournament's last six matches.
void HistoryTables::titlesOnPoints()
{
    QFETCH(QString, tournament);
    QFETCH(int, year);
    QFETCH(QString, host);
    QFETCH(QString, champion);
    QFETCH(QString, runnerUp);

    QList<RecordMatch> matches = hostedTournament(tournament, year, englishName(host));
    QVERIFY2(!matches.isEmpty(), qPrintable(host));
    if (year == 1989 || year == 1991)
        matches = matches.mid(matches.size() - 6);
    const QStringList order = standings(matches);
    QVERIFY(order.size() >= 2);
    QCOMPARE(order.at(0), englishName(champion));
    QCOMPARE(order.at(1), englishName(runnerUp));
}

// The Olympic tournaments the record holds: gold beat silver the last time
// they met there.
void HistoryTables::olympicFinals_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("gold");
    QTest::addColumn<QString>("silver");

    const QList<int> recorded{1920, 1924, 1928};
    for (const QString &row : dataRows(tableLines(190))) {
        const int year = row.left(4).toInt();
        if (recorded.contains(year)) {
            QTest::addRow("%d", year) << year << field(row, kMedalsColumns, 2) << field(row, kMedalsColumns, 3);
        }
    }
}

void HistoryTables::olympicFinals()
{
    QFETCH(int, year);
    QFETCH(QString, gold);
    QFETCH(QString, silver);

    const QString a = englishName(gold);
    const QList<RecordMatch> met = meetings(QStringLiteral("Olympic Games"), year, a, englishName(silver));
    QVERIFY2(!met.isEmpty(), qPrintable(gold + QStringLiteral(" - ") + silver));
    const RecordMatch &m = met.last();
    QVERIFY((m.home == a ? m.homeGoals - m.awayGoals : m.awayGoals - m.homeGoals) > 0);
}

// Only the nine ids have a table; any other reads nothing (1954 names a
// first-round text, not a table).
void HistoryTables::idsWithoutTable()
{
    for (int id : {-1, 0, 182, 192, 1954})
        QVERIFY2(zavevu::historyTable(id).isEmpty(), qPrintable(QString::number(id)));
}

// The program carries a table for each tournament of the list and no other:
// a table added without its tournament, or a tournament without its table,
// fails.
void HistoryTables::everyTableIsListed()
{
    QStringList listed;
    for (const zavevu::Tournament &t : zavevu::kTournaments)
        listed << QStringLiteral("%1.txt").arg(t.table);
    listed.sort();
    QCOMPARE(QDir(QStringLiteral(":/content/tournaments")).entryList(QDir::Files, QDir::Name), listed);
}

QTEST_GUILESS_MAIN(HistoryTables)
#include "tst_history_tables.moc"
