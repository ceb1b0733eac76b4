#pragma once
#include <array>

// The World Cups and what every window shows for each of them. Every window
// and test reads this one table and counts from it: a new edition is one more
// row, and each row says what its edition has (a row of the summary table, a
// frame of the first-round window, match sheets) by the fields it fills.
namespace zavevu {

struct Edition {
    int number;                 // the value of MundialActual: the row's place, from 1
    int year;
    const char *bracketTitle;   // title the bracket window's fill sets
    const char *bracketWindow;  // object name of the edition's bracket window
    int poster;                 // bitmap number
    int mascot = 0;             // bitmap number, or 0 for none
    int firstRoundFrame = 0;    // element of the first-round window, or 0 for none
    const char *firstRoundCaption = "";
    const char *sheetTitle = ""; // title of the match sheet window, or "" for no sheets
    // The summary table's row, or null strings for none.
    const char *summaryHost = nullptr;
    const char *summaryChampion = nullptr;
    const char *summaryRunnerUp = nullptr;

    constexpr bool hasSummaryRow() const { return summaryHost != nullptr; }
    constexpr bool hasFirstRound() const { return firstRoundFrame != 0; }
    constexpr bool hasSheets() const { return sheetTitle[0] != '\0'; }
};

inline constexpr auto kEditions = std::to_array<Edition>({
    {.number = 1, .year = 1930,
     .bracketTitle = "MUNDIAL URUGUAY - 1930", .bracketWindow = "frm1930",
     .poster = 1930,
     .sheetTitle = "MUNDIAL DE ZAVEVU URUGUAY 1930",
     .summaryHost = "Uruguay", .summaryChampion = "Uruguay", .summaryRunnerUp = "Argentina"},
    {.number = 2, .year = 1934,
     .bracketTitle = "MUNDIAL ITALIA - 1934", .bracketWindow = "frmFinales",
     .poster = 1934,
     .sheetTitle = "MUNDIAL DE ZAVEVU ITALIA 1934",
     .summaryHost = "Italia", .summaryChampion = "Italia", .summaryRunnerUp = "Checoslovaquia"},
    {.number = 3, .year = 1938,
     .bracketTitle = "MUNDIAL FRANCIA - 1938", .bracketWindow = "frmFinales",
     .poster = 1938,
     .sheetTitle = "MUNDIAL DE ZAVEVU FRANCIA 1938",
     .summaryHost = "Francia", .summaryChampion = "Italia", .summaryRunnerUp = "Hungría"},
    {.number = 4, .year = 1950,
     .bracketTitle = "MUNDIAL BRASIL - 1950", .bracketWindow = "frm1950",
     .poster = 1950,
     .sheetTitle = "MUNDIAL DE ZAVEVU BRASIL 1950",
     .summaryHost = "Brasil", .summaryChampion = "Uruguay", .summaryRunnerUp = "Brasil"},
    {.number = 5, .year = 1954,
     .bracketTitle = "MUNDIAL SUIZA - 1954", .bracketWindow = "frm545862",
     .poster = 1954,
     .firstRoundFrame = 3, .firstRoundCaption = "MUNDIAL 1954 - SUIZA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU SUIZA 1954",
     .summaryHost = "Suiza", .summaryChampion = "Alemania", .summaryRunnerUp = "Hungría"},
    {.number = 6, .year = 1958,
     .bracketTitle = "MUNDIAL SUECIA - 1958", .bracketWindow = "frm545862",
     .poster = 1958,
     .firstRoundFrame = 4, .firstRoundCaption = "MUNDIAL 1958 - SUECIA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU SUECIA 1958",
     .summaryHost = "Suecia", .summaryChampion = "Brasil", .summaryRunnerUp = "Suecia"},
    {.number = 7, .year = 1962,
     .bracketTitle = "MUNDIAL CHILE - 1962", .bracketWindow = "frm545862",
     .poster = 1962,
     .firstRoundFrame = 5, .firstRoundCaption = "MUNDIAL 1962 - CHILE - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU CHILE 1962",
     .summaryHost = "Chile", .summaryChampion = "Brasil", .summaryRunnerUp = "Checoslovaquia"},
    {.number = 8, .year = 1966,
     .bracketTitle = "MUNDIAL INGLATERRA - 1966", .bracketWindow = "frm545862",
     .poster = 1966, .mascot = 66,
     .firstRoundFrame = 6, .firstRoundCaption = "MUNDIAL 1966 - INGLATERRA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU INGLATERRA 1966",
     .summaryHost = "Inglaterra", .summaryChampion = "Inglaterra", .summaryRunnerUp = "Alemania"},
    {.number = 9, .year = 1970,
     .bracketTitle = "MUNDIAL MEXICO - 1970", .bracketWindow = "frm545862",
     .poster = 1970, .mascot = 70,
     .firstRoundFrame = 7, .firstRoundCaption = "MUNDIAL 1970 - MEXICO - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU MEXICO 1970",
     .summaryHost = "Mexico", .summaryChampion = "Brasil", .summaryRunnerUp = "Italia"},
    {.number = 10, .year = 1974,
     .bracketTitle = "MUNDIAL ALEMANIA - 1974", .bracketWindow = "frm1974",
     .poster = 1974, .mascot = 74,
     .firstRoundFrame = 8, .firstRoundCaption = "MUNDIAL 1974 - ALEMANIA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU ALEMANIA 1974",
     .summaryHost = "Alemania", .summaryChampion = "Alemania", .summaryRunnerUp = "Holanda"},
    {.number = 11, .year = 1978,
     .bracketTitle = "MUNDIAL ARGENTINA - 1978", .bracketWindow = "frm1974",
     .poster = 1978, .mascot = 78,
     .firstRoundFrame = 9, .firstRoundCaption = "MUNDIAL 1978 - ARGENTINA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU ARGENTINA 1978",
     .summaryHost = "Argentina", .summaryChampion = "Argentina", .summaryRunnerUp = "Holanda"},
    {.number = 12, .year = 1982,
     .bracketTitle = "MUNDIAL ESPAÑA - 1982", .bracketWindow = "frm1982",
     .poster = 1982, .mascot = 82,
     .firstRoundFrame = 10, .firstRoundCaption = "MUNDIAL 1982 - ESPAÑA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU ESPAÑA 1982",
     .summaryHost = "España", .summaryChampion = "Italia", .summaryRunnerUp = "Alemania"},
    {.number = 13, .year = 1986,
     .bracketTitle = "MUNDIAL MEXICO - 1986", .bracketWindow = "frmFinales",
     .poster = 1986, .mascot = 86,
     .firstRoundFrame = 11, .firstRoundCaption = "MUNDIAL 1986 - MEXICO - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU MEXICO 1986",
     .summaryHost = "Mexico", .summaryChampion = "Argentina", .summaryRunnerUp = "Alemania"},
    {.number = 14, .year = 1990,
     .bracketTitle = "MUNDIAL ITALIA - 1990", .bracketWindow = "frmFinales",
     .poster = 1990, .mascot = 90,
     .firstRoundFrame = 12, .firstRoundCaption = "MUNDIAL 1990 - ITALIA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU ITALIA 1990",
     .summaryHost = "Italia", .summaryChampion = "Alemania", .summaryRunnerUp = "Argentina"},
    {.number = 15, .year = 1994,
     .bracketTitle = "MUNDIAL EE.UU. - 1994", .bracketWindow = "frmFinales",
     .poster = 1994, .mascot = 94,
     .firstRoundFrame = 13, .firstRoundCaption = "MUNDIAL 1994 - U.S.A. - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU EE.UU. 1994",
     .summaryHost = "U.S.A.", .summaryChampion = "Brasil", .summaryRunnerUp = "Italia"},
    {.number = 16, .year = 1998,
     .bracketTitle = "MUNDIAL FRANCIA - 1998", .bracketWindow = "frmFinales",
     .poster = 1998, .mascot = 98,
     .firstRoundFrame = 14, .firstRoundCaption = "MUNDIAL 1998 - FRANCIA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU FRANCIA 1998",
     .summaryHost = "Francia", .summaryChampion = "Francia", .summaryRunnerUp = "Brasil"},
    {.number = 17, .year = 2002,
     .bracketTitle = "MUNDIAL COREA/JAPON - 2002", .bracketWindow = "frmFinales",
     .poster = 2002, .mascot = 2,
     .firstRoundFrame = 15, .firstRoundCaption = "MUNDIAL 2002 - COREA / JAPON - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU COREA JAPON 2002",
     .summaryHost = "Japón", .summaryChampion = "Brasil", .summaryRunnerUp = "Alemania"},
    {.number = 18, .year = 2006,
     .bracketTitle = "MUNDIAL ALEMANIA - 2006", .bracketWindow = "frmFinales",
     .poster = 2006, .mascot = 6,
     .firstRoundFrame = 16, .firstRoundCaption = "MUNDIAL 2006 -  ALEMANIA 1º RONDA"},
});

constexpr int kEditionCount = int(kEditions.size());

inline const std::array<Edition, kEditionCount> &editions() { return kEditions; }

// The edition with this number, or nullptr outside 1..kEditionCount.
const Edition *edition(int number);

// The edition whose group stage the first-round window shows in this frame,
// or nullptr when no edition has the frame.
const Edition *editionOfFirstRoundFrame(int frame);

namespace catalogue {

constexpr int count(bool (Edition::*has)() const)
{
    int n = 0;
    for (const Edition &e : kEditions)
        n += (e.*has)();
    return n;
}

constexpr bool numberedByPlace()
{
    for (int i = 0; i < kEditionCount; ++i)
        if (kEditions[i].number != i + 1)
            return false;
    return true;
}

// Row r of the summary table shows edition r: the editions that have a row
// come first, with no gap.
constexpr bool summaryRowsComeFirst()
{
    for (int i = 0; i < kEditionCount; ++i)
        if (kEditions[i].hasSummaryRow() != (i < count(&Edition::hasSummaryRow)))
            return false;
    return true;
}

constexpr int firstFirstRoundFrame()
{
    for (const Edition &e : kEditions)
        if (e.hasFirstRound())
            return e.firstRoundFrame;
    return 0;
}

// The first-round window keeps its frames in a row, in edition order.
constexpr bool firstRoundFramesInARow()
{
    int next = firstFirstRoundFrame();
    for (const Edition &e : kEditions)
        if (e.hasFirstRound() && e.firstRoundFrame != next++)
            return false;
    return true;
}

} // namespace catalogue

static_assert(catalogue::numberedByPlace(), "each edition's number is its place in kEditions, from 1");
static_assert(catalogue::summaryRowsComeFirst(), "the editions with a summary row come first, with no gap");
static_assert(catalogue::firstRoundFramesInARow(), "first-round frames are numbered one after another, in edition order");

// Rows of the summary table below its header, one per edition that has one.
constexpr int kSummaryRowCount = catalogue::count(&Edition::hasSummaryRow);

// The first-round window's frames: kFirstRoundFrameCount of them, numbered on
// from kFirstRoundFrame.
constexpr int kFirstRoundFrame = catalogue::firstFirstRoundFrame();
constexpr int kFirstRoundFrameCount = catalogue::count(&Edition::hasFirstRound);

// The bracket windows, in the order the bracket opening closes them.
constexpr std::array<const char *, 6> kBracketWindows = {
    "frmFinales", "frm1930", "frm1950", "frm545862", "frm1974", "frm1982"};

// The bracket window that the opening picks for an edition number. Any value
// that is not one of the other five windows' editions falls to frmFinales.
const char *bracketWindowFor(int number);

} // namespace zavevu
