// The facts a bracket window writes against those its match sheets write:
// every score a caption carries against the score line of the sheet its
// ball opens, and the champion of the standings against the champion sheet.
// A mismatch names the file and line of both sides.
#include "content/brackets/captions.h"
#include "content/contentcheck.h"
#include "content/sheetcatalogue.h"
#include "core/editions.h"
#include "ui/bracket/bracketfacts.h"
#include "ui/bracket/layout.h"
#include "ui/bracket/matchnames.h"

#include <QtTest>

using namespace zavevu;
using namespace zavevu::bracket;

namespace {

QString listed(const QStringList &lines) { return QStringLiteral("\n  ") + lines.join(QStringLiteral("\n  ")); }

int editionOfYear(int year)
{
    for (const Edition &e : editions())
        if (e.year == year)
            return e.number;
    return 0;
}

} // namespace

class TestBracketFacts : public QObject {
    Q_OBJECT

private slots:
    void scoresAgree_data();
    void scoresAgree();
    void ballOfCaptions_data();
    void ballOfCaptions();
    void wrongCaptionsAreFound_data();
    void wrongCaptionsAreFound();
};

void TestBracketFacts::scoresAgree_data()
{
    QTest::addColumn<int>("edition");
    for (const Edition &e : editions())
        QTest::newRow(qPrintable(QString::number(e.year))) << e.number;
}

// Every edition with sheets has scored captions to compare, and each agrees;
// a played edition's champion is compared too. 2006, still to be played,
// has neither scores nor champion.
void TestBracketFacts::scoresAgree()
{
    QFETCH(int, edition);
    const Edition *e = zavevu::edition(edition);
    const BracketFacts facts = compareBracketWithSheets(edition);
    QVERIFY2(facts.findings.isEmpty(), qPrintable(listed(facts.findings)));
    // No match escapes: every match sheet but a walkover's (no score, and
    // none in its captions) has its score compared.
    int matches = 0;
    for (const SheetRecord *r : allSheets())
        matches += r->edition == edition && r->key < kSummarySheet && r->kind != SheetKind::Walkover;
    QCOMPARE(facts.matchesCompared, matches);
    QCOMPARE(facts.matchesCompared > 0, e->hasSheets());
    QCOMPARE(facts.championCompared, !championOf(edition).isEmpty());
    QCOMPARE(facts.championCompared, e->hasSheets());
    // Each ball the captions score is a match ball of the layout: its round
    // is known, and it is neither the summary's nor the champion's key.
    const Layout *layout = layoutNamed(e->bracketWindow);
    QVERIFY(layout);
    for (const BallCaptions &b : scoredBallCaptions(edition))
        QVERIFY2(roundOfBall(*layout, b.ball), qPrintable(QStringLiteral("ball %1").arg(b.ball)));
}

// Which labels the comparison reads as each ball's, at the shapes every
// layout has: a pair of team labels, a match label, labels whose index is
// not the ball's, and the balls numbered against the drawing order.
void TestBracketFacts::ballOfCaptions_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("ball");
    QTest::addColumn<QList<int>>("labels");
    QTest::newRow("frmFinales round of 16") << 1986 << 0 << QList<int>{0, 1};
    QTest::newRow("frmFinales last of 16") << 1986 << 7 << QList<int>{14, 15};
    QTest::newRow("frmFinales quarter-final") << 1986 << 9 << QList<int>{18, 19};
    QTest::newRow("frmFinales final") << 1986 << 14 << QList<int>{28, 29};
    QTest::newRow("frmFinales third place") << 1986 << 15 << QList<int>{31, 32};
    // Every ball of frmFinales and the two team labels it answers for: the
    // round of 16 pairs labels 2k and 2k+1, then the quarter-finals 16 to
    // 23, the semi-finals 24 to 27, the final 28 and 29, the third place 31
    // and 32 (30, 33 and 34 are the standings).
    for (int ball = 0; ball < 14; ++ball)
        QTest::addRow("frmFinales ball %d", ball) << 2002 << ball << QList<int>{2 * ball, 2 * ball + 1};
    QTest::addRow("frmFinales ball 14, the final") << 2002 << 14 << QList<int>{28, 29};
    QTest::addRow("frmFinales ball 15, third place") << 2002 << 15 << QList<int>{31, 32};
    QTest::newRow("frm1930 group match") << 1930 << 14 << QList<int>{14};
    QTest::newRow("frm1930 upper semi-final") << 1930 << 17 << QList<int>{24, 25};
    QTest::newRow("frm1930 final") << 1930 << 15 << QList<int>{28, 29};
    QTest::newRow("frm1950 first round") << 1950 << 15 << QList<int>{15};
    QTest::newRow("frm1950 final pool") << 1950 << 21 << QList<int>{23};
    QTest::newRow("frm545862 quarter-final") << 1954 << 0 << QList<int>{16, 17};
    QTest::newRow("frm545862 third place") << 1954 << 7 << QList<int>{31, 32};
    QTest::newRow("frm1974 second stage") << 1974 << 11 << QList<int>{11};
    QTest::newRow("frm1974 third place") << 1974 << 13 << QList<int>{26, 27};
    QTest::newRow("frm1982 semi-final") << 1982 << 13 << QList<int>{26, 27};
    QTest::newRow("frm1982 third place") << 1982 << 15 << QList<int>{31, 32};
}

