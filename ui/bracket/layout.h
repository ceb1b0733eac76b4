#pragma once
#include "core/twips.h"

#include <optional>
#include <vector>

// A bracket window declared as data: every control with its place, what a
// click on it stores, and the connector lines. Geometry only: the editions a
// window serves are the catalogue's (core/editions.h) and the captions it
// writes for each are content (content/brackets/). One BracketWindow class
// gives any layout life.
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

// The round a ball's match belongs to, as the bracket draws it: the knockout
// rounds, or for an edition without one the stage that holds the match.
enum class Round {
    FirstStage,   // "Primera fase": 1930's groups, 1950's first round
    SecondStage,  // "Segunda fase": the second group stage of 1974 to 1982
    FinalPool,    // "Cuadrangular final": 1950's final group of four
    RoundOf16,
    QuarterFinal,
    SemiFinal,
    ThirdPlace,
    Final,
};

// What a reader hears: "Cuartos de final".
const char *roundName(Round round);

// Balls first..last (indices) of one round.
struct RoundSpan {
    int first, last;
    Round round;
};

struct Layout {
    const char *windowName;
    TwipsRect poster;                  // Image1: the poster, click 98
    bool hasMascot = false;            // Image2 is the mascot place (click 98)
    TwipsRect mascot = {};
    const char *championName;          // "Image2" or "Image4": the globe, click 100
    TwipsRect champion;
    TwipsRect standingsBox;            // Frame1
    bool hasFirstRoundButton = false;  // Command1 "1º RONDA"
    TwipsRect firstRoundButton = {};   // hidden for an edition without a first round
    std::vector<BallSlot> balls;
    std::vector<LabelSlot> labels;
    std::vector<LineSlot> lines;
    std::vector<RoundSpan> rounds;     // every ball in one span
};

// The round of the layout's ball with this index, or none.
std::optional<Round> roundOfBall(const Layout &layout, int ball);

// Short names that keep the layout tables readable as tables.
namespace shorthand {
constexpr int N = kNoAction;
constexpr Align R = Align::Right;
constexpr Align L = Align::Left;
constexpr Align C = Align::Centre;
} // namespace shorthand

// The layouts, each in the file of its window's name: frm1930Layout() in
// layouts/frm1930.cpp.
#define ZAVEVU_BRACKET_WINDOW(name) const Layout &name##Layout();
#include "core/bracketwindows.inc"
#undef ZAVEVU_BRACKET_WINDOW

// The layout of the bracket window with this object name, or nullptr.
const Layout *layoutNamed(const char *windowName);

} // namespace zavevu::bracket
