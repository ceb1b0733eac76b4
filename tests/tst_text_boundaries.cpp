// A screen reader reads a text view, and the search field, by characters,
// words, sentences, lines and paragraphs, asking for the unit at, before and
// after an offset. Every such question must be answered at once, at every
// offset (a line break, the end, past the end), and the answers must make
// sense: the unit holds the offset, the units of one kind make up the text,
// a line is a line the view shows. Qt's generic answers spin forever at the
// start of a text that opens with a line break; a call that does not come
// back within kBound ends this program with a message instead of hanging.
// Also run under the sanitizers (CMakePresets.json, preset asan).
#include "support.h"

#include "core/editions.h"
#include "core/widgets/readonlytextview.h"
#include "ui/search/searchwindow.h"
#include "ui/sheets/matchsheetwindow.h"
#include "ui/tournaments/historywindow.h"
#include "ui/tournaments/tournaments.h"

#include <QAccessible>
#include <QLineEdit>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextLayout>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>

using namespace testing;
using namespace zavevu;

namespace {

constexpr auto kBound = std::chrono::seconds(10);

// Watches the calls made through it from another thread; one that has not
// returned within kBound aborts the program, naming the call.
class CallWatch {
public:
    CallWatch()
        : m_thread([this] { watch(); })
    {
    }
    ~CallWatch()
    {
        {
            std::lock_guard lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        m_thread.join();
    }

    template<class F>
    auto operator()(const QByteArray &what, F call)
    {
        {
            std::lock_guard lock(m_mutex);
            m_what = what;
            m_since = std::chrono::steady_clock::now();
            m_busy = true;
        }
        auto answer = call();
        std::lock_guard lock(m_mutex);
        m_busy = false;
        return answer;
    }

private:
    void watch()
    {
        std::unique_lock lock(m_mutex);
        while (!m_stop) {
            m_wake.wait_for(lock, std::chrono::milliseconds(200));
            if (m_busy && std::chrono::steady_clock::now() - m_since > kBound) {
                std::fprintf(stderr, "FAIL! %s did not answer within %lld s\n", m_what.constData(),
                             static_cast<long long>(kBound.count()));
                std::fflush(stderr);
                std::abort();
            }
        }
    }

    std::mutex m_mutex;
    std::condition_variable m_wake;
    QByteArray m_what;
    std::chrono::steady_clock::time_point m_since;
    bool m_busy = false;
    bool m_stop = false;
    std::thread m_thread;
};

struct Unit {
    QString text;
    int start = -2, end = -2;
};

enum class Ask { At, Before, After };

const QList<QPair<QAccessible::TextBoundaryType, const char *>> kTypes = {
    {QAccessible::CharBoundary, "char"},         {QAccessible::WordBoundary, "word"},
    {QAccessible::SentenceBoundary, "sentence"}, {QAccessible::LineBoundary, "line"},
    {QAccessible::ParagraphBoundary, "paragraph"}, {QAccessible::NoBoundary, "whole"},
};

Unit ask(CallWatch &watch, QAccessibleTextInterface *text, Ask how, int offset, QAccessible::TextBoundaryType type,
         const char *typeName)
{
    static const char *const names[] = {"textAtOffset", "textBeforeOffset", "textAfterOffset"};
    const QByteArray what = QByteArray(names[int(how)]) + '(' + QByteArray::number(offset) + ", " + typeName + ')';
    return watch(what, [&] {
        Unit u;
        switch (how) {
        case Ask::At: u.text = text->textAtOffset(offset, type, &u.start, &u.end); break;
        case Ask::Before: u.text = text->textBeforeOffset(offset, type, &u.start, &u.end); break;
        case Ask::After: u.text = text->textAfterOffset(offset, type, &u.start, &u.end); break;
        }
        return u;
    });
}

QString show(const Unit &u) { return QStringLiteral("%1..%2 \"%3\"").arg(u.start).arg(u.end).arg(u.text); }

// What is wrong with the answers of `text` at every offset and for every
// kind of unit; empty when all is well.
QString boundaryProblem(QAccessibleTextInterface *text)
{
    CallWatch watch;
    const QString all = text->text(0, text->characterCount());
    const int size = int(all.size());
    for (const auto &[type, typeName] : kTypes) {
        for (int offset = -1; offset <= size + 2; ++offset) {
            const QString where = QStringLiteral("%1 at %2: ").arg(QLatin1String(typeName)).arg(offset);
            const Unit at = ask(watch, text, Ask::At, offset, type, typeName);
            const Unit before = ask(watch, text, Ask::Before, offset, type, typeName);
            const Unit after = ask(watch, text, Ask::After, offset, type, typeName);
            if (offset > size) {
                for (const Unit &u : {at, before, after}) {
                    if (!u.text.isEmpty() || u.start != -1 || u.end != -1)
                        return where + QStringLiteral("past the end gives ") + show(u);
                }
                continue;
            }
            const int o = offset < 0 ? size : offset;
            if (at.start < 0 || at.start > o || at.end < o || at.end > size)
                return where + QStringLiteral("the unit does not hold the offset: ") + show(at);
            if (at.text != all.mid(at.start, at.end - at.start))
                return where + QStringLiteral("the unit is not the text between its ends: ") + show(at);
            if (at.text.isEmpty() && o < size)
                return where + QStringLiteral("an empty unit inside the text");
            if (at.start > 0 ? (before.end != at.start || before.start >= before.end)
                             : (before.start != -1 || !before.text.isEmpty()))
                return where + QStringLiteral("the unit before ") + show(at) + QStringLiteral(" is ") + show(before);
            if (before.start >= 0 && before.text != all.mid(before.start, before.end - before.start))
                return where + QStringLiteral("the unit before is not the text between its ends");
            if (at.end < size && at.end > at.start ? (after.start != at.end || after.end <= after.start)
                                                   : after.start != -1)
                return where + QStringLiteral("the unit after ") + show(at) + QStringLiteral(" is ") + show(after);
            if (after.start >= 0 && after.text != all.mid(after.start, after.end - after.start))
                return where + QStringLiteral("the unit after is not the text between its ends");
        }
        // Read unit by unit from the start, the units make up the text.
        QString read;
        for (int at = 0, start = 0, end = 0; at < size; at = end) {
            read += text->textAtOffset(at, type, &start, &end);
            if (start != at || end <= at)
                return QStringLiteral("%1: read from %2, the unit runs %3..%4").arg(QLatin1String(typeName)).arg(at).arg(start).arg(end);
        }
        if (read != all)
            return QStringLiteral("%1: the units make \"%2\"").arg(QLatin1String(typeName), read);
    }
    return {};
}

// The lines a reader reads from the start.
QStringList readUnits(QAccessibleTextInterface *text, QAccessible::TextBoundaryType type)
{
    QStringList units;
    for (int at = 0, start = 0, end = 0; at < text->characterCount(); at = end) {
        units << text->textAtOffset(at, type, &start, &end);
        if (end <= at)
            break;
    }
    return units;
}

// The lines the view shows, from its own layout, of the text as read (the
// layout's offsets taken to the text a reader is given).
QStringList shownLines(ReadOnlyTextView *view, const QString &all)
{
    QStringList lines;
    QTextDocument *document = view->document();
    QList<int> starts;
    for (QTextBlock block = document->begin(); block.isValid(); block = block.next()) {
        QTextLayout *layout = block.layout();
        for (int i = 0; i < layout->lineCount(); ++i)
            starts << view->spokenText().fromShown(block.position() + layout->lineAt(i).textStart());
    }
    for (int i = 0; i < starts.size(); ++i) {
        const int end = i + 1 < starts.size() ? starts.at(i + 1) : int(all.size());
        if (end > starts.at(i) || i + 1 == starts.size())
            lines << all.mid(starts.at(i), end - starts.at(i));
    }
    if (lines.value(lines.size() - 1).isEmpty())
        lines.removeLast();
    return lines;
}

QAccessibleTextInterface *textOf(QWidget *w)
{
    QAccessibleInterface *i = w ? QAccessible::queryAccessibleInterface(w) : nullptr;
    return i ? i->textInterface() : nullptr;
}

// What is wrong with where a reader's offsets lie in a view whose lines
// do not wrap: each line a reader is given, empty or not, is the line of
// the view in its place (its rectangle on that line, a point on that line
// its offset, Down from the line before comes to it), and a point in the
// right half of a character is that character, as in Qt's text views.
// Empty if all is well.
QString placesProblem(ReadOnlyTextView *view, QAccessibleTextInterface *text)
{
    view->setFocus();
    QTest::keyClick(view, Qt::Key_Home, Qt::ControlModifier);
    QTextBlock block = view->document()->begin();
    for (int line = 0, at = 0, end = 0; at < text->characterCount() || line == 0; ++line, at = end, block = block.next()) {
        int start = 0;
        const bool blank = text->textAtOffset(at, QAccessible::LineBoundary, &start, &end).trimmed().isEmpty();
        const QString where = QStringLiteral("line %1 (offset %2)").arg(line).arg(at);
        if (!block.isValid())
            return where + QStringLiteral(": no such line in the view");
        QTextCursor shown(block);
        const QRect lineRect = view->cursorRect(shown).translated(view->viewport()->mapToGlobal(QPoint()));
        const QRect r = text->characterRect(at);
        if (r.top() != lineRect.top())
            return where + QStringLiteral(": its rectangle is at y %1, the view's line at %2").arg(r.top()).arg(lineRect.top());
        if (line > 0) {
            QTest::keyClick(view, Qt::Key_Down);
            if (text->cursorPosition() != at)
                return where + QStringLiteral(": Down came to %1").arg(text->cursorPosition());
        }
        if (block.text().trimmed().size() < 2)
            continue;
        const int first = int(block.text().indexOf(block.text().trimmed().at(1)));
        QTextCursor character(block);
        character.setPosition(block.position() + first);
        const QRect left = view->cursorRect(character);
        character.movePosition(QTextCursor::NextCharacter);
        const QRect right = view->cursorRect(character);
        const QPoint inRightHalf = view->viewport()->mapToGlobal(QPoint(right.left() - 1, left.center().y()));
        // On a line read as blank, any point of it is the blank line.
        const int expected = blank ? at : at + first;
        if (text->offsetAtPoint(inRightHalf) != expected)
            return where + QStringLiteral(": the right half of its character %1 is offset %2")
                               .arg(expected).arg(text->offsetAtPoint(inRightHalf));
    }
    return {};
}

} // namespace

class TextBoundaries : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { registerWindows(); }
    void cleanup() { closeEverything(); }

