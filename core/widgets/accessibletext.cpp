/*
 * Answers a reader's text queries for both subclasses from the TextUnits that units() returns, so
 * the text, its length and its boundaries all come from the same kept copy. The boundary queries
 * turn the offset -2 into the caret's position before asking the units.
 */
#include "core/widgets/accessibleinterfaces.h"

namespace zavevu {

AccessibleText::AccessibleText(QWidget *widget, QAccessible::Role role)
    : QAccessibleWidget(widget, role)
{
}

void *AccessibleText::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface)
        return static_cast<QAccessibleTextInterface *>(this);
    return QAccessibleWidget::interface_cast(type);
}

QString AccessibleText::text(int startOffset, int endOffset) const
{
    // Offsets are clamped to the text: text(2, 99) on "abcdef" gives "cdef", and an end of -1
    // reads to the end.
    const QString &all = units().text();
    const int start = qBound(0, startOffset, int(all.size()));
    const int end = endOffset < 0 ? int(all.size()) : qBound(start, endOffset, int(all.size()));
    return all.mid(start, end - start);
}

int AccessibleText::characterCount() const { return int(units().text().size()); }

QString AccessibleText::textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                         int *endOffset) const
{
    // -2 becomes the subclass's cursorPosition(); any other offset passes on unchanged, even out
    // of range, for TextUnits to handle.
    return units().before(resolved(offset), type, startOffset, endOffset);
}

QString AccessibleText::textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                     int *endOffset) const
{
    return units().at(resolved(offset), type, startOffset, endOffset);
}

QString AccessibleText::textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                                        int *endOffset) const
{
    return units().after(resolved(offset), type, startOffset, endOffset);
}

// Each text shows in one font and colour throughout.
QString AccessibleText::attributes(int, int *startOffset, int *endOffset) const
{
    *startOffset = 0;
    *endOffset = characterCount();
    // A single run from 0 to characterCount() with no attributes.
    return {};
}

} // namespace zavevu
