#pragma once
#include <QAccessible>
#include <QList>
#include <QString>

#include <array>
#include <optional>

namespace zavevu {

// A text cut into the units a screen reader asks for (characters, words,
// sentences, lines, paragraphs, the whole), each unit running from where it
// begins to where the next begins, so that the units of one kind make up the
// text. Lines are those the view shows, as the view's own layout breaks them;
// a sentence is a line too: the program's texts are lists of lines, and a
// sentence finder would end one after every abbreviation ("U.R.S.S. 4 -
// Bélgica 1" read as two).
//
// Qt's generic answer (QAccessibleTextInterface::textAtOffset) walks a
// boundary finder until it reaches a boundary it likes and, at the start of a
// text that opens with a line break, never does; these answers are found by
// a search in offsets worked out once per kind.
class TextUnits {
public:
    // lineStarts: the offsets where the shown lines begin, in order; empty
    // for a text shown on one line.
    TextUnits(QString text, QList<int> lineStarts);

    const QString &text() const { return m_text; }

    // The unit holding `offset` (at the end of the text, the last unit, or an
    // empty one for characters), the one before it and the one after it.
    // An offset outside the text, or no unit there, gives an empty string
    // and -1 for both ends. -1 as the offset means the end of the text.
    QString at(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const;
    QString before(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const;
    QString after(int offset, QAccessible::TextBoundaryType type, int *start, int *end) const;

private:
    struct Span {
        int start, end;
    };
    const QList<int> &startsOf(QAccessible::TextBoundaryType type) const;
    std::optional<Span> spanAt(int offset, QAccessible::TextBoundaryType type) const;
    QString answer(std::optional<Span> span, int *start, int *end) const;

    QString m_text;
    QList<int> m_lineStarts;
    mutable std::array<std::optional<QList<int>>, 4> m_starts; // char, word, paragraph, whole
};

} // namespace zavevu
