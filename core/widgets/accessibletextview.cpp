#include "core/widgets/accessibleinterfaces.h"
#include "core/widgets/readonlytextview.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>
#include <QTextEdit>

#include <algorithm>

namespace zavevu {

namespace {

QTextEdit *viewOf(QWidget *w) { return static_cast<QTextEdit *>(w); }

// A line that only draws a rule under a title ("~~~~~~~", seventy "="): a
// reader would say "7 tilde characters"; it hears the blank line it is.
bool isRule(QStringView line)
{
    line = line.trimmed();
    if (line.size() < 3 || !QStringView(u"~=-_*").contains(line.front()))
        return false;
    return std::all_of(line.begin(), line.end(), [&](QChar c) { return c == line.front(); });
}

// The text a reader is given: the view's, character for character (so that
// offsets, rectangles and scrolling agree with what shows), less its rules.
QString spokenText(QString text)
{
    for (qsizetype start = 0; start <= text.size();) {
        qsizetype end = text.indexOf(QLatin1Char('\n'), start);
        if (end < 0)
            end = text.size();
        if (isRule(QStringView(text).mid(start, end - start))) {
            for (qsizetype i = start; i < end; ++i)
                text[i] = QLatin1Char(' ');
        }
        start = end + 1;
    }
    return text;
}

// Where each line the view shows begins. A block not laid out yet is laid
// out here (a view lays out its text as it is needed to paint).
QList<int> shownLineStarts(QTextDocument *document)
{
    QList<int> starts;
    QAbstractTextDocumentLayout *layout = document->documentLayout();
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        layout->blockBoundingRect(block);
        const QTextLayout *lines = block.layout();
        if (!lines || lines->lineCount() == 0) {
            starts << block.position();
            continue;
        }
        for (int i = 0; i < lines->lineCount(); ++i)
            starts << block.position() + lines->lineAt(i).textStart();
    }
    return starts;
}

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

QAccessibleInterface *AccessibleTextView::parent() const { return accessibleParentOf(widget()); }

// Named by what the program names it; Qt would otherwise name a view in a
// titled frame by the frame's title, which a reader has just heard.
QString AccessibleTextView::text(QAccessible::Text t) const
{
    if (t == QAccessible::Name)
        return widget()->accessibleName();
    return QAccessibleWidget::text(t);
}

// The text as the view shows it, cut into a reader's units: offsets are
// those of the view's document, lines those the view shows. Worked out again
// only when the text or the view's width changes.
const TextUnits &AccessibleTextView::units() const
{
    QTextDocument *document = viewOf(widget())->document();
    const int revision = document->revision();
    const qreal width = document->textWidth();
    const int length = document->characterCount();
    if (!m_units || revision != m_unitsRevision || width != m_unitsWidth || length != m_unitsLength) {
        m_units = std::make_unique<TextUnits>(spokenText(document->toPlainText()), shownLineStarts(document));
        m_unitsRevision = revision;
        m_unitsWidth = width;
        m_unitsLength = length;
    }
    return *m_units;
}

int AccessibleTextView::resolved(int offset) const { return offset == -2 ? cursorPosition() : offset; }

QString AccessibleTextView::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                             int *endOffset) const
{
    return units().before(resolved(offset), type, startOffset, endOffset);
}

QString AccessibleTextView::textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                         int *endOffset) const
{
    return units().at(resolved(offset), type, startOffset, endOffset);
}

QString AccessibleTextView::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                            int *endOffset) const
{
    return units().after(resolved(offset), type, startOffset, endOffset);
}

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

// The reader's caret, which the navigation keys move line by line (the view
// itself has none to show); a view of another kind: its first line shown.
int AccessibleTextView::cursorPosition() const
{
    if (auto *view = qobject_cast<ReadOnlyTextView *>(widget()))
        return view->readingPosition();
    return viewOf(widget())->cursorForPosition(QPoint(0, 0)).position();
}

void AccessibleTextView::setCursorPosition(int position)
{
    if (!isOffset(position))
        return;
    scrollToSubstring(position, position);
    if (auto *view = qobject_cast<ReadOnlyTextView *>(widget()))
        view->setReadingPosition(position);
}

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
    const QString ch(view->document()->characterAt(offset));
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