    void viewAnswersEverywhere_data();
    void viewAnswersEverywhere();
    void fieldAnswersEverywhere_data();
    void fieldAnswersEverywhere();
    void programTextsAnswerEverywhere_data();
    void programTextsAnswerEverywhere();
};

void TextBoundaries::viewAnswersEverywhere_data()
{
    QTest::addColumn<QString>("raw");      // as the program sets it, CR LF
    QTest::addColumn<int>("width");        // of the view, in pixels
    QTest::addColumn<QString>("spoken");   // the text a reader is given
    QTest::addColumn<QStringList>("lines"); // as read, or empty to take the view's
    QTest::addColumn<bool>("wraps");        // whether the view wraps a line

    const QString wide = QStringLiteral("ALEMANIA FED: Rummenigge, Völler, Allofs, Matthäus, Brehme, Briegel");
    QTest::newRow("opens with a line break")
        << "\r\nARGENTINA 3 - ALEMANIA FED 2\r\nGoles: Brown\r\n" << 400
        << "\nARGENTINA 3 - ALEMANIA FED 2\nGoles: Brown\n"
        << QStringList{"\n", "ARGENTINA 3 - ALEMANIA FED 2\n", "Goles: Brown\n"} << false;
    QTest::newRow("only line breaks") << "\r\n\r\n\r\n" << 400 << "\n\n\n" << QStringList{"\n", "\n", "\n"} << false;
    QTest::newRow("empty") << "" << 400 << "" << QStringList() << false;
    QTest::newRow("one character") << "x" << 400 << "x" << QStringList{"x"} << false;
    // Lines that say nothing reach a reader empty, so that it says "blank".
    QTest::newRow("rules under titles, no break at the end")
        << "GRUPO A\r\n~~~~~~~\r\n\r\nBulgaria 1 - Italia 1 \r\n" + QString(70, '=') + " \r\n1960" << 1000
        << "GRUPO A\n\n\nBulgaria 1 - Italia 1 \n\n1960"
        << QStringList{"GRUPO A\n", "\n", "\n", "Bulgaria 1 - Italia 1 \n", "\n", "1960"} << false;
    QTest::newRow("a history table's blank, rule and separators")
        << " \r\nAÑO     CAMPEÓN \r\n" + QString(70, '=') + " \r\n. \r\n1960    REAL MADRID \r\n.  \r\nNota: x " << 1000
        << "\nAÑO     CAMPEÓN \n\n\n1960    REAL MADRID \n\nNota: x "
        << QStringList{"\n", "AÑO     CAMPEÓN \n", "\n", "\n", "1960    REAL MADRID \n", "\n", "Nota: x "} << false;
    QTest::newRow("abbreviations") << "México 0 - U.R.S.S. 0 \r\nU.R.S.S. 4 - Bélgica 1 \r\n" << 400
                                   << "México 0 - U.R.S.S. 0 \nU.R.S.S. 4 - Bélgica 1 \n"
                                   << QStringList{"México 0 - U.R.S.S. 0 \n", "U.R.S.S. 4 - Bélgica 1 \n"} << false;
    QTest::newRow("wrapped by the view") << "\r\n" + wide + "\r\n\r\n" << 120 << "\n" + wide + "\n\n" << QStringList() << true;
    QTest::newRow("blanks and marks") << "  - . ,\r\n\r\n -- \r\n   \r\n.x" << 400 << "  - . ,\n\n -- \n\n.x"
                                      << QStringList{"  - . ,\n", "\n", " -- \n", "\n", ".x"} << false;
}

