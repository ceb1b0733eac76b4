#pragma once
#include "core/editions.h"

#include <QTimer>
#include <QWidget>

#include <array>

class QFrame;
class QGroupBox;

namespace zavevu {

class ClickLabel;
class ReadOnlyTextView;

// frmMundial: the group-stage results of one World Cup. It holds one frame
// with one text box per edition that has a first round in the catalogue
// (frames kFirstRoundFrame on, 1954's first), all at their design places; an
// opening shows one of them stretched over the window and hides the rest.
// The hidden frames' text boxes are made just after the window's first
// frame.
class FirstRoundWindow : public QWidget {
    Q_OBJECT
public:
    FirstRoundWindow();

    // The opening after the window is loaded: window size, only this frame
    // shown and stretched, the closing square in the top right corner.
    // A frame that no edition has changes nothing.
    void showFrame(int frame);

private:
    void buildFrame(const Edition &edition);
    // A frame's text box, made the first time it is asked for.
    ReadOnlyTextView *textOf(int slot);
    void buildText(int slot);
    void buildCloseBox();

    // Frame kFirstRoundFrame + i and its text box are element i.
    std::array<QGroupBox *, kFirstRoundFrameCount> m_frames{};
    std::array<ReadOnlyTextView *, kFirstRoundFrameCount> m_texts{};
    QFrame *m_shape = nullptr;
    ClickLabel *m_close = nullptr;
    QTimer m_rest; // makes the hidden frames' text boxes
};

} // namespace zavevu
