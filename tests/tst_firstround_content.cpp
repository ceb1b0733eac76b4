// Checks the first-round (group stage) text of every edition that has one: its layout, and
// every result against the public-domain record in reference/worldcup.

#include "content/teams.h"
#include "content/texts.h"
#include "core/editions.h"

#include <QFile>
#include <QMap>
#include <QRegularExpression>
#include <QtTest>

#include <algorithm>

namespace {

const QString kLineEnd = QStringLiteral("\r\n");
const QString kUnderline = QStringLiteral("~~~~~~~");
const QString kPlayOffTitle = QStringLiteral("DESEMPATE POR IGUALDAD DE PUNTOS");
const QString kNoteStart = QStringLiteral("IGUALDAD DE PUNTOS");
const QString kQualifiers = QStringLiteral("CLASIFICADOS: ");


// The frame of the edition of that year, or 0 when the catalogue has none.
int frameOf(int year)
{
    for (const zavevu::Edition &e : zavevu::editions())
        if (e.year == year)
            return e.firstRoundFrame;
    return 0;
}

// ---------------------------------------------------------------------------
// Reading a text

// One group of a first-round text, as read from its lines.
struct GroupBlock
{
    QString heading;
    QStringList matches;
    QString playOff;    // the play-off match line; empty when there was none
    QStringList note;   // the equal-points note; empty when there is none
    QString qualifiers; // the whole "CLASIFICADOS: ..." line
};

QStringList textLines(int year)
{
    return zavevu::firstRoundText(frameOf(year)).split(kLineEnd);
}

// A separator inside a group: an empty line or a line of blanks.
bool isBlankLine(const QString &line)
{
    return std::all_of(line.begin(), line.end(), [](QChar c) { return c == QLatin1Char(' '); });
}

bool isEmptyOrOneBlank(const QString &line)
{
    return line.isEmpty() || line == QLatin1String(" ");
}

QString withoutTrailingBlanks(QString s)
{
    while (s.endsWith(QLatin1Char(' ')))
        s.chop(1);
    return s;
}

// Reads the group blocks from line `at` to the end of `lines`. Returns an error
// that names the offending line, or an empty string.
QString readGroups(const QStringList &lines, int at, QList<GroupBlock> *groups)
{
    auto line = [&](int i) { return i < lines.size() ? lines.at(i) : QString(); };
    auto fault = [&](int i, const char *what) {
        return QStringLiteral("line %1 \"%2\": %3").arg(i + 1).arg(line(i), QLatin1String(what));
    };
    while (at < lines.size()) {
        GroupBlock g;
        g.heading = lines.at(at++);
        if (line(at) != kUnderline)
            return fault(at, "the underline must follow the heading");
        ++at;
        if (at >= lines.size() || !isEmptyOrOneBlank(line(at)))
            return fault(at, "an empty line must follow the underline");
        for (++at; at < lines.size() && !isBlankLine(lines.at(at)); ++at)
            g.matches << lines.at(at);
        if (at + 1 >= lines.size())
            return fault(at, "the group ends before its qualifiers");
        if (line(at + 1) == kPlayOffTitle) {
            if (!isEmptyOrOneBlank(line(at)))
                return fault(at, "an empty line must lead to the play-off");
            g.playOff = line(at + 2);
            at += 3;
        } else if (line(at + 1).startsWith(kNoteStart)) {
            if (!isEmptyOrOneBlank(line(at)))
                return fault(at, "an empty line must lead to the note");
            for (++at; at < lines.size() && !isBlankLine(lines.at(at)); ++at)
                g.note << lines.at(at);
        }
        // The line of blanks before the qualifiers also ends a play-off or a note.
        if (at >= lines.size() || !isBlankLine(line(at)))
            return fault(at, "an empty line must lead to the qualifiers");
        ++at;
        if (!line(at).startsWith(kQualifiers))
            return fault(at, "the qualifier line is missing");
        g.qualifiers = lines.at(at++);
        if (at >= lines.size() || !line(at).isEmpty())
            return fault(at, "an empty line must close the group");
        ++at;
        groups->append(g);
    }
    return QString();
}

// The group heading of an era, without the trailing blanks a heading may carry.
QString expectedHeading(int year, int index)
{
    const QString letters = QStringLiteral("ABCDEFGH");
    if (year <= 1982)
        return QStringLiteral("GRUPO %1").arg(index + 1);
    if (year <= 1994)
        return QStringLiteral("GRUPO ") + letters.at(index);
    return QStringLiteral("Grupo ") + letters.at(index);
}

// The match line of an era; captures first team, its goals, second team, its
// goals. From 2002 on results are written "Team: n - Team: m".
const QRegularExpression &matchLineStyle(int year)
{
    static const QRegularExpression plain(QStringLiteral("^(\\S[^:]*?) (\\d+) - (\\S[^:]*?) (\\d+) *$"));
    static const QRegularExpression colonLeadingBlank(
            QStringLiteral("^ (\\S[^:]*?): (\\d+) - (\\S[^:]*?): (\\d+) *$"));
    static const QRegularExpression colon(QStringLiteral("^(\\S[^:]*?): (\\d+) - (\\S[^:]*?): (\\d+) *$"));
    if (year <= 1994)
        return plain;
    if (year == 1998)
        return colonLeadingBlank;
    return colon;
}

// A result written the same whichever team is named first, so that a text and
// the record compare even where they order a pairing differently.
QString canonicalMatch(QString first, int firstGoals, QString second, int secondGoals, bool withScores)
{
    if (first > second) {
        std::swap(first, second);
        std::swap(firstGoals, secondGoals);
    }
    if (!withScores)
        return first + QStringLiteral(" - ") + second;
    return QStringLiteral("%1 %2 - %3 %4").arg(first).arg(firstGoals).arg(second).arg(secondGoals);
}

// The canonical result of a text's match line; a line of the wrong style comes
// back as itself and so shows up in the comparison.
QString canonicalTextMatch(int year, const QString &line)
{
    const QRegularExpressionMatch m = matchLineStyle(year).match(line);
    if (!m.hasMatch())
        return QStringLiteral("unreadable line \"%1\"").arg(line);
    return canonicalMatch(m.captured(1), m.captured(2).toInt(), m.captured(3), m.captured(4).toInt(), true);
}

// ---------------------------------------------------------------------------
// Reading the record

// The record's English team names and the texts' Spanish ones, as the one
// table of the teams gives them (content/teams.txt): a team the record names
// for the first time takes a row there.
QString spanishName(const QString &english)
{
    const zavevu::Team *team = zavevu::teamOfRecord(english);
    return team ? team->firstRound : QStringLiteral("(no row of content/teams.txt for %1)").arg(english);
}

// One group of the record, as canonical results in Spanish, sorted.
struct RecordGroup
{
    QStringList matches;
    QStringList playOffs;
};

// Reads the first section of the record (the group stage: "Group Matches",
// "Group Stage" or "First stage") of a year. Returns an error or an empty string.
QString readRecord(int year, QList<RecordGroup> *groups)
{
    QFile file(QStringLiteral(ZAVEVU_REFERENCE_DIR "/worldcup/%1.txt").arg(year));
    if (!file.open(QIODevice::ReadOnly))
        return QStringLiteral("cannot read %1").arg(file.fileName());
    static const QRegularExpression matchLine(QStringLiteral("^  (\\S.*?) v (\\S.*?)  (\\d+)-(\\d+)"));
    const QString section = QStringLiteral("\u25aa ");
    const QString group = QStringLiteral("\u25aa\u25aa ");
    int sections = 0;
    QList<QSet<QString>> pairings;
    const QStringList lines = QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'));
    for (QString line : lines) {
        line.remove(QLatin1Char('\r'));
        if (line.startsWith(section) && ++sections > 1)
            break;
        if (sections == 0)
            continue;
        if (line.startsWith(group)) {
            groups->append(RecordGroup());
            pairings.append(QSet<QString>());
            continue;
        }
        const QRegularExpressionMatch m = matchLine.match(line);
        if (!m.hasMatch() || groups->isEmpty())
            continue;
        const QString first = spanishName(m.captured(1));
        const QString second = spanishName(m.captured(2));
        const QString result = canonicalMatch(first, m.captured(3).toInt(), second, m.captured(4).toInt(), true);
        // A play-off replays a pairing of its group.
        const QString pairing = canonicalMatch(first, 0, second, 0, false);
        RecordGroup &g = groups->last();
        (pairings.last().contains(pairing) ? g.playOffs : g.matches) << result;
        pairings.last().insert(pairing);
    }
    for (RecordGroup &g : *groups)
        g.matches.sort();
    return QString();
}

// What one sorted list has that the other lacks, for a readable failure.
QString listDifference(const QStringList &text, const QStringList &record)
{
    QStringList extra = text;
    QStringList missing;
    for (const QString &m : record) {
        if (!extra.removeOne(m))
            missing << m;
    }
    QString out;
    if (!extra.isEmpty())
        out += QStringLiteral(" not in the record: [%1]").arg(extra.join(QStringLiteral("; ")));
    if (!missing.isEmpty())
        out += QStringLiteral(" missing from the text: [%1]").arg(missing.join(QStringLiteral("; ")));
    return out;
}

} // namespace

