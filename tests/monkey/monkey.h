#pragma once
// The random user: each step picks one thing a user can do to the open
// windows and does it through the window system, so that the stacking order
// of the controls decides which one gets the mouse.
#include "actionlog.h"
#include "discovery.h"
#include "invariants.h"
#include "keys.h"
#include "rng.h"

#include <QAbstractItemView>
#include <QPointer>
#include <QThread>
#include <QTimer>
#include <QTest>
#include <QWindow>

namespace monkey {

class Monkey {
public:
    explicit Monkey(quint64 seed) : m_rng(seed), m_keys(keyboard())
    {
        // A menu or box that runs its own event loop (the scroll bars'
        // context menu) holds the step that opened it; the user answers it
        // from inside that loop.
        m_popupWatch.setInterval(5);
        QObject::connect(&m_popupWatch, &QTimer::timeout, [this] {
            if (QThread::currentThread()->loopLevel() > 0)
                if (QWidget *popup = blockingWidget())
                    answerPopup(popup);
        });
        m_popupWatch.start();
    }

    void step(long number)
    {
        m_step = number;
        m_typed = {};
        if (QWidget *popup = blockingWidget())
            return answerPopup(popup);
        const int roll = m_rng.below(100);
        if (roll < 32)
            clickSomething(m_rng.percent(5));
        else if (roll < 46)
            reopenFromHome();
        else if (roll < 58)
            typeIntoTextView();
        else if (roll < 66)
            keysToWindow();
        else if (roll < 74)
            closeToolWindow();
        else if (roll < 80)
            doubleClick();
        else if (roll < 86)
            pressOnly();
        else if (roll < 91)
            releaseOnly();
        else if (roll < 96)
            searchSomething();
        else
            moveAround();
    }

    // The text view the last step typed into must show what it showed
    // before the keys: no key changes it.
    QStringList typedViewErrors() const
    {
        if (!m_typed.view)
            return {};
        QStringList errors;
        if (m_typed.view->property("rawText").toString() != m_typed.raw)
            errors << describe(m_typed.view) + QStringLiteral(": a key changed the text set");
        if (m_typed.view->toPlainText() != m_typed.shown)
            errors << describe(m_typed.view) + QStringLiteral(": a key changed the text shown");
        return errors;
    }

    // How many actions went to a menu or box that had opened.
    int popupsAnswered() const { return m_popupsAnswered; }

    // Every control the mouse reached, with how often.
    const QHash<QString, int> &reached() const { return m_reached; }

    // Lets go of every button still held, as a user's hand finally does.
    void releaseAll()
    {
        const QList<QWidget *> windows = visibleWindows();
        if (windows.isEmpty())
            return;
        for (Qt::MouseButton b : kButtons)
            if (QTestPrivate::qtestMouseButtons & b)
                QTest::mouseRelease(windows.first()->windowHandle(), b, {}, QPoint(1, 1));
    }

private:
    static constexpr Qt::MouseButton kButtons[] = {Qt::LeftButton, Qt::RightButton, Qt::MiddleButton,
                                                   Qt::BackButton, Qt::ForwardButton};

    struct Target {
        QWidget *window = nullptr;
        QPoint pos;
        QString aimedAt;
    };

    static QWidget *blockingWidget()
    {
        if (QWidget *popup = QApplication::activePopupWidget())
            return popup;
        return QApplication::activeModalWidget();
    }

    // A click in the menu or box, a key, or a click on a window outside it;
    // after a few tries Escape, so that every menu is left in the end.
    void answerPopup(QWidget *popup)
    {
        const QString name = describe(popup);
        ++m_popupsAnswered;
        if (++m_popupAnswers > 6) {
            m_popupAnswers = 0;
            record(QStringLiteral("key Escape to %1").arg(name));
            QTest::sendKeyEvent(QTest::Click, popup->windowHandle(), Qt::Key_Escape, QStringLiteral("\x1b"), {});
            return;
        }
        const int roll = m_rng.below(100);
        if (roll < 60) {
            const QPoint pos = pointIn(popup->rect());
            const Qt::MouseButton b = m_rng.percent(80) ? Qt::LeftButton : Qt::RightButton;
            record(QStringLiteral("click %1 on %2 at %3,%4 -> %5")
                       .arg(buttonName(b, {}), name).arg(pos.x()).arg(pos.y())
                       .arg(describe(popup->childAt(pos))));
            QTest::mouseClick(popup->windowHandle(), b, {}, pos);
        } else if (roll < 85) {
            static const Key keys[] = {{Qt::Key_Down, {}, {}, QStringLiteral("Down")},
                                       {Qt::Key_Return, {}, QStringLiteral("\r"), QStringLiteral("Return")},
                                       {Qt::Key_Escape, {}, QStringLiteral("\x1b"), QStringLiteral("Escape")}};
            const Key &k = keys[m_rng.below(3)];
            record(QStringLiteral("key %1 to %2").arg(k.name, name));
            QTest::sendKeyEvent(QTest::Click, popup->windowHandle(), k.key, k.text, k.modifiers);
        } else {
            Target t;
            if (!pickTarget(&t))
                return;
            record(QStringLiteral("click left outside %1 on %2").arg(name, where(t)));
            QTest::mouseClick(t.window->windowHandle(), Qt::LeftButton, {}, t.pos);
        }
        if (!blockingWidget())
            m_popupAnswers = 0;
    }

