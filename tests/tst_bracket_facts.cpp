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

QTEST_GUILESS_MAIN(TestBracketFacts)
#include "tst_bracket_facts.moc"