void TextBoundaries::viewAnswersEverywhere()
{
    QFETCH(QString, raw);
    QFETCH(int, width);
    QFETCH(QString, spoken);
    QFETCH(QStringList, lines);
    QFETCH(bool, wraps);

    QWidget window;
    auto *view = new ReadOnlyTextView(QStringLiteral("Text1"), &window);
    view->setRawText(raw);
    view->setGeometry(0, 0, width, 300);
    window.resize(width, 300);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));

    QAccessibleTextInterface *text = textOf(view);
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), spoken);
    const QString problem = boundaryProblem(text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QStringList read = readUnits(text, QAccessible::LineBoundary);
    if (wraps) {
        lines = shownLines(view, spoken);
        QVERIFY2(lines.size() > 2, "the view was meant to wrap the line");
    }
    QCOMPARE(read, lines);
    QCOMPARE(readUnits(text, QAccessible::SentenceBoundary), lines);
    if (!wraps)
        QVERIFY2(placesProblem(view, text).isEmpty(), qPrintable(placesProblem(view, text)));
}

void TextBoundaries::fieldAnswersEverywhere_data()
{
    QTest::addColumn<QString>("typed");
    QTest::newRow("empty") << "";
    QTest::newRow("a word") << "pele";
    QTest::newRow("opens with a blank") << " pele";
    QTest::newRow("marks only") << "- .";
    QTest::newRow("two words and a blank at the end") << "urss 1970 ";
}

