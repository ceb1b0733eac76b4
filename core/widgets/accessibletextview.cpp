#include "core/widgets/accessibleinterfaces.h"
#include "core/widgets/readonlytextview.h"
#include "core/widgets/spokentext.h"

#include <QAbstractTextDocumentLayout>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>
#include <QTextDocument>

namespace zavevu {

namespace {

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

AccessibleTextView::AccessibleTextView(ReadOnlyTextView *view)
    : AccessibleText(view, QAccessible::EditableText)
{
}

ReadOnlyTextView *AccessibleTextView::view() const { return static_cast<ReadOnlyTextView *>(widget()); }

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

// The spoken text, cut into a reader's units: its lines are those the view
// shows. Worked out again only when the text or the view's width changes.
const TextUnits &AccessibleTextView::units() const
{
    QTextDocument *document = view()->document();
    const int revision = document->revision();
    const qreal width = document->textWidth();
    const int length = document->characterCount();
    if (!m_units || revision != m_unitsRevision || width != m_unitsWidth || length != m_unitsLength) {
        const SpokenText &spoken = view()->spokenText();
        QList<int> starts = shownLineStarts(document);
        for (int &start : starts)
            start = spoken.fromShown(start);
        m_units = std::make_unique<TextUnits>(spoken.text(), std::move(starts));
        m_unitsRevision = revision;
        m_unitsWidth = width;
        m_unitsLength = length;
    }
    return *m_units;
}

void AccessibleTextView::selection(int, int *startOffset, int *endOffset) const
{
    *startOffset = *endOffset = cursorPosition();
}

int AccessibleTextView::cursorPosition() const { return view()->spokenText().fromShown(view()->readingPosition()); }

void AccessibleTextView::setCursorPosition(int position)
{
    if (!isOffset(position))
        return;
    scrollToSubstring(position, position);
    view()->setReadingPosition(view()->spokenText().toShown(position));
}

// Scrolls the view, without moving its cursor or selecting anything, so that
// the line holding startIndex shows.
void AccessibleTextView::scrollToSubstring(int startIndex, int)
{
    if (!isOffset(startIndex))
        return;
    QTextCursor at(view()->document());
    at.setPosition(view()->spokenText().toShown(startIndex));
    const QRect line = view()->cursorRect(at);
    if (line.top() < 0 || line.bottom() > view()->viewport()->height()) {
        QScrollBar *bar = view()->verticalScrollBar();
        bar->setValue(bar->value() + line.top());
    }
}

QRect AccessibleTextView::characterRect(int offset) const
{
    if (!isOffset(offset))
        return {};
    const int shown = view()->spokenText().toShown(offset);
    QTextCursor at(view()->document());
    at.setPosition(shown);
    QRect r = view()->cursorRect(at);
    const QString ch(view()->document()->characterAt(shown));
    r.setWidth(qMax(1, view()->fontMetrics().horizontalAdvance(ch)));
    return QRect(view()->viewport()->mapToGlobal(r.topLeft()), r.size());
}

// The character under the point, as Qt's own text views answer: not the
// nearest place between two characters.
int AccessibleTextView::offsetAtPoint(const QPoint &point) const
{
    const QPoint inView = view()->viewport()->mapFromGlobal(point);
    if (!view()->viewport()->rect().contains(inView))
        return -1;
    const QPoint inDocument = inView + QPoint(view()->horizontalScrollBar()->value(), view()->verticalScrollBar()->value());
    const int shown = view()->document()->documentLayout()->hitTest(inDocument, Qt::ExactHit);
    return shown < 0 ? -1 : view()->spokenText().fromShown(shown);
}

} // namespace zavevu
