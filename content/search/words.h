#pragma once
#include <QString>
#include <QStringView>

#include <vector>

// The words of a text as the search compares them: folded to lower case
// without accents or diacritics ("Müller" is "muller", "ESPAÑA" "espana"),
// the dots of an abbreviation left out ("EE.UU." is "eeuu", besides "ee" and
// "uu"), everything that is no letter or digit a separator.
namespace zavevu::search {

struct Word {
    int start = 0; // in the text, first character
    int end = 0;   // in the text, one past the last character
    QString key;   // the folded word
};

// Every word of the text in reading order. A run of letters joined by dots
// ("U.R.S.S.", "C.Alberto") gives its parts and then the whole run.
std::vector<Word> wordsOf(QStringView text);

// The words a person typed: like wordsOf, but a dotted run is one word only
// ("ee.uu" asks for "eeuu"), and each word once.
std::vector<QString> queryWords(QStringView query);

// A word made only of digits matches a word of the content only whole
// ("1966" is not "19660"); any other word matches the start of one.
bool isNumber(const QString &key);
bool matches(const QString &queryWord, const QString &contentKey);

// Where in the text the first `length` folded characters of the word end:
// what a match of that many characters covers.
int endOfFoldedPrefix(QStringView text, const Word &word, int length);

} // namespace zavevu::search
