#pragma once
#include <QWidget>

#include <array>

class QFrame;
class QGroupBox;

namespace zavevu {

class ClickLabel;
class ReadOnlyTextView;

// frmMundial: the group-stage results of one World Cup. It holds one frame
// with one text box per edition from 1954 (frame 3) to 2006 (frame 16), all
// at their design places; an opening shows one of them stretched over the
// window and hides the rest.
class FirstRoundWindow : public QWidget {
    Q_OBJECT
public:
    static constexpr int kFirstFrame = 3;
    static constexpr int kLastFrame = 16;

    FirstRoundWindow();

    // The opening after the window is loaded: window size, only this frame
    // shown and stretched, the closing square in the top right corner.
    // A frame outside 3..16 changes nothing.
    void showFrame(int frame);

private:
    void buildFrame(int frame);
    void buildCloseBox();

    static constexpr int kFrameCount = kLastFrame - kFirstFrame + 1;
    std::array<QGroupBox *, kFrameCount> m_frames{};
    std::array<ReadOnlyTextView *, kFrameCount> m_texts{};
    QFrame *m_shape = nullptr;
    ClickLabel *m_close = nullptr;
};

} // namespace zavevu
