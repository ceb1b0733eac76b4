#include "ui/search/searchfield.h"

#include <QAbstractItemView>
#include <QKeyEvent>
#include <QPainter>

namespace zavevu::search {

namespace {

constexpr int kBorder = 1;

bool movesThroughResults(int key)
{
    return key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown;
}

// Text to insert: printable, and not a Ctrl or Alt shortcut (AltGr, which
// some desktops send as Ctrl+Alt, still types).
bool typesText(const QKeyEvent *event)
{
    const QString text = event->text();
    if (text.isEmpty() || !text.at(0).isPrint())
        return false;
    const Qt::KeyboardModifiers m = event->modifiers();
    const bool ctrl = m & Qt::ControlModifier, alt = m & Qt::AltModifier;
    return ctrl == alt && !(m & Qt::MetaModifier);
}

} // namespace

SearchField::SearchField(QWidget *parent, QAbstractItemView *results, std::function<void()> open)
    : QLineEdit(parent)
    , m_results(results)
    , m_open(std::move(open))
{
    setObjectName(QStringLiteral("txtBuscar"));
    setAccessibleName(QStringLiteral("Buscar"));
    setContextMenuPolicy(Qt::NoContextMenu);
    setDragEnabled(false);
    setFrame(false);
    setTextMargins(kBorder + 1, kBorder, kBorder + 1, kBorder);
}

void SearchField::paintEvent(QPaintEvent *event)
{
    QLineEdit::paintEvent(event);
    QPainter p(this);
    p.setPen(palette().color(QPalette::Mid));
    p.drawRect(rect().adjusted(0, 0, -1, -1));
}

void SearchField::keyPressEvent(QKeyEvent *event)
{
    if (event->key() == Qt::Key_Escape) {
        event->ignore(); // the window's: clear, then close
    } else if (movesThroughResults(event->key())) {
        // Into the list, on the result Enter would open (the first, after
        // typing), which a reader then reads; the next keys move from
        // there, and typing comes back here.
        event->accept();
        if (m_results->model() && m_results->model()->rowCount() > 0)
            m_results->setFocus(Qt::OtherFocusReason);
    } else if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        event->accept();
        m_open();
    } else if (edit(event)) {
        event->accept();
    } else if (typesText(event)) {
        event->accept();
        insert(event->text());
    } else {
        event->ignore();
    }
}

// The editing keys of a line edit; copy and cut do nothing.
bool SearchField::edit(QKeyEvent *event)
{
    using K = QKeySequence;
    const auto toSelectionEdge = [this](bool end) {
        if (!hasSelectedText())
            return false;
        setCursorPosition(end ? selectionEnd() : selectionStart());
        return true;
    };
    const std::pair<K::StandardKey, std::function<void()>> actions[] = {
        {K::Copy, [] {}},
        {K::Cut, [] {}},
        {K::Paste, [this] { paste(); }},
        {K::SelectAll, [this] { selectAll(); }},
        {K::Undo, [this] { undo(); }},
        {K::Redo, [this] { redo(); }},
        {K::Delete, [this] { del(); }},
        {K::DeleteEndOfWord, [this] { if (!hasSelectedText()) cursorWordForward(true); del(); }},
        {K::DeleteStartOfWord, [this] { if (!hasSelectedText()) cursorWordBackward(true); del(); }},
        {K::DeleteEndOfLine, [this] { end(true); del(); }},
        {K::DeleteCompleteLine, [this] { clear(); }},
        {K::MoveToNextChar, [=, this] { if (!toSelectionEdge(true)) cursorForward(false); }},
        {K::MoveToPreviousChar, [=, this] { if (!toSelectionEdge(false)) cursorBackward(false); }},
        {K::SelectNextChar, [this] { cursorForward(true); }},
        {K::SelectPreviousChar, [this] { cursorBackward(true); }},
        {K::MoveToNextWord, [this] { cursorWordForward(false); }},
        {K::MoveToPreviousWord, [this] { cursorWordBackward(false); }},
        {K::SelectNextWord, [this] { cursorWordForward(true); }},
        {K::SelectPreviousWord, [this] { cursorWordBackward(true); }},
        {K::MoveToStartOfLine, [this] { home(false); }},
        {K::MoveToStartOfBlock, [this] { home(false); }},
        {K::MoveToStartOfDocument, [this] { home(false); }},
        {K::MoveToEndOfLine, [this] { end(false); }},
        {K::MoveToEndOfBlock, [this] { end(false); }},
        {K::MoveToEndOfDocument, [this] { end(false); }},
        {K::SelectStartOfLine, [this] { home(true); }},
        {K::SelectStartOfBlock, [this] { home(true); }},
        {K::SelectStartOfDocument, [this] { home(true); }},
        {K::SelectEndOfLine, [this] { end(true); }},
        {K::SelectEndOfBlock, [this] { end(true); }},
        {K::SelectEndOfDocument, [this] { end(true); }},
    };
    for (const auto &[key, action] : actions) {
        if (event->matches(key)) {
            action();
            return true;
        }
    }
    if (event->key() == Qt::Key_Backspace && !(event->modifiers() & ~Qt::ShiftModifier)) {
        backspace();
        return true;
    }
    return false;
}

// QLineEdit hands what the mouse selected to X11 when the button is let go.
void SearchField::mouseReleaseEvent(QMouseEvent *event)
{
    if (event->button() == Qt::LeftButton)
        event->accept();
    else
        QLineEdit::mouseReleaseEvent(event);
}

} // namespace zavevu::search
