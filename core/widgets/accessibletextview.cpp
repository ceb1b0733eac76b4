#include "core/widgets/accessibleinterfaces.h"

#include <QScrollBar>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextEdit>

namespace zavevu {

namespace {
QTextEdit *viewOf(QWidget *w) { return static_cast<QTextEdit *>(w); }
} // namespace

AccessibleTextView::AccessibleTextView(QWidget *view)
    : QAccessibleWidget(view, QAccessible::EditableText)
{
}

void *AccessibleTextView::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QAccessible::State AccessibleTextView::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    s.readOnly = true;
    s.editable = false;
    s.multiLine = true;
    s.selectableText = false;
    return s;
}

QString AccessibleTextView::text(QAccessible::Text t) const { return QAccessibleWidget::text(t); }

// The text as the view shows it, one line per line of the program's text:
// offsets are those of the view's document. Qt's own reading by characters,
// words, sentences and lines works on it: a line ends at a line break, a
// line of the sheet however the view wraps it.
QString AccessibleTextView::shownText() const { return viewOf(widget())->document()->toPlainText(); }

int AccessibleTextView::characterCount() const { return int(shownText().size()); }

bool AccessibleTextView::isOffset(int offset) const { return offset >= 0 && offset <= characterCount(); }

QString AccessibleTextView::text(int startOffset, int endOffset) const
{
    const QString all = shownText();
    const int start = qBound(0, startOffset, int(all.size()));
    const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
    return all.mid(start, end - start);
}

void AccessibleTextView::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = cursorPosition();
}

int AccessibleTextView::cursorPosition() const
{
    QTextEdit *view = viewOf(widget());
    return view->cursorForPosition(QPoint(0, 0)).position();
}

void AccessibleTextView::setCursorPosition(int position) { scrollToSubstring(position, position); }

// Scrolls the view, without moving its cursor or selecting anything, so that
// the line holding startIndex shows.
void AccessibleTextView::scrollToSubstring(int startIndex, int)
{
    if (!isOffset(startIndex))
        return;
    QTextEdit *view = viewOf(widget());
    QTextCursor at(view->document());
    at.setPosition(startIndex);
    const QRect line = view->cursorRect(at);
    if (line.top() < 0 || line.bottom() > view->viewport()->height())
        view->verticalScrollBar()->setValue(view->verticalScrollBar()->value() + line.top());
}

QRect AccessibleTextView::characterRect(int offset) const
{
    if (!isOffset(offset))
        return {};
    QTextEdit *view = viewOf(widget());
    QTextCursor at(view->document());
    at.setPosition(offset);
    QRect r = view->cursorRect(at);
    const QString ch = shownText().mid(offset, 1);
    r.setWidth(qMax(1, view->fontMetrics().horizontalAdvance(ch)));
    return QRect(view->viewport()->mapToGlobal(r.topLeft()), r.size());
}

int AccessibleTextView::offsetAtPoint(const QPoint &point) const
{
    QTextEdit *view = viewOf(widget());
    const QPoint inView = view->viewport()->mapFromGlobal(point);
    if (!view->viewport()->rect().contains(inView))
        return -1;
    return view->cursorForPosition(inView).position();
}

// The view shows its text in one font and colour throughout.
QString AccessibleTextView::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    return {};
}

} // namespace zavevu