class FirstRoundContent : public QObject
{
    Q_OBJECT

private slots:
    void textOfEveryFrame_data();
    void textOfEveryFrame();
    void framesWithoutText_data();
    void framesWithoutText();
    void lineEnds_data() { addEditions(); }
    void lineEnds();
    void structure_data() { addEditions(); }
    void structure();
    void results_data() { addEditions(); }
    void results();
    void givenLines_data();
    void givenLines();

private:
    static void addEditions();
};

// One row per edition: its year, the first line of its text, how many match
// lines each group has, the groups (counted from 1) with a play-off or an
// equal-points note, and the qualifier line of each group in order.
void FirstRoundContent::addEditions()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QString>("firstLine");
    QTest::addColumn<int>("matchesPerGroup");
    QTest::addColumn<QList<int>>("playOffGroups");
    QTest::addColumn<QList<int>>("noteGroups");
    QTest::addColumn<QStringList>("qualifiers");

    // The expectations by year; the rows are the catalogue's editions with
    // a first round, so that a new one cannot go unchecked: without a line
    // here it fails structure() (matchesPerGroup -1).
    struct Expected {
        int matches = -1;
        QList<int> playOffs, notes;
        QStringList qualifiers;
    };
    QMap<int, Expected> expected;
    auto row = [&](int year, int matches, QList<int> playOffs, QList<int> notes, QStringList qualifiers) {
        expected.insert(year, {matches, playOffs, notes, qualifiers});
    };
    row(1954, 4, {2, 4}, {},
        {"BRASIL Y YUGOSLAVIA", "HUNGRIA Y ALEMANIA", "AUSTRIA Y URUGUAY", "INGLATERRA Y SUIZA"});
    row(1958, 6, {1, 3, 4}, {},
        {"ALEMANIA FED. E IRLANDA DEL NORTE", "FRANCIA Y YUGOSLAVIA", "SUECIA Y GALES", "BRASIL Y U.R.S.S."});
    row(1962, 6, {}, {4},
        {"U.R.S.S Y YUGOSLAVIA", "CHILE Y ALEMANIA FEDERAL", "BRASIL Y R.CHECA", "HUNGRIA E INGLATERRA"});
    row(1966, 6, {}, {},
        {"INGLATERRA Y URUGUAY", "ALEMANIA FEDERAL Y ARGENTINA", "PORTUGAL Y HUNGRIA",
         "U.R.S.S. Y COREA DEL NORTE"});
    row(1970, 6, {}, {},
        {"U.R.S.S. Y MEXICO", "ITALIA Y URUGUAY", "BRASIL E INGLATERRA", "ALEMANIA FEDERAL Y PERU"});
    row(1974, 6, {}, {},
        {"ALEMANIA ORIENTAL Y ALEMANIA FEDERAL", "YUGOSLAVIA Y BRASIL", "HOLANDA Y SUECIA", "POLONIA Y ARGENTINA"});
    row(1978, 6, {}, {},
        {"ITALIA Y ARGENTINA", "POLONIA Y ALEMANIA FEDERAL", "AUSTRIA Y BRASIL", "PERU Y HOLANDA"});
    row(1982, 6, {}, {},
        {"POLONIA E ITALIA", "ALEMANIA FEDERAL Y AUSTRIA", "BELGICA Y ARGENTINA", "INGLATERRA Y FRANCIA",
         "IRLANDA DEL NORTE Y ESPAÑA", "BRASIL Y U.R.S.S."});
    row(1986, 6, {}, {},
        {"ARGENTINA, ITALIA Y BULGARIA", "MEXICO, PARAGUAY Y BELGICA", "UNION SOVIETICA Y FRANCIA",
         "BRASIL Y ESPAÑA", "DINAMARCA, ALEMANIA FEDERAL Y URUGUAY", "MARRUECOS, INGLATERRA Y POLONIA"});
    row(1990, 6, {}, {},
        {"ITALIA Y CHECOSLOVAQUIA", "CAMERUN, ARGENTINA Y RUMANIA", "BRASIL, COSTA RICA",
         "ALEMANIA FEDERAL, YUGOSLAVIA Y COLOMBIA", "ESPAÑA, BELGICA Y URUGUAY", "INGLATERRA, HOLANDA E IRLANDA"});
    row(1994, 6, {}, {},
        {"RUMANIA, ESTADOS UNIDOS Y SUIZA", "BRASIL, SUECIA", "ALEMANIA, ESPAÑA", "NIGERIA, ARGENTINA Y BULGARIA",
         "MEXICO, ITALIA E IRLANDA", "ARABIA SAUDITA, HOLANDA Y BELGICA"});
    row(1998, 6, {}, {},
        {"BRASIL Y NORUEGA", "ITALIA Y CHILE", "FRANCIA Y DINAMARCA", "PARAGUAY Y NIGERIA", "HOLANDA Y MEXICO",
         "ALEMANIA Y YUGOSLAVIA", "RUMANIA E INGLATERRA", "ARGENTINA Y CROACIA"});
    row(2002, 6, {}, {},
        {"SENEGAL Y DINAMARCA", "ESPAÑA Y PARAGUAY", "BRASIL Y TURQUIA", "COREA Y ESTADOS UNIDOS",
         "ALEMANIA E IRLANDA", "SUECIA E INGLATERRA", "MEXICO E ITALIA", "JAPON Y BELGICA"});
    row(2006, 6, {}, {},
        {"ALEMANIA Y ECUADOR", "INGLATERRA Y SUECIA", "ARGENTINA Y HOLANDA", "PORTUGAL Y MEXICO",
         "ITALIA Y GHANA", "BRASIL Y AUSTRALIA", "SUIZA Y FRANCIA", "ESPAÑA Y UCRANIA"});
    row(2010, 6, {}, {},
        {"URUGUAY Y MEXICO", "ARGENTINA Y COREA DEL SUR", "ESTADOS UNIDOS E INGLATERRA", "ALEMANIA Y GHANA",
         "HOLANDA Y JAPON", "PARAGUAY Y ESLOVAQUIA", "BRASIL Y PORTUGAL", "ESPAÑA Y CHILE"});
    row(2014, 6, {}, {},
        {"BRASIL Y MEXICO", "HOLANDA Y CHILE", "COLOMBIA Y GRECIA", "COSTA RICA Y URUGUAY", "FRANCIA Y SUIZA",
         "ARGENTINA Y NIGERIA", "ALEMANIA Y ESTADOS UNIDOS", "BELGICA Y ARGELIA"});
    row(2018, 6, {}, {},
        {"URUGUAY Y RUSIA", "ESPAÑA Y PORTUGAL", "FRANCIA Y DINAMARCA", "CROACIA Y ARGENTINA", "BRASIL Y SUIZA",
         "SUECIA Y MEXICO", "BELGICA E INGLATERRA", "COLOMBIA Y JAPON"});
    row(2022, 6, {}, {},
        {"HOLANDA Y SENEGAL", "INGLATERRA Y ESTADOS UNIDOS", "ARGENTINA Y POLONIA", "FRANCIA Y AUSTRALIA",
         "JAPON Y ESPAÑA", "MARRUECOS Y CROACIA", "BRASIL Y SUIZA", "PORTUGAL Y COREA DEL SUR"});

    for (const zavevu::Edition &e : zavevu::editions()) {
        if (!e.hasFirstRound())
            continue;
        const QString firstLine;
        const Expected x = expected.take(e.year);
        QTest::newRow(qPrintable(QString::number(e.year)))
                << int(e.year) << firstLine << x.matches << x.playOffs << x.notes << x.qualifiers;
    }
    // A year written above that the catalogue gives no first round.
    for (auto it = expected.cbegin(); it != expected.cend(); ++it)
        QTest::newRow(qPrintable(QStringLiteral("%1, not a first round of the catalogue").arg(it.key())))
                << it.key() << QString() << -2 << QList<int>{} << QList<int>{} << QStringList{};
}

