// The bracket captions of content/brackets against the catalogue and the
// layouts: each edition has its file, and the file gives every label of its
// window exactly one caption and nothing else. A failure names the file and
// line to correct.
#include "content/brackets/captions.h"
#include "core/editions.h"
#include "ui/bracket/layout.h"

#include <QtTest>
#include <set>

using namespace zavevu;

class BracketCaptionFiles : public QObject {
    Q_OBJECT
private slots:
    void eachLabelHasOneCaption_data();
    void eachLabelHasOneCaption();
    void everyFileReads();
    void unreadableLines_data();
    void unreadableLines();
};

void BracketCaptionFiles::eachLabelHasOneCaption_data()
{
    QTest::addColumn<int>("number");
    for (const Edition &e : editions())
        QTest::newRow(qPrintable(QString::number(e.year))) << e.number;
}

void BracketCaptionFiles::eachLabelHasOneCaption()
{
    QFETCH(int, number);
    const Edition &e = *edition(number);
    const bracket::Layout *layout = bracket::layoutNamed(e.bracketWindow);
    QVERIFY(layout);
    const BracketCaptions *file = bracketCaptions(e.year);
    if (!file)
        QFAIL(qPrintable(QStringLiteral("content/brackets/%1.txt is missing: it gives the captions of the labels of %2")
                             .arg(e.year)
                             .arg(QLatin1String(e.bracketWindow))));

    std::set<int> labels;
    for (const bracket::LabelSlot &slot : layout->labels)
        labels.insert(slot.index);
    QStringList errors;
    std::set<int> captioned; // the build allows no label twice in a file
    for (const BracketCaption &c : file->captions) {
        const QString at = QStringLiteral("%1:%2: Label1(%3)").arg(file->file).arg(c.line).arg(c.label);
        if (!labels.count(c.label))
            errors << at + QStringLiteral(" is no label of ") + QLatin1String(layout->windowName);
        captioned.insert(c.label);
    }
    for (const int label : labels)
        if (!captioned.count(label))
            errors << QStringLiteral("%1: no caption for Label1(%2) of %3")
                          .arg(file->file)
                          .arg(label)
                          .arg(QLatin1String(layout->windowName));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// Every file reads whole and is named for a World Cup of the catalogue.
void BracketCaptionFiles::everyFileReads()
{
    const QStringList errors = bracketCaptionErrors();
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

// What an editor can get wrong in a caption file, each named with the file
// and line: a line in no known form, an empty caption, a label given twice,
// a file with nothing in it.
void BracketCaptionFiles::unreadableLines_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("error");
    const QString good = QStringLiteral("# Group 1\nLabel1(0) \"RUMANIA - 3\"\n\n");
    QTest::newRow("no quotes") << good + "Label1(1) URUGUAY - 1\n"
                               << "content/brackets/2010.txt:4: expected a label and its caption";
    QTest::newRow("no closing quote") << good + "Label1(1) \"URUGUAY - 1\n"
                                      << "content/brackets/2010.txt:4: expected a label and its caption";
    QTest::newRow("another control") << good + "Label2(1) \"URUGUAY - 1\"\n"
                                     << "content/brackets/2010.txt:4: expected a label and its caption";
    QTest::newRow("no index") << good + "Label1() \"URUGUAY - 1\"\n"
                              << "content/brackets/2010.txt:4: expected a label and its caption";
    QTest::newRow("a quote inside") << good + "Label1(1) \"URUGUAY \"A\" - 1\"\n"
                                    << "content/brackets/2010.txt:4: expected a label and its caption";
    QTest::newRow("a backslash inside") << good + "Label1(1) \"URUGUAY \\ 1\"\n"
                                        << "content/brackets/2010.txt:4: expected a label and its caption";
    QTest::newRow("no blank before the caption") << good + "Label1(1)\"URUGUAY - 1\"\n"
                                                 << "content/brackets/2010.txt:4: expected a label and its caption";
    QTest::newRow("empty caption") << good + "Label1(1) \"\"\n"
                                   << "content/brackets/2010.txt:4: Label1(1) has an empty caption";
    QTest::newRow("label twice") << good + "Label1(0) \"PERU - 1\"\n"
                                 << "content/brackets/2010.txt:4: Label1(0) already has its caption on line 2";
    QTest::newRow("nothing") << QStringLiteral("# only a comment\n")
                             << "content/brackets/2010.txt: no caption in it";
}

void BracketCaptionFiles::unreadableLines()
{
    QFETCH(QString, text);
    QFETCH(QString, error);
    const BracketCaptions read = parseBracketCaptions(text, QStringLiteral("content/brackets/2010.txt"));
    QCOMPARE(read.errors.size(), 1);
    QVERIFY2(read.errors[0].startsWith(error), qPrintable(read.errors[0]));
    // The lines that read are kept: the window still writes them.
    if (text.contains(QLatin1String("RUMANIA"))) {
        QCOMPARE(read.captions.front().text, QStringLiteral("RUMANIA - 3"));
        QCOMPARE(read.captions.front().line, 2);
    }
}

QTEST_APPLESS_MAIN(BracketCaptionFiles)
#include "tst_bracket_captions.moc"
