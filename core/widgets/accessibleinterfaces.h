#pragma once
// The accessible interfaces that accessibility::install() registers.
#include "core/widgets/textunits.h"

#include <QAccessibleWidget>

#include <memory>
#include <optional>

namespace zavevu {

// A ClickLabel or PictureBox: a push button (or a link) when a click does
// something, else a label or a picture.
class AccessibleControl : public QAccessibleWidget {
public:
    explicit AccessibleControl(QWidget *control);

    QAccessible::Role role() const override;
    QString text(QAccessible::Text t) const override;
    QAccessibleInterface *parent() const override;
    QStringList actionNames() const override;
    void doAction(const QString &action) override;
};

// The interface a reader sees as the widget's parent: the nearest ancestor
// not kept out of its way.
QAccessibleInterface *accessibleParentOf(const QWidget *w);

// A window of the program, or a named box of controls: its children are its
// controls less those presented as Hidden.
class AccessibleContainer : public QAccessibleWidget {
public:
    explicit AccessibleContainer(QWidget *widget);

    QString text(QAccessible::Text t) const override;
    int childCount() const override;
    QAccessibleInterface *child(int index) const override;
    int indexOfChild(const QAccessibleInterface *child) const override;

private:
    QList<QWidget *> shownChildren() const;
};

// What the program's two kinds of text (the read-only views and the search
// field) answer a reader alike: the text a reader is given, cut into units
// found by a search rather than by Qt's generic walk, which can spin forever
// (see TextUnits); the caret's offset (-2) asked for by its place; one font
// and colour throughout; no selection made through the reader.
class AccessibleText : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    AccessibleText(QWidget *widget, QAccessible::Role role);

    void *interface_cast(QAccessible::InterfaceType type) override;
    using QAccessibleWidget::text;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

protected:
    // The text as a reader is given it, in its units; kept by the subclass
    // until the text or its lines change.
    virtual const TextUnits &units() const = 0;
    bool isOffset(int offset) const { return offset >= 0 && offset <= characterCount(); }

private:
    int resolved(int offset) const { return offset == -2 ? cursorPosition() : offset; }
};

class ReadOnlyTextView;

// A ReadOnlyTextView: read-only multi-line text that a reader reads line by
// line, with the offsets of its spoken text (SpokenText). It has no
// selection to make and no editable text, so nothing of it reaches the
// clipboard through the reader.
class AccessibleTextView : public AccessibleText {
public:
    explicit AccessibleTextView(ReadOnlyTextView *view);

    QAccessible::State state() const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }
    using AccessibleText::text;
    QString text(QAccessible::Text t) const override;

    // Selection: there is none, and none can be made.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }

    // The view's reading position (ReadOnlyTextView::readingPosition).
    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;

protected:
    const TextUnits &units() const override;

private:
    ReadOnlyTextView *view() const;

    // What was last read, and the state of the view it was read from.
    mutable std::unique_ptr<TextUnits> m_units;
    mutable int m_unitsRevision = -1;
    mutable qreal m_unitsWidth = -1;
    mutable int m_unitsLength = -1;
};

// A one-line field that takes what is typed (the search's): Qt's own line
// edit interface, read by the units above. A reader may read, type and
// replace; selecting through the reader does nothing, and nothing leaves
// the field.
class AccessibleLineEdit : public AccessibleText, public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QWidget *field);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    using AccessibleText::text;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;

    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

protected:
    const TextUnits &units() const override;

private:
    // The field is one line, as it shows; worked out again when it changes.
    mutable std::optional<TextUnits> m_units;
};

} // namespace zavevu