    void record(const QString &what) { ActionLog::instance().record(m_step, what); }

    Qt::MouseButton randomButton()
    {
        const int roll = m_rng.below(100);
        return roll < 70 ? Qt::LeftButton
             : roll < 84 ? Qt::RightButton
             : roll < 94 ? Qt::MiddleButton
             : roll < 97 ? Qt::BackButton : Qt::ForwardButton;
    }

    Qt::KeyboardModifiers randomModifiers()
    {
        if (m_rng.percent(85))
            return Qt::NoModifier;
        static const Qt::KeyboardModifiers kinds[] = {Qt::ShiftModifier, Qt::ControlModifier, Qt::AltModifier,
                                                      Qt::ShiftModifier | Qt::ControlModifier};
        return kinds[m_rng.below(4)];
    }

    QPoint pointIn(const QRect &r)
    {
        QPoint p(r.left() + m_rng.below(r.width()), r.top() + m_rng.below(r.height()));
        // Qt Test reads the point (0, 0) as "the centre"; a user can hit it.
        return p.isNull() ? QPoint(0, 1) : p;
    }

    // A random visible control of a random window (or its bare background),
    // and a point inside it.
    bool pickTarget(Target *t, const QList<QWidget *> &among = {})
    {
        const QList<QWidget *> windows = among.isEmpty() ? visibleWindows() : among;
        if (windows.isEmpty())
            return false;
        t->window = m_rng.pick(windows);
        const QList<QWidget *> controls = visibleControls(t->window);
        if (controls.isEmpty() || m_rng.percent(8)) {
            t->pos = pointIn(t->window->rect());
            t->aimedAt = t->window->objectName();
        } else {
            QWidget *c = m_rng.pick(controls);
            t->pos = pointIn(reachableRect(c));
            t->aimedAt = describe(c);
        }
        return true;
    }

    // Who lies under the point: the control the window system delivers to.
    QString under(const Target &t)
    {
        QWidget *hit = t.window->childAt(t.pos);
        const QString name = describe(hit ? hit : t.window);
        ++m_reached[name];
        return name;
    }

    static QString buttonName(Qt::MouseButton b, Qt::KeyboardModifiers m)
    {
        QString s;
        if (m & Qt::ShiftModifier) s += QLatin1String("Shift+");
        if (m & Qt::ControlModifier) s += QLatin1String("Ctrl+");
        if (m & Qt::AltModifier) s += QLatin1String("Alt+");
        switch (b) {
        case Qt::LeftButton: return s + QLatin1String("left");
        case Qt::RightButton: return s + QLatin1String("right");
        case Qt::MiddleButton: return s + QLatin1String("middle");
        case Qt::BackButton: return s + QLatin1String("back");
        default: return s + QLatin1String("forward");
        }
    }

    QString where(const Target &t) const
    {
        return QStringLiteral("%1 at %2,%3 (aimed at %4)")
            .arg(t.window->objectName()).arg(t.pos.x()).arg(t.pos.y()).arg(t.aimedAt);
    }

    void clickSomething(bool withModifiers)
    {
        Target t;
        if (!pickTarget(&t))
            return;
        const Qt::MouseButton b = randomButton();
        const Qt::KeyboardModifiers m = withModifiers ? randomModifiers() : Qt::NoModifier;
        record(QStringLiteral("click %1 on %2 -> %3").arg(buttonName(b, m), where(t), under(t)));
        QTest::mouseClick(t.window->windowHandle(), b, m, t.pos);
    }

    void doubleClick()
    {
        Target t;
        if (!pickTarget(&t))
            return;
        const Qt::MouseButton b = randomButton();
        record(QStringLiteral("double-click %1 on %2 -> %3").arg(buttonName(b, {}), where(t), under(t)));
        QTest::mouseDClick(t.window->windowHandle(), b, {}, t.pos);
    }

    void pressOnly()
    {
        Target t;
        if (!pickTarget(&t))
            return;
        const Qt::MouseButton b = randomButton();
        if (QTestPrivate::qtestMouseButtons & b)
            return releaseOnly();
        record(QStringLiteral("press %1 on %2 -> %3").arg(buttonName(b, {}), where(t), under(t)));
        QTest::mousePress(t.window->windowHandle(), b, {}, t.pos);
    }