// The search field, as the search window holds it.
void TextBoundaries::fieldAnswersEverywhere()
{
    QFETCH(QString, typed);
    registerWindows();
    openSearch();
    QApplication::processEvents();
    auto *field = control<QLineEdit>(window(QStringLiteral("frmBuscar")), QStringLiteral("txtBuscar"));
    QVERIFY(field);
    field->setText(typed);

    QAccessibleTextInterface *text = textOf(field);
    QVERIFY(text);
    QCOMPARE(text->text(0, text->characterCount()), typed);
    const QString problem = boundaryProblem(text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));
    int start = 0, end = 0;
    QCOMPARE(text->textAtOffset(0, QAccessible::LineBoundary, &start, &end), typed);
}

void TextBoundaries::programTextsAnswerEverywhere_data()
{
    QTest::addColumn<QString>("opens");
    QTest::addColumn<int>("edition");
    QTest::addColumn<int>("key");        // a sheet's
    QTest::addColumn<QString>("control");
    QTest::addColumn<QString>("oneLine"); // a line the reader must read whole, or empty

    QTest::newRow("1986 final") << "sheet" << 13 << 14 << "Text1" << "ARGENTINA 3 - ALEMANIA FED 2\n";
    QTest::newRow("1986 summary") << "sheet" << 13 << 98 << "Text1" << "";
    QTest::newRow("1986 champion") << "sheet" << 13 << 100 << "Text1" << "";
    QTest::newRow("1986 first round") << "first round" << 13 << 0 << "txtMundial(11)" << "";
    QTest::newRow("1970 first round") << "first round" << 9 << 0 << "txtMundial(7)" << "U.R.S.S. 4 - Bélgica 1 \n";
    QTest::newRow("history table") << "history" << 0 << 0 << "Text1" << "";
}

