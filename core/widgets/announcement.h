#pragma once
#include <QTimer>
#include <QWidget>

namespace zavevu {

// Words told to a screen reader that a sighted user reads elsewhere (the
// search's count under its list): a notification that shows, for readers
// only, each time it has something new to say, as readers speak a
// notification the moment it appears. It takes no room and draws nothing.
class Announcement : public QWidget {
    Q_OBJECT
public:
    Announcement(const QString &name, QWidget *parent);

    // Says `text` once things have been quiet for a moment: while the user
    // types, each letter changes what there is to say, and only the last
    // is worth hearing. Saying again what was last said says nothing.
    void say(const QString &text);

private:
    void sayNow();

    QTimer m_quiet;
    QString m_next;
};

} // namespace zavevu
