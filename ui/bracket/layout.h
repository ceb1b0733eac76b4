#pragma once
#include "core/twips.h"

#include <vector>

// A bracket window declared as data: every control with its place, what a
// click on it stores, the connector lines, and the label texts of each
// edition the window serves. One BracketWindow class gives any layout life.
namespace zavevu::bracket {

constexpr int kNoAction = -1;
constexpr int kSummarySheet = 98;
constexpr int kChampionSheet = 100;

enum class Align { Right, Left, Centre };

// A Label1 element. Outside the standings box its text grows from its
// anchored edge; inside the box it stays centred.
struct LabelSlot {
    int index;
    int left, top;       // twips; inside the box relative to the box
    Align align;
    int key;             // what a click stores, or kNoAction
    bool inBox = false;
};

// An Image3 element: a ball button, 360 x 360, whose key is its index.
struct BallSlot {
    int index;
    int left, top;
};

// A connector line of one of the arrays Line1 .. Line4.
struct LineSlot {
    int array;           // 1..4
    int index;
    int x1, y1, x2, y2;
};

// The texts of one Label1 element, one per edition the window serves, in
// the order of Layout::editions.
struct LabelTexts {
    int index;
    std::vector<const char *> byEdition;
};

struct Layout {
    const char *windowName;
    std::vector<int> editions;         // edition numbers this window serves
    TwipsRect poster;                  // Image1: the poster, click 98
    bool hasMascot = false;            // Image2 is the mascot place (click 98)
    TwipsRect mascot;
    const char *championName;          // "Image2" or "Image4": the globe, click 100
    TwipsRect champion;
    TwipsRect standingsBox;            // Frame1
    bool hasFirstRoundButton = false;  // Command1 "1º RONDA"
    TwipsRect firstRoundButton;
    std::vector<int> editionsWithoutFirstRound; // the button hides for these
    std::vector<BallSlot> balls;
    std::vector<LabelSlot> labels;
    std::vector<LineSlot> lines;
    std::vector<LabelTexts> texts;
};

// Short names that keep the layout tables readable as tables.
namespace shorthand {
constexpr int N = kNoAction;
constexpr Align R = Align::Right;
constexpr Align L = Align::Left;
constexpr Align C = Align::Centre;
} // namespace shorthand

// The six layouts.
const Layout &finalesLayout();       // frmFinales
const Layout &frm1930Layout();       // frm1930
const Layout &frm1950Layout();       // frm1950
const Layout &quarterFinalsLayout(); // frm545862
const Layout &secondRoundLayout();   // frm1974
const Layout &frm1982Layout();       // frm1982

// The layout of the bracket window with this object name, or nullptr.
const Layout *layoutNamed(const char *windowName);

} // namespace zavevu::bracket