void TestBracketFacts::ballOfCaptions()
{
    QFETCH(int, year);
    QFETCH(int, ball);
    QFETCH(QList<int>, labels);
    const int edition = editionOfYear(year);
    QVERIFY(edition);
    for (const BallCaptions &b : scoredBallCaptions(edition)) {
        if (b.ball != ball)
            continue;
        QCOMPARE(QList<int>(b.labels.begin(), b.labels.end()), labels);
        return;
    }
    QFAIL("no scored caption is read as this ball's");
}

// What the comparison says of a caption file written wrong: the edition's
// own captions with one caption changed, against its real sheets. Each
// mistake is one finding that starts with the caption file and the line of
// the ball's upper caption, and names the sheet's file too.
void TestBracketFacts::wrongCaptionsAreFound_data()
{
    QTest::addColumn<int>("year");
    QTest::addColumn<int>("label");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("line");        // 0: no finding
    QTest::addColumn<QString>("finding"); // part of it
    const QString disagrees = QStringLiteral("the sheet does not agree | content/sheets/");
    QTest::newRow("as written") << 1986 << 28 << "ARGENTINA - 3" << 0 << QString();
    QTest::newRow("a goal short in the final") << 1986 << 29 << "ALEMANIA - 1" << 50
                                               << "the caption gives ARGENTINA 3, ALEMANIA 1; " + disagrees;
    QTest::newRow("a team label's goals") << 1970 << 28 << "BRASIL - 1" << 24 << disagrees;
    QTest::newRow("a shoot-out's tally") << 1986 << 18 << "BELGICA - 1 (4)" << 33 << disagrees;
    QTest::newRow("a replay's goals") << 1934 << 16 << "ITALIA - 1 [2]" << 30 << disagrees;
    QTest::newRow("extra time's scores turned round") << 1966 << 28 << "INGLATERRA - 4 (2)" << 26 << disagrees;
    const QString teams = QStringLiteral("are not the sheet's HOLANDA and YUGOSLAVIA as content/teams.txt writes them | "
                                         "content/sheets/1998.sheets:35:");
    QTest::newRow("a team spelt otherwise") << 1998 << 12 << "HOLLANDA - 2" << 23
                                            << "the caption's teams HOLLANDA and YUGOSLAVIA " + teams;
    QTest::newRow("another opponent, the score right") << 1998 << 13 << "CROACIA - 1" << 23
                                                       << "the caption's teams HOLANDA and CROACIA " + teams;
    QTest::newRow("another spelling the table gives") << 1986 << 29 << "ALEMANIA FED. - 2" << 0 << QString();
    QTest::newRow("a score left out") << 1986 << 29 << "ALEMANIA" << 50 << "ball 14 has 1 scored sides in its captions";
    QTest::newRow("another champion") << 1986 << 30 << "1º ALEMANIA" << 58
                                      << "name different champions | content/sheets/1986.sheets:";
    QTest::newRow("no champion in a played edition") << 1986 << 30 << "1º CAMPEON" << 58
                                                     << "name different champions";
}

void TestBracketFacts::wrongCaptionsAreFound()
{
    QFETCH(int, year);
    QFETCH(int, label);
    QFETCH(QString, caption);
    QFETCH(int, line);
    QFETCH(QString, finding);
    const int edition = editionOfYear(year);
    const BracketCaptions *real = bracketCaptions(year);
    QVERIFY(edition && real);
    BracketCaptions written = *real;
    bool replaced = false;
    for (BracketCaption &c : written.captions)
        if (c.label == label)
            c.text = caption, replaced = true;
    QVERIFY(replaced);
    const QStringList findings = compareBracketWithSheets(edition, written).findings;
    if (!line) {
        QVERIFY2(findings.isEmpty(), qPrintable(listed(findings)));
        return;
    }
    QVERIFY2(findings.size() == 1, qPrintable(listed(findings)));
    const QString where = QStringLiteral("content/brackets/%1.txt:%2: ").arg(year).arg(line);
    QVERIFY2(findings.first().startsWith(where) && findings.first().contains(finding), qPrintable(listed(findings)));
}

QTEST_GUILESS_MAIN(TestBracketFacts)
#include "tst_bracket_facts.moc"
