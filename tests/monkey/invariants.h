#pragma once
// What must hold after every action of a monkey run, whatever was done.
#include "discovery.h"

#include "content/sheets.h"
#include "content/texts.h"
#include "content/tournaments/list.h"
#include "core/editions.h"
#include "core/module1.h"
#include "core/widgets/wholepicture.h"
#include "core/windows.h"
#include "ui/bracket/bracketwindow.h"
#include "ui/search/programcatalogue.h"
#include "ui/search/resultsmodel.h"

#include <QAbstractItemView>
#include <QClipboard>
#include <QHash>
#include <QLineEdit>
#include <QMap>
#include <QPointer>

#include <memory>

namespace monkey {

// The text a read-only view shows for the raw text the program set.
inline QString shownForm(QString raw)
{
    raw.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    raw.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    raw.replace(QChar(0x00A0), QLatin1Char(' '));
    return raw;
}

// The start of a text on one line, for a failure message.
inline QString oneLine(const QString &text)
{
    return QString(text.left(70)).replace(QLatin1String("\r\n"), QLatin1String(" | "));
}

inline bool isBracketWindow(const QString &name)
{
    for (const char *b : zavevu::kBracketWindows)
        if (name == QLatin1String(b))
            return true;
    return false;
}

class Invariants {
public:
    // Builds a fresh bracket window of every edition, as the bracket opening
    // would, and keeps what it shows; puts a text on the clipboard (and the
    // selection, where the platform has one) as another program would.
    void prepare()
    {
        using namespace zavevu;
        const qint16 saved = Module1::MundialActual;
        for (const Edition &e : editions()) {
            const bracket::Layout *layout = bracket::layoutNamed(e.bracketWindow);
            if (!layout)
                continue;
            Module1::MundialActual = qint16(e.number);
            std::unique_ptr<BracketWindow> fresh(new BracketWindow(*layout));
            m_brackets.insert(e.number, snapshot(fresh.get()));
        }
        Module1::MundialActual = saved;

        QClipboard *clipboard = QApplication::clipboard();
        clipboard->setText(kOutside, QClipboard::Clipboard);
        if (clipboard->supportsSelection())
            clipboard->setText(kOutsideSelection, QClipboard::Selection);
    }

    // Every broken rule, in words; empty when all hold.
    QStringList check()
    {
        QStringList errors;
        checkWindowCounts(errors);
        for (QWidget *w : visibleWindows()) {
            if (isBracketWindow(w->objectName()))
                checkBracket(w, errors);
            else if (w->objectName() == QLatin1String("frmBuscar"))
                checkSearch(w, errors);
            else if (textViews(w).isEmpty())
                checkUnchanged(w, errors);
            for (QTextEdit *view : textViews(w))
                checkTextView(view, errors);
        }
        checkClipboard(errors);
        return errors;
    }

    // Forgets what fixed windows showed (after a new start of the program).
    void forgetWindows() { m_fixed.clear(); }

private:
    void checkWindowCounts(QStringList &errors) const
    {
        QHash<QString, int> byName;
        int brackets = 0;
        for (QWidget *w : programWindows()) {
            const QString name = w->objectName();
            if (++byName[name] == 2)
                errors << QStringLiteral("two windows named %1").arg(name);
            if (isBracketWindow(name) && ++brackets == 2)
                errors << QStringLiteral("two bracket windows open");
            if (!w->isVisible())
                errors << QStringLiteral("%1 is hidden, not destroyed").arg(name);
            if (zavevu::windows::find(name) != w)
                errors << QStringLiteral("%1 is open but the window registry does not know it").arg(name);
        }
    }

    // The open bracket window belongs to the edition in MundialActual (no
    // other path opens one) and shows exactly what a fresh window of that
    // edition shows: no caption, picture or place left from another edition.
    void checkBracket(QWidget *w, QStringList &errors) const
    {
        const int number = zavevu::Module1::MundialActual;
        const zavevu::Edition *e = zavevu::edition(number);
        if (!e || w->objectName() != QLatin1String(e->bracketWindow)) {
            errors << QStringLiteral("%1 is open while MundialActual is %2").arg(w->objectName()).arg(number);
            return;
        }
        if (w->windowTitle() != QString::fromUtf8(e->bracketTitle))
            errors << QStringLiteral("%1 is titled \"%2\" for %3").arg(w->objectName(), w->windowTitle()).arg(e->year);
        const QString diff = firstDifference(snapshot(w), m_brackets.value(number));
        if (!diff.isEmpty())
            errors << QStringLiteral("%1 for %2 %3").arg(w->objectName()).arg(e->year).arg(diff);
    }

    // The search window lists the results of what its field holds, as
    // the index gives them, and its status line counts them.
    void checkSearch(QWidget *w, QStringList &errors) const
    {
        using namespace zavevu::search;
        auto *field = w->findChild<QLineEdit *>(QStringLiteral("txtBuscar"));
        auto *list = w->findChild<QAbstractItemView *>(QStringLiteral("lstResultados"));
        auto *status = w->findChild<QLabel *>(QStringLiteral("lblEstado"));
        if (!field || !list || !list->model() || !status) {
            errors << QStringLiteral("frmBuscar lacks its field, its results or its status line");
            return;
        }
        const QString query = field->text();
        const Index &index = programCatalogue().index();
        const Index::Answer answer =
            query.trimmed().isEmpty() ? Index::Answer{} : index.find(query, ResultsModel::kShownAtMost);
        const QAbstractItemModel *model = list->model();
        const QString where = QStringLiteral("frmBuscar for \"%1\"").arg(oneLine(query));
        if (model->rowCount() != int(answer.hits.size())) {
            errors << QStringLiteral("%1 lists %2 results, not %3").arg(where).arg(model->rowCount()).arg(answer.hits.size());
            return;
        }
        for (int row = 0; row < model->rowCount(); ++row) {
            if (model->index(row, 0).data().toString() != index.resultText(answer.hits[size_t(row)])) {
                errors << QStringLiteral("%1 shows another result in row %2").arg(where).arg(row);
                break;
            }
        }
        if (status->text() != statusText(query, answer.total, qsizetype(answer.hits.size())))
            errors << QStringLiteral("%1 says \"%2\"").arg(where, status->text());
    }