// Every edition that the catalogue gives a first round has its text.
void FirstRoundContent::textOfEveryFrame_data()
{
    QTest::addColumn<int>("frame");
    for (const zavevu::Edition &e : zavevu::editions())
        if (e.hasFirstRound())
            QTest::newRow(qPrintable(QString::number(e.year))) << e.firstRoundFrame;
}

void FirstRoundContent::textOfEveryFrame()
{
    QFETCH(int, frame);
    QVERIFY(!zavevu::firstRoundText(frame).isEmpty());
}

// Only the catalogue's frames hold a text: none before the first, none after
// the last, none for a number that is no frame.
void FirstRoundContent::framesWithoutText_data()
{
    using zavevu::kFirstRoundFrame, zavevu::kFirstRoundFrameCount;
    QTest::addColumn<int>("frame");
    for (int frame : {-1, 0, kFirstRoundFrame - 1, kFirstRoundFrame + kFirstRoundFrameCount,
                      kFirstRoundFrame + kFirstRoundFrameCount + 1})
        QTest::newRow(qPrintable(QStringLiteral("frame %1").arg(frame))) << frame;
}

void FirstRoundContent::framesWithoutText()
{
    QFETCH(int, frame);
    QVERIFY(zavevu::firstRoundText(frame).isEmpty());
}

