#include "ui/search/searchwindow.h"

#include "core/fonts.h"
#include "core/twips.h"
#include "core/widgets/announcement.h"
#include "core/widgets/programwindow.h"
#include "core/widgets/windowkinds.h"
#include "core/windows.h"
#include "ui/search/opening.h"
#include "ui/search/programcatalogue.h"
#include "ui/search/resultdelegate.h"
#include "ui/search/resultslist.h"
#include "ui/search/resultsmodel.h"
#include "ui/search/searchfield.h"

#include <QKeyEvent>
#include <QLabel>
#include <QShortcut>
#include <QTimer>

namespace zavevu {

using search::ResultsModel;

namespace {

const QString kName = QStringLiteral("frmBuscar");

// White on black in the fixed-pitch font of the sheets and tables.
void lookLikeTheTextViews(QWidget *w)
{
    w->setFont(designFont(Face::CourierNew, 9.75));
    QPalette pal = w->palette();
    pal.setColor(QPalette::Base, Qt::black);
    pal.setColor(QPalette::Text, Qt::white);
    w->setPalette(pal);
}

class SearchWindow : public ProgramWindow {
public:
    SearchWindow()
    {
        setObjectName(kName);
        makeToolWindow(this, kWidth, kHeight);
        setWindowTitle(QStringLiteral("BUSCAR"));

        m_model = new ResultsModel(this);
        m_list = new search::ResultsList(this, [this] { return m_field; });
        lookLikeTheTextViews(m_list);
        m_list->setGeometry(twipsRect(90, 510, kWidth - 180, 4140));
        m_list->setModel(m_model);
        m_list->setItemDelegate(new search::ResultDelegate(m_model, m_list));
        connect(m_list, &QAbstractItemView::activated, this, [this](const QModelIndex &i) { open(i.row()); });

        m_field = new search::SearchField(this, m_list, [this] { open(m_list->currentIndex().row()); });
        lookLikeTheTextViews(m_field);
        QPalette pal = m_field->palette();
        pal.setColor(QPalette::Highlight, search::ResultDelegate::kCurrent);
        pal.setColor(QPalette::HighlightedText, Qt::white);
        m_field->setPalette(pal);
        m_field->setGeometry(twipsRect(90, 90, kWidth - 180, 330));
        connect(m_field, &QLineEdit::textChanged, this, &SearchWindow::search);

        m_status = new QLabel(this);
        m_status->setObjectName(QStringLiteral("lblEstado"));
        m_status->setTextFormat(Qt::PlainText);
        m_status->setGeometry(twipsRect(90, 4740, kWidth - 180, 270));
        m_count = new Announcement(QStringLiteral("lblAviso"), this);

        setTabOrder(m_field, m_list);
        search(QString());
    }

    void focusField()
    {
        m_field->setFocus(Qt::OtherFocusReason);
        m_field->selectAll();
    }

protected:
    void keyPressEvent(QKeyEvent *event) override
    {
        if (event->key() != Qt::Key_Escape) {
            QWidget::keyPressEvent(event);
            return;
        }
        event->accept();
        if (m_field->text().isEmpty()) {
            close();
        } else {
            m_field->clear();
            m_field->setFocus(Qt::OtherFocusReason);
        }
    }

    // The index is made a moment after the window's first frame, while the
    // person has yet to type: the first letter finds it ready, and the
    // window shows without waiting for it.
    bool event(QEvent *event) override
    {
        if (event->type() == QEvent::Paint && !m_indexAsked) {
            m_indexAsked = true;
            QTimer::singleShot(kIndexDelayMs, this, [] { search::programCatalogue(); });
        }
        return QWidget::event(event);
    }

private:
    static constexpr int kWidth = 9060, kHeight = 5160;
    static constexpr int kIndexDelayMs = 30;

    void search(const QString &query)
    {
        m_model->setQuery(query);
        if (m_model->rowCount() > 0)
            m_list->setCurrentIndex(m_model->index(0));
        const QString status = search::statusText(query, m_model->total(), m_model->rowCount());
        m_status->setText(status);
        // A reader in the field hears the new count once the typing stops,
        // and finds it as the field's description.
        if (m_field->accessibleDescription() != status)
            m_field->setAccessibleDescription(status);
        if (!query.trimmed().isEmpty())
            m_count->say(status);
    }

    void open(int row)
    {
        if (const search::Target *target = m_model->target(row))
            search::openResult(*target);
    }

    ResultsModel *m_model = nullptr;
    search::SearchField *m_field = nullptr;
    search::ResultsList *m_list = nullptr;
    QLabel *m_status = nullptr;
    Announcement *m_count = nullptr;
    bool m_indexAsked = false;
};

} // namespace

QWidget *createSearchWindow() { return new SearchWindow; }

void openSearch()
{
    auto *window = dynamic_cast<SearchWindow *>(windows::load(kName));
    if (!window)
        return;
    windows::showInFront(window);
    window->focusField();
}

void addSearchShortcut(QWidget *window)
{
    auto *shortcut = new QShortcut(QKeySequence(Qt::CTRL | Qt::Key_F), window);
    QObject::connect(shortcut, &QShortcut::activated, window, [] { openSearch(); });
}

} // namespace zavevu
