#pragma once
#include <QList>
#include <QString>

namespace zavevu {

// What a screen reader is given of a text view's text: the text less every
// character of its lines that say nothing (a rule of "~" or "=" under a
// title, the "." that separates a history table's parts, a line of blanks),
// so that each such line is an empty line, which a reader says as "blank"
// (the characters would be read as "7 tilde characters", "dot" or not at
// all). The view keeps showing them; offsets go both ways between the two.
class SpokenText {
public:
    explicit SpokenText(const QString &shown);

    const QString &text() const { return m_text; }
    // The offset in the spoken text of a place of the shown one; a place on
    // a silent line is that line's end (its line break).
    int fromShown(int shownOffset) const;
    // The shown offset of a place of the spoken text: at a silent line, the
    // start of the line as the view shows it.
    int toShown(int spokenOffset) const;

private:
    struct Cut {
        int at, length; // in the shown text
    };
    QString m_text;
    QList<Cut> m_cuts;
};

} // namespace zavevu
