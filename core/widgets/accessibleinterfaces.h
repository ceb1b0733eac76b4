#pragma once
// The accessible interfaces that accessibility::install() registers.
#include "core/widgets/textunits.h"

#include <QAccessibleWidget>

#include <memory>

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

// A ReadOnlyTextView: read-only multi-line text that a reader reads line by
// line. It has no selection to make and no editable text, so nothing of it
// reaches the clipboard through the reader.
class AccessibleTextView : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit AccessibleTextView(QWidget *view);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QAccessibleInterface *parent() const override;
    int childCount() const override { return 0; }
    QAccessibleInterface *child(int) const override { return nullptr; }
    int indexOfChild(const QAccessibleInterface *) const override { return -1; }

    // Selection: there is none, and none can be made.
    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    // The "cursor" is where the shown part of the text begins; moving it scrolls.
    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    QString text(QAccessible::Text t) const override;
    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int startIndex, int endIndex) override;
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

private:
    const TextUnits &units() const;
    QString shownText() const { return units().text(); }
    bool isOffset(int offset) const;
    int resolved(int offset) const;

    // What was last read, and the state of the view it was read from.
    mutable std::unique_ptr<TextUnits> m_units;
    mutable int m_unitsRevision = -1;
    mutable qreal m_unitsWidth = -1;
    mutable int m_unitsLength = -1;
};

// A one-line field that takes what is typed (the search's): Qt's own line
// edit interface, less its generic reading by units, which can spin forever
// (see TextUnits). A reader may read, type and replace; selecting through the
// reader does nothing, and nothing leaves the field.
class AccessibleLineEdit : public QAccessibleWidget,
                           public QAccessibleTextInterface,
                           public QAccessibleEditableTextInterface {
public:
    explicit AccessibleLineEdit(QWidget *field);

    void *interface_cast(QAccessible::InterfaceType type) override;
    QAccessible::State state() const override;
    QString text(QAccessible::Text t) const override;
    void setText(QAccessible::Text t, const QString &text) override;

    void selection(int selectionIndex, int *startOffset, int *endOffset) const override;
    int selectionCount() const override;
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}

    int cursorPosition() const override;
    void setCursorPosition(int position) override;

    QString text(int startOffset, int endOffset) const override;
    int characterCount() const override;
    QString textBeforeOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                             int *endOffset) const override;
    QString textAtOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                         int *endOffset) const override;
    QString textAfterOffset(int offset, QAccessible::TextBoundaryType type, int *startOffset,
                            int *endOffset) const override;

    QRect characterRect(int offset) const override;
    int offsetAtPoint(const QPoint &point) const override;
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *startOffset, int *endOffset) const override;

    void deleteText(int startOffset, int endOffset) override;
    void insertText(int offset, const QString &text) override;
    void replaceText(int startOffset, int endOffset, const QString &text) override;

private:
    TextUnits units() const;
    int resolved(int offset) const;
};

} // namespace zavevu
