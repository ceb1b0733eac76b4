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
    void eachFileIsAnEdition();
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
        const QString at = QStringLiteral("%1:%2: Label1(%3)").arg(QLatin1String(file->file)).arg(c.line).arg(c.label);
        if (!labels.count(c.label))
            errors << at + QStringLiteral(" is no label of ") + QLatin1String(layout->windowName);
        captioned.insert(c.label);
    }
    for (const int label : labels)
        if (!captioned.count(label))
            errors << QStringLiteral("%1: no caption for Label1(%2) of %3")
                          .arg(QLatin1String(file->file))
                          .arg(label)
                          .arg(QLatin1String(layout->windowName));
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

void BracketCaptionFiles::eachFileIsAnEdition()
{
    QStringList errors;
    for (const BracketCaptions &file : allBracketCaptions()) {
        const auto &all = editions();
        if (std::none_of(all.begin(), all.end(), [&](const Edition &e) { return e.year == file.year; }))
            errors << QStringLiteral("%1: no World Cup of %2 in the catalogue").arg(QLatin1String(file.file)).arg(file.year);
    }
    QVERIFY2(errors.isEmpty(), qPrintable(errors.join(QLatin1Char('\n'))));
}

QTEST_APPLESS_MAIN(BracketCaptionFiles)
#include "tst_bracket_captions.moc"
