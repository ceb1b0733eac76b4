#include "core/widgets/readonlytextview.h"

#include <QKeyEvent>
#include <QScrollBar>
#include <QTextBlock>
#include <QTextCursor>

namespace zavevu {

ReadOnlyTextView::ReadOnlyTextView(const QString &name, QWidget *parent)
    : QTextEdit(parent)
{
    setObjectName(name);
    setReadOnly(true);
    setTextInteractionFlags(Qt::NoTextInteraction);
    setFocusPolicy(Qt::StrongFocus);
    setContextMenuPolicy(Qt::NoContextMenu);
    setAcceptDrops(false);
    setAcceptRichText(false);
    setUndoRedoEnabled(false);
    setTabChangesFocus(true);
    setAttribute(Qt::WA_InputMethodEnabled, false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void ReadOnlyTextView::setRawText(const QString &text)
{
    m_raw = text;
    m_pending = true;
    if (isVisible())
        fill();
}

// A view lays its text out when it is first shown: the first-round window
// holds fourteen views and shows one, and laying out the thirteen hidden
// texts was most of its first opening.
void ReadOnlyTextView::showEvent(QShowEvent *event)
{
    if (m_pending)
        fill();
    QTextEdit::showEvent(event);
}

void ReadOnlyTextView::fill()
{
    m_pending = false;
    QString shown = m_raw;
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    setPlainText(shown);
    QTextCursor all(document());
    all.select(QTextCursor::Document);
    QTextBlockFormat aligned;
    aligned.setAlignment(m_alignment);
    all.mergeBlockFormat(aligned);
    verticalScrollBar()->setValue(0);
}

void ReadOnlyTextView::keyPressEvent(QKeyEvent *event)
{
    QScrollBar *bar = verticalScrollBar();
    switch (event->key()) {
    case Qt::Key_Up: bar->triggerAction(QAbstractSlider::SliderSingleStepSub); break;
    case Qt::Key_Down: bar->triggerAction(QAbstractSlider::SliderSingleStepAdd); break;
    case Qt::Key_PageUp: bar->triggerAction(QAbstractSlider::SliderPageStepSub); break;
    case Qt::Key_PageDown: bar->triggerAction(QAbstractSlider::SliderPageStepAdd); break;
    case Qt::Key_Home: bar->triggerAction(QAbstractSlider::SliderToMinimum); break;
    case Qt::Key_End: bar->triggerAction(QAbstractSlider::SliderToMaximum); break;
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        QTextEdit::keyPressEvent(event); // moves the focus on
        return;
    default:
        break; // every other key, shortcuts included, changes nothing
    }
    event->accept();
}

void ReadOnlyTextView::inputMethodEvent(QInputMethodEvent *event) { event->accept(); }

// The mouse may scroll (wheel, scroll bar) but selects nothing.
void ReadOnlyTextView::mousePressEvent(QMouseEvent *event) { event->accept(); }
void ReadOnlyTextView::mouseDoubleClickEvent(QMouseEvent *event) { event->accept(); }
void ReadOnlyTextView::mouseMoveEvent(QMouseEvent *event) { event->accept(); }
void ReadOnlyTextView::mouseReleaseEvent(QMouseEvent *event) { event->accept(); }
void ReadOnlyTextView::dragEnterEvent(QDragEnterEvent *event) { event->ignore(); }
void ReadOnlyTextView::dropEvent(QDropEvent *event) { event->ignore(); }

} // namespace zavevu
