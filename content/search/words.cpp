#include "content/search/words.h"

#include <QVarLengthArray>

#include <algorithm>
#include <array>

namespace zavevu::search {

namespace {

bool isMark(QChar c)
{
    if (c.unicode() < 0x300) // before the first combining mark
        return false;
    const QChar::Category k = c.category();
    return k == QChar::Mark_NonSpacing || k == QChar::Mark_SpacingCombining || k == QChar::Mark_Enclosing;
}

// Letters that are no letter plus an accent, and so keep their own shape
// under Unicode's decomposition.
QStringView ownFolding(char16_t lower)
{
    switch (lower) {
    case u'ß': return u"ss";
    case u'æ': return u"ae";
    case u'œ': return u"oe";
    case u'ø': return u"o";
    case u'đ': return u"d";
    case u'ð': return u"d";
    case u'ł': return u"l";
    case u'þ': return u"th";
    case u'ı': return u"i";
    default: return {};
    }
}

// The folded form of any character: its compatibility decomposition ("º"
// is "o", "²" is "2") without marks, in lower case, letters and digits only.
QString foldSlowly(QChar c)
{
    const QStringView own = ownFolding(c.toLower().unicode());
    if (!own.isEmpty())
        return own.toString();
    QString out;
    for (QChar d : QString(c).normalized(QString::NormalizationForm_KD)) {
        if (isMark(d))
            continue;
        for (QChar f : QString(d).toCaseFolded())
            if (f.isLetterOrNumber())
                out += f;
    }
    return out;
}

// The Latin letters of the content fold to one character each: a table
// made on first use spares the decomposition for all of them.
constexpr char16_t kSeveral = 0xFFFF;
constexpr int kTabled = 0x250;

const std::array<char16_t, kTabled> &foldTable()
{
    static const std::array<char16_t, kTabled> table = [] {
        std::array<char16_t, kTabled> t{};
        for (int u = 0; u < kTabled; ++u) {
            const QString f = foldSlowly(QChar(char16_t(u)));
            t[size_t(u)] = f.size() == 1 ? f.at(0).unicode() : f.isEmpty() ? 0 : kSeveral;
        }
        return t;
    }();
    return table;
}

// A word's folded characters as they are gathered: most words are short.
using Folded = QVarLengthArray<char16_t, 32>;

void appendFolded(QChar c, Folded &out)
{
    const char16_t u = c.unicode();
    if (u < 0x80) {
        out.append(u >= 'A' && u <= 'Z' ? char16_t(u + 32) : u);
        return;
    }
    const char16_t tabled = u < kTabled ? foldTable()[u] : kSeveral;
    if (tabled == kSeveral) {
        for (QChar f : foldSlowly(c))
            out.append(f.unicode());
    } else if (tabled) {
        out.append(tabled);
    }
}

struct Scanned : Word {
    bool lastIsLetter = false;
};

// One word from `at`, which is a letter or digit; combining marks after a
// letter belong to it.
Scanned scanWord(QStringView text, int at)
{
    Scanned w;
    w.start = at;
    Folded folded;
    int i = at;
    for (; i < text.size() && (text[i].isLetterOrNumber() || isMark(text[i])); ++i) {
        if (!isMark(text[i])) {
            appendFolded(text[i], folded);
            w.lastIsLetter = text[i].isLetter();
        }
    }
    w.end = i;
    w.key = QString(reinterpret_cast<const QChar *>(folded.constData()), folded.size());
    return w;
}

// Whether the word goes on the dotted run that `previous` ends: a single
// dot between two letters ("EE.UU", "C.Alberto"), never between digits.
bool continuesRun(QStringView text, const Scanned &previous, const Scanned &word)
{
    return word.start == previous.end + 1 && text[previous.end] == QLatin1Char('.') && previous.lastIsLetter
           && text[word.start].isLetter();
}

// Every word, dotted runs given whole after their parts (when `withParts`)
// or instead of them.
std::vector<Scanned> scan(QStringView text, bool withParts)
{
    std::vector<Scanned> out;
    size_t runStart = 0; // the first part of the current run, in `out`
    const auto closeRun = [&] {
        const size_t parts = out.size() - runStart;
        if (parts < 2)
            return;
        Scanned whole = out[runStart];
        for (size_t k = runStart + 1; k < out.size(); ++k)
            whole.key += out[k].key;
        whole.end = out.back().end;
        if (!withParts)
            out.resize(runStart);
        out.push_back(std::move(whole));
    };
    for (int i = 0; i < text.size();) {
        if (!text[i].isLetterOrNumber()) {
            ++i;
            continue;
        }
        Scanned w = scanWord(text, i);
        i = w.end;
        if (out.size() == runStart || !continuesRun(text, out.back(), w)) {
            closeRun();
            runStart = out.size();
        }
        out.push_back(std::move(w));
    }
    closeRun();
    out.erase(std::remove_if(out.begin(), out.end(), [](const Scanned &w) { return w.key.isEmpty(); }), out.end());
    return out;
}

} // namespace

std::vector<Word> wordsOf(QStringView text)
{
    const std::vector<Scanned> scanned = scan(text, true);
    return std::vector<Word>(scanned.begin(), scanned.end());
}

std::vector<QString> queryWords(QStringView query)
{
    std::vector<QString> out;
    for (const Scanned &w : scan(query, false))
        if (std::find(out.begin(), out.end(), w.key) == out.end())
            out.push_back(w.key);
    return out;
}

bool isNumber(const QString &key)
{
    if (key.isEmpty())
        return false;
    for (QChar c : key)
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            return false;
    return true;
}

bool matches(const QString &queryWord, const QString &contentKey)
{
    return isNumber(queryWord) ? contentKey == queryWord : contentKey.startsWith(queryWord);
}

int endOfFoldedPrefix(QStringView text, const Word &word, int length)
{
    int folded = 0;
    int i = word.start;
    while (i < word.end && folded < length) {
        if (text[i].isLetterOrNumber()) {
            Folded f;
            appendFolded(text[i], f);
            folded += int(f.size());
        }
        ++i;
    }
    while (i < word.end && isMark(text[i]))
        ++i;
    return i;
}

} // namespace zavevu::search