    void releaseOnly()
    {
        Target t;
        if (!pickTarget(&t))
            return;
        Qt::MouseButton b = randomButton();
        for (Qt::MouseButton held : kButtons)
            if ((QTestPrivate::qtestMouseButtons & held) && m_rng.percent(70))
                b = held;
        record(QStringLiteral("release %1 on %2 -> %3").arg(buttonName(b, {}), where(t), under(t)));
        QTest::mouseRelease(t.window->windowHandle(), b, {}, t.pos);
    }

    void moveAround()
    {
        for (int i = m_rng.below(3); i >= 0; --i) {
            Target t;
            if (!pickTarget(&t))
                return;
            record(QStringLiteral("move to %1 -> %2").arg(where(t), under(t)));
            QTest::mouseMove(t.window->windowHandle(), t.pos);
        }
    }

    // A click on one of the main window's controls that open something.
    void reopenFromHome()
    {
        QWidget *home = zavevu::windows::find(QStringLiteral("frmHome"));
        if (!home || !home->isVisible())
            return clickSomething(false);
        QList<QWidget *> openers;
        for (QWidget *c : visibleControls(home))
            if (!c->accessibleName().isEmpty())
                openers << c;
        if (openers.isEmpty())
            return clickSomething(false);
        QWidget *c = m_rng.pick(openers);
        Target t{home, pointIn(reachableRect(c)), describe(c)};
        record(QStringLiteral("click left on %1 -> %2").arg(where(t), under(t)));
        QTest::mouseClick(home->windowHandle(), Qt::LeftButton, {}, t.pos);
    }

    void sendKey(QWidget *window, const Key &k)
    {
        record(QStringLiteral("key %1 to %2 (focus %3)")
                   .arg(k.name, window->objectName(), describe(window->focusWidget())));
        QTest::sendKeyEvent(QTest::Click, window->windowHandle(), k.key, k.text, k.modifiers);
    }

    // Clicks into a text view, then types keys and shortcuts at it.
    void typeIntoTextView()
    {
        QList<QTextEdit *> views;
        for (QWidget *w : visibleWindows())
            for (QTextEdit *v : textViews(w))
                if (v->isVisibleTo(w))
                    views << v;
        if (views.isEmpty())
            return keysToWindow();
        QTextEdit *view = m_rng.pick(views);
        QWidget *window = view->window();
        Target t{window, pointIn(reachableRect(view->viewport())), describe(view)};
        const Qt::MouseButton b = m_rng.percent(80) ? Qt::LeftButton : randomButton();
        record(QStringLiteral("click %1 on %2 -> %3").arg(buttonName(b, {}), where(t), under(t)));
        QTest::mouseClick(window->windowHandle(), b, {}, t.pos);
        m_typed = {view, view->property("rawText").toString(), view->toPlainText()};
        QPointer<QWidget> alive(window);
        for (int i = 1 + m_rng.below(5); i > 0 && alive && alive->isVisible(); --i)
            sendKey(window, m_keys[size_t(m_rng.below(int(m_keys.size())))]);
    }

    void keysToWindow()
    {
        const QList<QWidget *> windows = visibleWindows();
        if (windows.isEmpty())
            return;
        QPointer<QWidget> window = m_rng.pick(windows);
        for (int i = 1 + m_rng.below(3); i > 0 && window && window->isVisible(); --i)
            sendKey(window, m_keys[size_t(m_rng.below(int(m_keys.size())))]);
    }

    // The close box of a tool window: the window system asks the window to
    // close, as the title-bar box does; now and then the program's own close.
    void closeToolWindow()
    {
        QList<QWidget *> closable;
        for (QWidget *w : visibleWindows())
            if (hasCloseBox(w))
                closable << w;
        if (closable.isEmpty())
            return reopenFromHome();
        QWidget *w = m_rng.pick(closable);
        if (m_rng.percent(75)) {
            record(QStringLiteral("close box of %1").arg(w->objectName()));
            w->windowHandle()->close();
        } else {
            record(QStringLiteral("QWidget::close on %1").arg(w->objectName()));
            w->close();
        }
    }

