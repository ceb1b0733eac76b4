#pragma once
#include <array>

// The eighteen World Cups and what every window shows for each of them.
// Every window reads this one table; no edition value is spelled elsewhere.
namespace zavevu {

struct Edition {
    int number;                 // 1..18, the value of MundialActual
    int year;
    const char *hostCaption;    // beside the flag on the main window
    int hostCaptionElement;     // element of the main window's Label5 array
    const char *bracketTitle;   // title the bracket window's fill sets
    const char *bracketWindow;  // object name of the edition's bracket window
    int poster;                 // bitmap number
    int mascot;                 // bitmap number, or 0 for none
    int firstRoundFrame;        // element of the first-round window, or 0 for none
    const char *firstRoundCaption;
    const char *sheetTitle;     // title of the match sheet window, or "" for none
    // Summary table row; null strings for 2006, which has no row.
    const char *summaryHost;
    const char *summaryChampion;
    const char *summaryRunnerUp;
};

constexpr int kEditionCount = 18;

const std::array<Edition, kEditionCount> &editions();

// The edition with this number, or nullptr outside 1..18.
const Edition *edition(int number);

// The bracket windows, in the order the bracket opening closes them.
constexpr std::array<const char *, 6> kBracketWindows = {
    "frmFinales", "frm1930", "frm1950", "frm545862", "frm1974", "frm1982"};

// The bracket window that the opening picks for an edition number. Any value
// that is not one of the other five windows' editions falls to frmFinales.
const char *bracketWindowFor(int number);

} // namespace zavevu
