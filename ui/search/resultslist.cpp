#include "ui/search/resultslist.h"

#include "core/widgets/textscrollbar.h"

#include <QCoreApplication>
#include <QKeyEvent>

namespace zavevu::search {

ResultsList::ResultsList(QWidget *parent, std::function<QWidget *()> field)
    : QListView(parent)
    , m_field(std::move(field))
{
    setObjectName(QStringLiteral("lstResultados"));
    setAccessibleName(QStringLiteral("Resultados"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setDragDropMode(QAbstractItemView::NoDragDrop);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setUniformItemSizes(true);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Black like the text views, and with their scroll bar.
    setVerticalScrollBar(new TextScrollBar);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setTabKeyNavigation(false);
}

void ResultsList::keyPressEvent(QKeyEvent *event)
{
    const QString text = event->text();
    const bool typing = !text.isEmpty() && text.at(0).isPrint()
                        && !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier));
    if (event->matches(QKeySequence::Copy) || event->matches(QKeySequence::Cut)) {
        event->accept(); // a list view would copy the current result's text
    } else if (event->key() == Qt::Key_Escape) {
        event->ignore();
    } else if (typing || event->key() == Qt::Key_Backspace) {
        QWidget *field = m_field();
        field->setFocus(Qt::OtherFocusReason);
        QCoreApplication::sendEvent(field, event);
    } else {
        QListView::keyPressEvent(event);
    }
}

// QListView tells a reader that the current row has the focus whether or
// not the list has it; the item view's own handling does the rest.
void ResultsList::currentChanged(const QModelIndex &current, const QModelIndex &previous)
{
    if (hasFocus())
        QListView::currentChanged(current, previous);
    else
        QAbstractItemView::currentChanged(current, previous);
}

// Qt 6.4 tells a reader only that the list took the focus ("list with 1
// item"), and after this handler: the result, once that has been said.
void ResultsList::focusInEvent(QFocusEvent *event)
{
    QListView::focusInEvent(event);
    QMetaObject::invokeMethod(this, [this] {
        if (hasFocus() && currentIndex().isValid())
            QListView::currentChanged(currentIndex(), QModelIndex());
    }, Qt::QueuedConnection);
}

} // namespace zavevu::search
