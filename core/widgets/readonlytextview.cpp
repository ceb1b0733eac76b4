#include "core/widgets/readonlytextview.h"

#include "core/widgets/textscrollbar.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QRegularExpression>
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
    setVerticalScrollBar(new TextScrollBar);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    setLineWrapMode(QTextEdit::WidgetWidth);
    setWordWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
}

void ReadOnlyTextView::setRawText(const QString &text)
{
    setRawTextSource([text] { return text; });
}

void ReadOnlyTextView::setRawTextSource(std::function<QString()> source)
{
    m_source = std::move(source);
    m_pending = true;
    if (isVisible())
        fill();
}

QString ReadOnlyTextView::rawText() const
{
    if (m_source) {
        m_raw = m_source();
        m_source = nullptr;
    }
    return m_raw;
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
    QString shown = rawText();
    shown.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    // One edit, its lines aligned as they are inserted: the text is laid out
    // once (setting the text and then aligning it laid it out twice).
    QTextCursor edit(document());
    edit.beginEditBlock();
    edit.select(QTextCursor::Document);
    edit.removeSelectedText();
    QTextBlockFormat aligned;
    aligned.setAlignment(m_alignment);
    edit.setBlockFormat(aligned);
    edit.setCharFormat(QTextCharFormat());
    edit.insertText(shown);
    edit.endEditBlock();
    m_spoken.reset();
    setTextCursor(QTextCursor(document()));
    verticalScrollBar()->setValue(0);
    // A reader starts on the first line that says something: a sheet opens
    // with a blank line.
    const QTextBlock first = document()->find(QRegularExpression(QStringLiteral("\\S"))).block();
    setReadingPosition(first.isValid() ? first.position() : 0);
}

void ReadOnlyTextView::setReadingPosition(int position)
{
    position = qBound(0, position, qMax(0, document()->characterCount() - 1));
    if (position == m_reading)
        return;
    m_reading = position;
    if (!QAccessible::isActive())
        return;
    QAccessibleTextCursorEvent moved(this, spokenText().fromShown(position));
    QAccessible::updateAccessibility(&moved);
}

const SpokenText &ReadOnlyTextView::spokenText() const
{
    if (!m_spoken)
        m_spoken.emplace(document()->toPlainText());
    return *m_spoken;
}

// Where a navigation key takes the reader's caret, by the lines the view
// shows (a wrapped line is two), its words and characters. A cursor of its
// own: the view's cursor, and with it any selection, stays untouched.
int ReadOnlyTextView::moved(int from, int key, Qt::KeyboardModifiers modifiers) const
{
    QTextCursor at(document());
    at.setPosition(qBound(0, from, qMax(0, document()->characterCount() - 1)));
    const bool ctrl = modifiers & Qt::ControlModifier;
    const int page = qMax(1, viewport()->height() / qMax(1, fontMetrics().lineSpacing()));
    // To a line's start, so that the whole line is read.
    const auto toLine = [&at](QTextCursor::MoveOperation direction, int lines) {
        at.movePosition(direction, QTextCursor::MoveAnchor, lines);
        at.movePosition(QTextCursor::StartOfLine);
    };
    switch (key) {
    case Qt::Key_Left: at.movePosition(ctrl ? QTextCursor::PreviousWord : QTextCursor::PreviousCharacter); break;
    case Qt::Key_Right: at.movePosition(ctrl ? QTextCursor::NextWord : QTextCursor::NextCharacter); break;
    case Qt::Key_Home: at.movePosition(ctrl ? QTextCursor::Start : QTextCursor::StartOfLine); break;
    case Qt::Key_End: at.movePosition(ctrl ? QTextCursor::End : QTextCursor::EndOfLine); break;
    case Qt::Key_Up: toLine(QTextCursor::Up, 1); break;
    case Qt::Key_Down: toLine(QTextCursor::Down, 1); break;
    case Qt::Key_PageUp: toLine(QTextCursor::Up, page); break;
    case Qt::Key_PageDown: toLine(QTextCursor::Down, page); break;
    default: return from;
    }
    return at.position();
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
    setReadingPosition(moved(m_reading, event->key(), event->modifiers()));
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