// Every line ends in CR LF; the text opens with an empty line and ends with
// an empty line.
void FirstRoundContent::lineEnds()
{
    QFETCH(int, year);
    QFETCH(QString, firstLine);
    const QString text = zavevu::firstRoundText(frameOf(year));
    QVERIFY(!text.isEmpty());
    QString stripped = text;
    stripped.remove(kLineEnd);
    QVERIFY2(!stripped.contains(QLatin1Char('\n')), "a line ends in LF without CR");
    QVERIFY2(!stripped.contains(QLatin1Char('\r')), "a CR stands without LF");
    QVERIFY2(text.endsWith(kLineEnd), "the text must end with an empty line");
    QVERIFY2(!text.endsWith(kLineEnd + kLineEnd), "the text ends with more than one empty line");
    QCOMPARE(textLines(year).first(), firstLine);
}

// The groups in order, each with heading, underline, its match lines in the
// style of its era, its play-off or note, and its qualifier line.
void FirstRoundContent::structure()
{
    QFETCH(int, year);
    QFETCH(QString, firstLine);
    QFETCH(int, matchesPerGroup);
    QVERIFY2(matchesPerGroup != -1, "the catalogue gives this edition a first round; addEditions() has no line for it");
    QVERIFY2(matchesPerGroup != -2, "addEditions() has a line for a year the catalogue gives no first round");
    QFETCH(QList<int>, playOffGroups);
    QFETCH(QList<int>, noteGroups);
    QFETCH(QStringList, qualifiers);

    QList<GroupBlock> groups;
    const QString error = readGroups(textLines(year), firstLine.isEmpty() ? 1 : 0, &groups);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QCOMPARE(groups.size(), qualifiers.size());

    for (int i = 0; i < groups.size(); ++i) {
        const GroupBlock &g = groups.at(i);
        const QString name = expectedHeading(year, i);
        QCOMPARE(withoutTrailingBlanks(g.heading), name);
        QVERIFY2(g.matches.size() == matchesPerGroup,
                 qPrintable(QStringLiteral("%1 has %2 match lines").arg(name).arg(g.matches.size())));
        QStringList lines = g.matches;
        if (!g.playOff.isEmpty())
            lines << g.playOff;
        for (const QString &line : lines) {
            QVERIFY2(matchLineStyle(year).match(line).hasMatch(),
                     qPrintable(QStringLiteral("%1: \"%2\" is not a match line of %3").arg(name, line).arg(year)));
        }
        QCOMPARE(!g.playOff.isEmpty(), playOffGroups.contains(i + 1));
        QCOMPARE(!g.note.isEmpty(), noteGroups.contains(i + 1));
        QCOMPARE(g.qualifiers, kQualifiers + qualifiers.at(i));
    }
}