    // The search as a user uses it: opened by Ctrl+F in any window or by the
    // lens, a query typed (a name, a year, an abbreviation, or anything at
    // all), then the results walked and one opened, or the field cleared.
    void searchSomething()
    {
        QPointer<QWidget> search = zavevu::windows::find(QStringLiteral("frmBuscar"));
        if (!search || !search->isVisible() || m_rng.percent(10)) {
            openSearch();
            search = zavevu::windows::find(QStringLiteral("frmBuscar"));
            if (!search || !search->isVisible())
                return;
        }
        const QString query = randomQuery();
        record(QStringLiteral("type \"%1\" into frmBuscar (focus %2)")
                   .arg(oneLine(query), describe(search->focusWidget())));
        for (const QString &piece : typedPieces(query))
            if (search && search->isVisible())
                QTest::sendKeyEvent(QTest::Click, search->windowHandle(), Qt::Key_unknown, piece, {});
        for (int i = m_rng.below(4); i > 0 && search && search->isVisible(); --i)
            sendKey(search, m_rng.percent(70) ? Key{Qt::Key_Down, {}, {}, QStringLiteral("Down")}
                                              : Key{Qt::Key_PageDown, {}, {}, QStringLiteral("PageDown")});
        if (!search || !search->isVisible())
            return;
        const int roll = m_rng.below(100);
        if (roll < 45)
            sendKey(search, {Qt::Key_Return, {}, QStringLiteral("\r"), QStringLiteral("Return")});
        else if (roll < 70)
            doubleClickResult(search);
        else if (roll < 85)
            sendKey(search, {Qt::Key_Escape, {}, QStringLiteral("\x1b"), QStringLiteral("Escape")});
    }

    void openSearch()
    {
        QWidget *home = zavevu::windows::find(QStringLiteral("frmHome"));
        QWidget *lens = home ? home->findChild<QWidget *>(QStringLiteral("imgBuscar")) : nullptr;
        if (lens && lens->isVisible() && m_rng.percent(40)) {
            Target t{home, pointIn(reachableRect(lens)), describe(lens)};
            record(QStringLiteral("click left on %1 -> %2").arg(where(t), under(t)));
            QTest::mouseClick(home->windowHandle(), Qt::LeftButton, {}, t.pos);
            return;
        }
        const QList<QWidget *> windows = visibleWindows();
        if (!windows.isEmpty())
            sendKey(m_rng.pick(windows), {Qt::Key_F, Qt::ControlModifier, QStringLiteral("\x06"), QStringLiteral("Ctrl+F")});
    }

    QString randomQuery()
    {
        static const QStringList words = {
            QStringLiteral("pele"), QStringLiteral("Pelé"), QStringLiteral("brasil"), QStringLiteral("1970"),
            QStringLiteral("urss"), QStringLiteral("ee.uu"), QStringLiteral("müller"), QStringLiteral("MARACANÁ"),
            QStringLiteral("grupo 3"), QStringLiteral("copa"), QStringLiteral("real madrid"), QStringLiteral("1966"),
            QStringLiteral("19660"), QStringLiteral("a"), QStringLiteral("z"), QStringLiteral("españa 1982"),
            QStringLiteral("xyzzy"), QStringLiteral("⚽🏆"), QStringLiteral("مرحبا"), QStringLiteral("\x01\t\x7f"),
            QStringLiteral("  ")};
        const int roll = m_rng.below(100);
        if (roll < 70)
            return m_rng.pick(words);
        QString any;
        for (int i = roll < 90 ? 1 + m_rng.below(12) : 100 + m_rng.below(400); i > 0; --i)
            any += QChar(char16_t(m_rng.percent(60) ? 'a' + m_rng.below(26) : 1 + m_rng.below(0xFFFE)));
        return any;
    }

    // A short query a letter at a time, as typed; a long one at once, as
    // pasted.
    static QStringList typedPieces(const QString &query)
    {
        if (query.size() > 40)
            return {query};
        QStringList pieces;
        for (const QChar c : query)
            pieces << QString(c);
        return pieces;
    }

    void doubleClickResult(QWidget *search)
    {
        auto *list = search->findChild<QAbstractItemView *>(QStringLiteral("lstResultados"));
        if (!list || !list->model() || list->model()->rowCount() == 0)
            return;
        const QModelIndex index = list->model()->index(m_rng.below(list->model()->rowCount()), 0);
        list->scrollTo(index);
        const QRect row = list->visualRect(index) & list->viewport()->rect();
        if (row.isEmpty())
            return;
        Target t{search, list->viewport()->mapTo(search, row.center()), describe(list)};
        record(QStringLiteral("double-click left on %1 (row %2) -> %3").arg(where(t)).arg(index.row()).arg(under(t)));
        QTest::mouseDClick(search->windowHandle(), Qt::LeftButton, {}, t.pos);
    }

    struct Typed {
        QPointer<QTextEdit> view;
        QString raw, shown;
    };

    Rng m_rng;
    std::vector<Key> m_keys;
    QTimer m_popupWatch;
    int m_popupAnswers = 0;
    int m_popupsAnswered = 0;
    long m_step = 0;
    Typed m_typed;
    QHash<QString, int> m_reached;
};

} // namespace monkey