void TextBoundaries::programTextsAnswerEverywhere()
{
    QFETCH(QString, opens);
    QFETCH(int, edition);
    QFETCH(int, key);
    QFETCH(QString, control);
    QFETCH(QString, oneLine);

    QWidget *w = nullptr;
    if (opens == QLatin1String("sheet")) {
        openWindow(edition);
        Module1::PartidoActual = qint16(key);
        Partidos();
        w = window(QStringLiteral("frmPartido"));
    } else if (opens == QLatin1String("first round")) {
        openWindow(edition);
        openFirstRound();
        w = window(QStringLiteral("frmMundial"));
    } else {
        openTournamentsMenu();
        auto *entry = testing::control<QLabel>(window(QStringLiteral("frmTorneos")), QStringLiteral("Label1"));
        QVERIFY(entry);
        QMetaObject::invokeMethod(entry, "clicked");
        w = window(QStringLiteral("frmLigas"));
    }
    QVERIFY(w);
    QApplication::processEvents();
    auto *view = testing::control<ReadOnlyTextView>(w, control);
    QVERIFY(view);
    QVERIFY(view->isVisible());
    QAccessibleTextInterface *text = textOf(view);
    QVERIFY(text);
    QVERIFY(text->characterCount() > 20);
    const QString problem = boundaryProblem(text);
    QVERIFY2(problem.isEmpty(), qPrintable(problem));

    const QStringList lines = readUnits(text, QAccessible::LineBoundary);
    QCOMPARE(lines, shownLines(view, text->text(0, text->characterCount())));
    QCOMPARE(readUnits(text, QAccessible::SentenceBoundary), lines);
    if (!oneLine.isEmpty())
        QVERIFY2(lines.contains(oneLine), qPrintable(lines.join(QLatin1Char('|'))));
    for (const QString &line : lines)
        QVERIFY2(!line.contains(QLatin1String("~~~")) && !line.contains(QLatin1String("===")), qPrintable(line));
}

QTEST_MAIN(TextBoundaries)
#include "tst_text_boundaries.moc"
