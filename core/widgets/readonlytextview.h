#pragma once
#include "core/widgets/spokentext.h"

#include <QTextEdit>

#include <functional>
#include <optional>

namespace zavevu {

// The read-only text view of sheets, history tables and first-round texts.
// Its text cannot be taken out of it: no typing, no copy shortcut, no context
// menu, no drag and no selection (so no X11 primary selection either). The
// navigation keys still scroll. The desktop clipboard is never touched: what
// the user copied in another program stays where it is.
class ReadOnlyTextView : public QTextEdit {
    Q_OBJECT
    Q_PROPERTY(QString rawText READ rawText)
public:
    ReadOnlyTextView(const QString &name, QWidget *parent);

    // The text exactly as the program sets it, with CR LF line ends; shown
    // from its first line, every line aligned as setLineAlignment says
    // (centred unless told otherwise). A hidden view takes it into its
    // document when it is next shown.
    void setRawText(const QString &text);
    // The same, with the text made by `source` only when it is first needed:
    // when the view is shown or its text asked for.
    void setRawTextSource(std::function<QString()> source);
    void setLineAlignment(Qt::Alignment alignment) { m_alignment = alignment; }
    QString rawText() const;

    // Where a screen reader's caret is, in the document: where the last
    // navigation key took it, as in a read-only text edit (Down to the next
    // line's start, Home and End to the start and end of the line, Ctrl+Home
    // and Ctrl+End to those of the text; the first line with words when the
    // text is set). The view has no visible cursor; each key still scrolls
    // as it always has, and the reader follows this place, so that Down
    // reads the next line whether or not the view could scroll.
    int readingPosition() const { return m_reading; }
    void setReadingPosition(int position);

    // The text as a reader is given it, and the way between its offsets
    // and the document's.
    const SpokenText &spokenText() const;

protected:
    void showEvent(QShowEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void inputMethodEvent(QInputMethodEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseDoubleClickEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    bool canInsertFromMimeData(const QMimeData *) const override { return false; }
    QMimeData *createMimeDataFromSelection() const override { return nullptr; }

private:
    void fill();
    int moved(int from, int key, Qt::KeyboardModifiers modifiers) const;

    mutable QString m_raw;
    mutable std::function<QString()> m_source;
    bool m_pending = false;
    int m_reading = 0;
    mutable std::optional<SpokenText> m_spoken;
    Qt::Alignment m_alignment = Qt::AlignHCenter;
};

} // namespace zavevu