    // A window with no text to show keeps every control as it first was.
    void checkUnchanged(QWidget *w, QStringList &errors)
    {
        // The main window fits its captions to its fonts once it has
        // settled, shortly after its first frame: what comes before is not
        // yet what it keeps.
        if (const auto *whole = w->findChild<const zavevu::WholePicture *>(); whole && !whole->isSettled())
            return;
        if (m_fixed.size() > 64)
            m_fixed.removeIf([](const auto &entry) { return entry.value().window.isNull(); });
        Seen &seen = m_fixed[w];
        if (seen.window != w) {
            seen.window = w;
            seen.controls = snapshot(w);
            return;
        }
        const QString diff = firstDifference(snapshot(w), seen.controls);
        if (!diff.isEmpty())
            errors << QStringLiteral("%1 changed: %2").arg(w->objectName(), diff);
    }

    void checkTextView(QTextEdit *view, QStringList &errors)
    {
        const QString where = describe(view);
        const QString raw = view->property("rawText").toString();
        // A view lays its text out when first shown: a hidden one may still
        // be empty, never hold another text.
        const QString shown = view->toPlainText();
        if (shown != shownForm(raw) && (view->isVisible() || !shown.isEmpty()))
            errors << QStringLiteral("%1 shows a text other than the one set").arg(where);
        if (view->textCursor().hasSelection())
            errors << QStringLiteral("%1 has a selection").arg(where);
        if (!view->isReadOnly())
            errors << QStringLiteral("%1 is editable").arg(where);
        QString expected;
        if (expectedText(view, &expected) && raw != expected)
            errors << QStringLiteral("%1 holds \"%2\", the program set \"%3\"")
                          .arg(where, oneLine(raw), oneLine(expected));
    }

    // What the program sets in the views it has; false for views it does not
    // know, which only the general rules cover.
    bool expectedText(QTextEdit *view, QString *expected)
    {
        const QString window = view->window()->objectName();
        const QString name = view->objectName();
        if (window == QLatin1String("frmPartido") && name == QLatin1String("Text1")) {
            // PartidoActual is written only right before a sheet is shown, and
            // the title names the edition the sheet was composed for.
            const QString title = view->window()->windowTitle();
            *expected = QString();
            for (const zavevu::Edition &e : zavevu::editions())
                if (!title.isEmpty() && title == QString::fromUtf8(e.sheetTitle))
                    *expected = sheet(e.number, zavevu::Module1::PartidoActual);
            return true;
        }
        if (window == QLatin1String("frmMundial") && name.startsWith(QLatin1String("txtMundial("))) {
            *expected = zavevu::firstRoundText(name.mid(11).chopped(1).toInt());
            return true;
        }
        if (window == QLatin1String("frmLigas") && name == QLatin1String("Text1")) {
            // One of the nine tables, and always the same one under a title.
            const QString title = view->window()->windowTitle();
            const QString raw = view->property("rawText").toString();
            if (!m_tableOfTitle.contains(title) && isHistoryTable(raw))
                m_tableOfTitle.insert(title, raw);
            *expected = m_tableOfTitle.value(title, QStringLiteral("<one of the history tables>"));
            return true;
        }
        return false;
    }

    QString sheet(int edition, int key)
    {
        const quint32 id = quint32(edition) << 16 | quint16(key);
        auto it = m_sheets.constFind(id);
        if (it == m_sheets.constEnd())
            it = m_sheets.insert(id, zavevu::composeSheet(edition, key));
        return *it;
    }

    static bool isHistoryTable(const QString &text)
    {
        for (const zavevu::Tournament &t : zavevu::kTournaments)
            if (text == zavevu::historyTable(t.table))
                return true;
        return false;
    }

    void checkClipboard(QStringList &errors) const
    {
        QClipboard *clipboard = QApplication::clipboard();
        if (clipboard->text(QClipboard::Clipboard) != kOutside)
            errors << QStringLiteral("the clipboard holds \"%1\"").arg(oneLine(clipboard->text()));
        if (clipboard->supportsSelection() && clipboard->text(QClipboard::Selection) != kOutsideSelection)
            errors << QStringLiteral("the selection holds \"%1\"")
                          .arg(oneLine(clipboard->text(QClipboard::Selection)));
    }

    struct Seen {
        QPointer<QWidget> window;
        QStringList controls;
    };

    const QString kOutside = QStringLiteral("copiado en otro programa");
    const QString kOutsideSelection = QStringLiteral("marcado en otro programa");
    QHash<int, QStringList> m_brackets;
    QMap<QWidget *, Seen> m_fixed;
    QHash<QString, QString> m_tableOfTitle;
    QHash<quint32, QString> m_sheets;
};

} // namespace monkey
