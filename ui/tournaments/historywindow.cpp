#include "ui/tournaments/historywindow.h"

#include "content/texts.h"
#include "content/tournaments/list.h"
#include "core/fonts.h"
#include "core/twips.h"
#include "core/widgets/readonlytextview.h"
#include "core/widgets/windowkinds.h"
#include "core/windows.h"

#include <QCloseEvent>

namespace zavevu {

namespace {
const QColor kDarkPurple(64, 0, 64);

} // namespace

HistoryWindow::HistoryWindow()
{
    setObjectName(QStringLiteral("frmLigas"));
    makeToolWindow(this, 9060, 4860);
    // The thin margin round the table has the colour of an active title bar;
    // the nearest role the desktop's palette names is the highlight.
    setBackground(this, palette().color(QPalette::Active, QPalette::Highlight));

    m_text = new ReadOnlyTextView(QStringLiteral("Text1"), this);
    m_text->setLineAlignment(Qt::AlignLeft); // a table reads from the left
    m_text->setFont(designFont(Face::CourierNew, 9.75));
    QPalette textPalette = m_text->palette();
    textPalette.setColor(QPalette::Base, kDarkPurple);
    textPalette.setColor(QPalette::Text, Qt::white);
    m_text->setPalette(textPalette);
    m_text->setGeometry(twipsRect(90, 90, 8895, 4665));
}

void HistoryWindow::showTable(const QString &title, const QString &table)
{
    setWindowTitle(title);
    m_text->setRawText(table);
    m_text->setAccessibleName(title); // the table a reader is in
}

void HistoryWindow::closeEvent(QCloseEvent *event)
{
    QWidget::closeEvent(event);
    closePartner(QStringLiteral("frmTorneos"));
}

void openHistory(int table)
{
    const Tournament *tournament = tournamentWithTable(table);
    if (!tournament)
        return;
    const QString text = historyTable(table); // already with CR LF line ends
    auto *window = qobject_cast<HistoryWindow *>(windows::load(QStringLiteral("frmLigas")));
    if (!window)
        return;
    windows::showInFront(window);
    window->showTable(QString::fromUtf8(tournament->title), text);
}

void closePartner(const QString &name)
{
    // The registry forgets a window as its close begins, and QWidget ignores
    // a close of a window that is already closing: no loop either way.
    if (QWidget *partner = windows::find(name))
        partner->close();
}

} // namespace zavevu
