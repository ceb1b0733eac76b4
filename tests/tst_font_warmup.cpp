// The fonts loaded while the program waits for its first click must be the
// fonts the other windows draw with: a window whose font is missing from the
// list would pay for loading it at its first opening again, and a font in the
// list that no window uses costs the warm-up for nothing.
#include <QtTest>

#include "core/bracketopening.h"
#include "core/editions.h"
#include "core/fontwarmup.h"
#include "core/module1.h"
#include "core/windows.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/start.h"
#include "ui/tournaments/tournaments.h"

#include <QAbstractButton>
#include <QGroupBox>
#include <QLabel>
#include <QTextEdit>

using namespace zavevu;

namespace {

// A font drawn narrower or hinted otherwise is another font to load and draw.
QString describe(const QFont &f)
{
    return QStringLiteral("%1 %2px stretch %3%4%5%6")
        .arg(f.family())
        .arg(f.pixelSize())
        .arg(f.stretch())
        .arg(f.bold() ? QStringLiteral(" bold") : QString())
        .arg(f.italic() ? QStringLiteral(" italic") : QString())
        .arg(f.hintingPreference() == QFont::PreferFullHinting ? QStringLiteral(" whole pixels") : QString());
}

bool drawsText(const QWidget *w)
{
    if (auto *label = qobject_cast<const QLabel *>(w))
        return !label->text().isEmpty();
    if (auto *button = qobject_cast<const QAbstractButton *>(w))
        return !button->text().isEmpty();
    if (auto *box = qobject_cast<const QGroupBox *>(w))
        return !box->title().isEmpty();
    return qobject_cast<const QTextEdit *>(w) != nullptr;
}

// Every font a text-drawing control of the open windows (the main window
// aside) uses, with where it was seen first.
void collect(QMap<QString, QString> &seen)
{
    for (QWidget *top : QApplication::topLevelWidgets()) {
        if (!top->isVisible() || top->objectName() == QLatin1String("frmHome"))
            continue;
        for (QWidget *w : top->findChildren<QWidget *>())
            if (drawsText(w) && !seen.contains(describe(w->font())))
                seen.insert(describe(w->font()), top->objectName() + '/' + w->objectName());
    }
}

} // namespace

class FontWarmUpTest : public QObject {
    Q_OBJECT
private slots:
    void everyWindowFontIsWarmed();
};

void FontWarmUpTest::everyWindowFontIsWarmed()
{
    QVERIFY(start());
    QMap<QString, QString> seen;
    for (qint16 edition = 1; edition <= kEditionCount; ++edition) {
        Module1::MundialActual = edition;
        Module1::PartidoActual = 0;
        openBracket();
        openFirstRound();
        Partidos();
        collect(seen);
    }
    windows::showInFront(windows::load(QStringLiteral("frmFIFA")));
    openTournamentsMenu();
    collect(seen);
    QWidget *menu = windows::find(QStringLiteral("frmTorneos"));
    QVERIFY(menu);
    auto *label = menu->findChild<QLabel *>(QStringLiteral("Label1"));
    QVERIFY(label);
    QTest::mouseClick(menu->windowHandle(), Qt::LeftButton, {}, label->geometry().center());
    QVERIFY(windows::find(QStringLiteral("frmLigas")));
    collect(seen);

    QStringList warmed;
    for (const QFont &f : windowFonts())
        warmed << describe(f);
    QVERIFY(seen.size() >= 4); // sans, bold, serif title, fixed-pitch text at least
    for (auto it = seen.cbegin(); it != seen.cend(); ++it)
        QVERIFY2(warmed.contains(it.key()),
                 qPrintable(QStringLiteral("%1 (%2) is not warmed").arg(it.key(), it.value())));
    // And the other way: a font no window draws with any more is one the
    // warm-up loads and draws for nothing, while the person waits.
    for (const QString &font : warmed)
        QVERIFY2(seen.contains(font),
                 qPrintable(QStringLiteral("%1 is warmed (core/fontwarmup.cpp) but no window draws with it").arg(font)));
}

QTEST_MAIN(FontWarmUpTest)
#include "tst_font_warmup.moc"
