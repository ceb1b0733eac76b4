#pragma once
#include "core/bracketopening.h"
#include "ui/bracket/layout.h"

#include <QHash>
#include <QWidget>

class QFrame;
class QPushButton;

namespace zavevu {

class ClickLabel;
struct Edition;
class PictureBox;

// A bracket window built from its layout table: the fixed tool window that
// draws the decisive rounds of the editions the layout serves.
class BracketWindow : public QWidget, public Fillable {
    Q_OBJECT
public:
    explicit BracketWindow(const bracket::Layout &layout);

    // The fill: title, pictures and label texts of MundialActual. Changes
    // nothing but the hidden-control reset for an edition it does not serve.
    void labeles() override;

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void build();
    void buildStandingsBox();
    void addLabel(const bracket::LabelSlot &slot, QWidget *parent, const QColor &colour);
    void orderTabStops();
    void formLoad();
    void requestSheet(int key);
    const Edition *servedEdition(int number) const;
    void writeCaptions(const Edition &e);
    void nameForEdition(const Edition &e);
    QString ballName(int key) const;

    const bracket::Layout &m_layout;
    QHash<int, ClickLabel *> m_labels;
    PictureBox *m_poster = nullptr;
    PictureBox *m_mascot = nullptr;
    PictureBox *m_champion = nullptr;
    QList<PictureBox *> m_balls;
    QFrame *m_box = nullptr;
    QPushButton *m_firstRound = nullptr;
    bool m_backgroundPressed = false;
    int m_edition = 0; // the edition the last fill wrote, or 0
};

} // namespace zavevu
