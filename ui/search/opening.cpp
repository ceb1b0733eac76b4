#include "ui/search/opening.h"

#include "content/search/catalogue.h"
#include "core/bracketopening.h"
#include "core/editions.h"
#include "core/module1.h"
#include "core/widgets/readonlytextview.h"
#include "core/windows.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/tournaments/historywindow.h"
#include "ui/tournaments/tournaments.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextDocument>
#include <QTextEdit>
#include <QWidget>

namespace zavevu::search {

namespace {

// A screen reader's caret goes to the result's line, which the reader then
// reads, as a sighted user sees it among the lines shown.
void readFrom(QTextEdit *view, int line)
{
    const QTextBlock block = view ? view->document()->findBlockByNumber(line) : QTextBlock();
    if (auto *text = qobject_cast<ReadOnlyTextView *>(view); text && block.isValid())
        text->setReadingPosition(block.position());
}

bool bracketWindowOpen()
{
    for (const char *name : kBracketWindows)
        if (windows::find(QLatin1String(name)))
            return true;
    return false;
}

// The edition's bracket window is the one that stays open, and it shows
// MundialActual: a bracket window of another edition gives way as it does
// when another flag is clicked.
void openSheet(const Target &t)
{
    const bool otherEdition = Module1::MundialActual != t.edition;
    Module1::MundialActual = static_cast<qint16>(t.edition);
    if (otherEdition && bracketWindowOpen())
        openBracket();
    Module1::PartidoActual = static_cast<qint16>(t.key);
    Partidos();
}

// The top of a line of the view's text, in the view's scrolled pixels.
int topOf(QTextEdit *view, int line)
{
    const QTextBlock block = view->document()->findBlockByNumber(line);
    if (!block.isValid())
        return 0;
    return int(view->document()->documentLayout()->blockBoundingRect(block).top());
}

// Scrolls the view so that `line` is in sight with `context` (a line above
// it, such as its group's heading) at the top when both fit.
void scrollTo(QTextEdit *view, int line, int context)
{
    if (!view)
        return;
    // The text is laid out a piece at a time; the whole of it is needed for
    // the scroll bar to reach any line.
    view->document()->documentLayout()->documentSize();
    const int top = topOf(view, line);
    const int contextTop = topOf(view, context);
    const QTextBlock block = view->document()->findBlockByNumber(line);
    const int bottom = top + int(view->document()->documentLayout()->blockBoundingRect(block).height());
    QScrollBar *bar = view->verticalScrollBar();
    bar->setValue(bottom - contextTop <= view->viewport()->height() ? contextTop : top);
    readFrom(view, line);
}

void openGroupLine(const Target &t)
{
    const Edition *e = edition(t.edition);
    if (!e || !e->firstRoundFrame)
        return;
    showFirstRound(*e);
    if (QWidget *window = windows::find(QStringLiteral("frmMundial")))
        scrollTo(window->findChild<QTextEdit *>(QStringLiteral("txtMundial(%1)").arg(e->firstRoundFrame)),
                 t.line, t.groupLine);
}

void openTableRow(const Target &t)
{
    openHistory(t.table);
    if (QWidget *window = windows::find(QStringLiteral("frmLigas")))
        scrollTo(window->findChild<QTextEdit *>(QStringLiteral("Text1")), t.line, t.line);
}

} // namespace

void openResult(const Target &target)
{
    switch (target.kind) {
    case Target::Kind::Sheet: openSheet(target); break;
    case Target::Kind::FirstRound: openGroupLine(target); break;
    case Target::Kind::History: openTableRow(target); break;
    }
}

} // namespace zavevu::search