// Every result of every group, play-offs included, is the record's.
void FirstRoundContent::results()
{
    QFETCH(int, year);
    QFETCH(QString, firstLine);

    QList<GroupBlock> text;
    const QString error = readGroups(textLines(year), firstLine.isEmpty() ? 1 : 0, &text);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    QList<RecordGroup> record;
    const QString recordError = readRecord(year, &record);
    QVERIFY2(recordError.isEmpty(), qPrintable(recordError));
    QCOMPARE(text.size(), record.size());

    for (int i = 0; i < text.size(); ++i) {
        const GroupBlock &g = text.at(i);
        QStringList matches;
        for (const QString &line : g.matches)
            matches << canonicalTextMatch(year, line);
        matches.sort();
        QStringList playOffs;
        if (!g.playOff.isEmpty())
            playOffs << canonicalTextMatch(year, g.playOff);
        const QString diff = listDifference(matches, record.at(i).matches)
                + listDifference(playOffs, record.at(i).playOffs);
        QVERIFY2(diff.isEmpty(), qPrintable(withoutTrailingBlanks(g.heading) + QLatin1Char(':') + diff));
    }
}

// Lines the texts must carry exactly as written, blanks included.
void FirstRoundContent::givenLines_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("1954 group 2")
            << 1954
            << QStringList{"GRUPO 2", "~~~~~~~", "", "Hungría 9 - Corea del Sur 0 ", "Alemania Fed. 4 - Turquía 1 ",
                           "Hungría 8 - Alemania Fed. 3 ", "Turquía 7 - Corea del Sur 0 ", " ",
                           "DESEMPATE POR IGUALDAD DE PUNTOS", "Alemania Fed. 7 - Turquía 2 ", "",
                           "CLASIFICADOS: HUNGRIA Y ALEMANIA", ""};
    QTest::newRow("1954 Yugoslavia-France") << 1954 << QStringList{"Yugoslavia 1 - Francia 0 "};
    QTest::newRow("1962 group 4 note")
            << 1962
            << QStringList{" ", "IGUALDAD DE PUNTOS : Inglaterra y Argentina ",
                           "(clasificada Inglaterra por diferencia de goles)", "  ",
                           "CLASIFICADOS: HUNGRIA E INGLATERRA"};
    QTest::newRow("1998 Brazil-Scotland") << 1998 << QStringList{" Brasil: 2 - Escocia: 1"};
    QTest::newRow("2002 France-Senegal") << 2002 << QStringList{"Francia: 0 - Senegal: 1 "};
    QTest::newRow("2006 group A")
            << 2006
            << QStringList{"Grupo A", "~~~~~~~", "", "Alemania: 4 - Costa Rica: 2 ", "Polonia: 0 - Ecuador: 2 ",
                           "Alemania: 1 - Polonia: 0 ", "Ecuador: 3 - Costa Rica: 0 ", "Ecuador: 0 - Alemania: 3 ",
                           "Costa Rica: 1 - Polonia: 2 ", "", "CLASIFICADOS: ALEMANIA Y ECUADOR", ""};
}

void FirstRoundContent::givenLines()
{
    QFETCH(int, year);
    QFETCH(QStringList, lines);
    // Framed in line ends, so that only whole lines match.
    const QString text = kLineEnd + zavevu::firstRoundText(frameOf(year)) + kLineEnd;
    QVERIFY2(text.contains(kLineEnd + lines.join(kLineEnd) + kLineEnd),
             qPrintable(QStringLiteral("not found as consecutive lines: \"%1\"").arg(lines.join(QStringLiteral("|")))));
}

QTEST_GUILESS_MAIN(FirstRoundContent)

#include "tst_firstround_content.moc"
