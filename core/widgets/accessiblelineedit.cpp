/*
 * Presents a QLineEdit to a screen reader as one line of editable text. Reads use the field's own
 * text, cursor and selection. Every edit a reader makes goes through replaceText, which rewrites
 * the whole text with setText and then places the cursor. units() rebuilds its TextUnits whenever
 * the field's text differs from the kept copy, so the base class's boundary queries always see
 * what the field shows.
 */
#include "core/widgets/accessibleinterfaces.h"

#include <QLineEdit>

namespace zavevu {

namespace {
// The widget must be a QLineEdit, because this cast is not checked.
QLineEdit *fieldOf(QWidget *w) { return static_cast<QLineEdit *>(w); }
} // namespace

AccessibleLineEdit::AccessibleLineEdit(QWidget *field)
    : AccessibleText(field, QAccessible::EditableText)
{
}

void *AccessibleLineEdit::interface_cast(QAccessible::InterfaceType type)
{
    // Only the editable-text interface is answered here; every other type, the text interface
    // included, goes to AccessibleText.
    if (type == QAccessible::EditableTextInterface)
        return static_cast<QAccessibleEditableTextInterface *>(this);
    return AccessibleText::interface_cast(type);
}

QAccessible::State AccessibleLineEdit::state() const
{
    QAccessible::State s = QAccessibleWidget::state();
    // Editable and readOnly are always opposite, both taken from the field's read-only flag;
    // selectableText stays false because selecting through the reader does nothing.
    s.editable = !fieldOf(widget())->isReadOnly();
    s.readOnly = fieldOf(widget())->isReadOnly();
    s.selectableText = false;
    s.multiLine = false;
    return s;
}

QString AccessibleLineEdit::text(QAccessible::Text t) const
{
    if (t == QAccessible::Value)
        return fieldOf(widget())->text();
    return QAccessibleWidget::text(t);
}

void AccessibleLineEdit::setText(QAccessible::Text t, const QString &text)
{
    // Setting the value replaces the whole text through replaceText, so a read-only field ignores
    // it and the cursor ends after the new text.
    if (t == QAccessible::Value)
        replaceText(0, characterCount(), text);
    else
        QAccessibleWidget::setText(t, text);
}

const TextUnits &AccessibleLineEdit::units() const
{
    const QString shown = fieldOf(widget())->text();
    // The units are rebuilt only when the text differs from the kept copy; the empty list gives no
    // line starts, because the field is one line.
    if (!m_units || m_units->text() != shown)
        m_units.emplace(shown, QList<int>{});
    return *m_units;
}

void AccessibleLineEdit::selection(int selectionIndex, int *startOffset, int *endOffset) const
{
    QLineEdit *field = fieldOf(widget());
    // Only index 0 can name a selection; any other index, or a field with no selected text,
    // reports the empty range 0 to 0.
    if (selectionIndex != 0 || !field->hasSelectedText()) {
        *startOffset = *endOffset = 0;
        return;
    }
    *startOffset = field->selectionStart();
    *endOffset = field->selectionEnd();
}

int AccessibleLineEdit::selectionCount() const { return fieldOf(widget())->hasSelectedText() ? 1 : 0; }

int AccessibleLineEdit::cursorPosition() const { return fieldOf(widget())->cursorPosition(); }

void AccessibleLineEdit::setCursorPosition(int position) { fieldOf(widget())->setCursorPosition(position); }

// Where the character lies, from the text's left edge inside the field's
// margins; the field is wide for what is typed into it and never scrolls it
// far enough to matter to a reader's highlight.
QRect AccessibleLineEdit::characterRect(int offset) const
{
    QLineEdit *field = fieldOf(widget());
    const QString all = field->text();
    // The offset may equal the length, the place after the last character; any offset outside that
    // gives an empty rectangle.
    if (offset < 0 || offset > all.size())
        return {};
    const QRect inside = field->contentsRect().marginsRemoved(field->textMargins());
    const QFontMetrics metrics = field->fontMetrics();
    const int x = inside.left() + metrics.horizontalAdvance(all.left(offset));
    // At the end of the text mid() is empty, so the width is held to at least one pixel: offset 3
    // of "abc" starts at the advance of "abc" and is 1 wide.
    const int width = qMax(1, metrics.horizontalAdvance(all.mid(offset, 1)));
    // The line is centred in the text area: an area 20 high with a font 14 high puts its top 3
    // pixels down.
    const QRect r(x, inside.top() + (inside.height() - metrics.height()) / 2, width, metrics.height());
    return QRect(field->mapToGlobal(r.topLeft()), r.size());
}

int AccessibleLineEdit::offsetAtPoint(const QPoint &point) const
{
    QLineEdit *field = fieldOf(widget());
    const QPoint inField = field->mapFromGlobal(point);
    // A point outside the field answers -1.
    if (!field->rect().contains(inField))
        return -1;
    return field->cursorPositionAt(inField);
}

void AccessibleLineEdit::deleteText(int startOffset, int endOffset) { replaceText(startOffset, endOffset, {}); }

void AccessibleLineEdit::insertText(int offset, const QString &text) { replaceText(offset, offset, text); }

// As if typed: the text changes (and the search runs) and the cursor stands
// after what was put in.
void AccessibleLineEdit::replaceText(int startOffset, int endOffset, const QString &text)
{
    QLineEdit *field = fieldOf(widget());
    // deleteText, insertText and setText(Value) all land here, so on a read-only field all of them
    // do nothing.
    if (field->isReadOnly())
        return;
    QString all = field->text();
    const int start = qBound(0, startOffset, int(all.size()));
    // A negative end means the end of the text, and end is never before start: replacing (1, -1)
    // of "hello" with "i" gives "hi" and the cursor at 2.
    const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
    all.replace(start, end - start, text);
    field->setText(all);
    // setText leaves the cursor at the end of the text, so the cursor is placed again afterwards.
    field->setCursorPosition(start + int(text.size()));
}

} // namespace zavevu
