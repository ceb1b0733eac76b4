#pragma once
#include <array>
#include <cstddef>
#include <source_location>

// The World Cups and what every window shows for each of them. Every window
// and test reads this one table and counts from it: a new edition is one more
// row, and each row says what its edition has (a row of the summary table, a
// frame of the first-round window, match sheets) by the fields it fills.
namespace zavevu {

// A row's year, and the line of this file that writes it: the checks of
// what a row says against its year or against the content name that line
// (content/contentcheck.h). It reads as the year, except where a template
// or a printf takes it as it is (QTest's <<, addRow("%d")): int(e.year) there.
struct RowYear {
    int value = 0;
    int line = 0;
    constexpr RowYear() = default;
    // Taken where the row writes its year: the location is the row's.
    constexpr RowYear(int year, std::source_location at = std::source_location::current())
        : value(year)
        , line(int(at.line()))
    {
    }
    constexpr operator int() const { return value; }
};

// What a row of the catalogue says about its edition; leave out what the
// edition does not have.
struct EditionRow {
    RowYear year;
    const char *bracketTitle;   // title the bracket window's fill sets
    const char *bracketWindow;  // object name of the edition's bracket window
    int mascot = 0;             // bitmap number, or 0 for none
    const char *firstRoundCaption = ""; // its first-round frame's caption, or "" for none
    const char *sheetTitle = ""; // title of the match sheet window, or "" for no sheets
    // The summary table's row, or null strings for none.
    const char *summaryHost = nullptr;
    const char *summaryChampion = nullptr;
    const char *summaryRunnerUp = nullptr;

    constexpr bool hasSummaryRow() const { return summaryHost != nullptr; }
    constexpr bool hasFirstRound() const { return firstRoundCaption[0] != '\0'; }
    constexpr bool hasSheets() const { return sheetTitle[0] != '\0'; }
};

// The first-round window's design numbers its frames from Frame1(3).
constexpr int kFirstRoundFrame = 3;

// A row with what follows from its place in the catalogue: written nowhere,
// so that a row cannot disagree with where it stands.
struct Edition : EditionRow {
    int number;          // the value of MundialActual: the row's place, from 1
    int poster;          // bitmap number: the poster of a year is bitmap:<year>
    int firstRoundFrame; // element of the first-round window, or 0 for none:
                         // the editions that have one take the frames in order
};

namespace catalogue {

template <std::size_t N>
constexpr std::array<Edition, N> placed(const std::array<EditionRow, N> &rows)
{
    std::array<Edition, N> out{};
    int frame = kFirstRoundFrame;
    for (std::size_t i = 0; i < N; ++i) {
        const EditionRow &row = rows[i];
        out[i] = Edition{row, int(i) + 1, row.year.value, row.hasFirstRound() ? frame++ : 0};
    }
    return out;
}

} // namespace catalogue

inline constexpr auto kEditions = catalogue::placed(std::to_array<EditionRow>({
    {.year = 1930,
     .bracketTitle = "MUNDIAL URUGUAY - 1930", .bracketWindow = "frm1930",
     .sheetTitle = "MUNDIAL DE ZAVEVU URUGUAY 1930",
     .summaryHost = "Uruguay", .summaryChampion = "Uruguay", .summaryRunnerUp = "Argentina"},
    {.year = 1934,
     .bracketTitle = "MUNDIAL ITALIA - 1934", .bracketWindow = "frmFinales",
     .sheetTitle = "MUNDIAL DE ZAVEVU ITALIA 1934",
     .summaryHost = "Italia", .summaryChampion = "Italia", .summaryRunnerUp = "Checoslovaquia"},
    {.year = 1938,
     .bracketTitle = "MUNDIAL FRANCIA - 1938", .bracketWindow = "frmFinales",
     .sheetTitle = "MUNDIAL DE ZAVEVU FRANCIA 1938",
     .summaryHost = "Francia", .summaryChampion = "Italia", .summaryRunnerUp = "Hungría"},
    {.year = 1950,
     .bracketTitle = "MUNDIAL BRASIL - 1950", .bracketWindow = "frm1950",
     .sheetTitle = "MUNDIAL DE ZAVEVU BRASIL 1950",
     .summaryHost = "Brasil", .summaryChampion = "Uruguay", .summaryRunnerUp = "Brasil"},
    {.year = 1954,
     .bracketTitle = "MUNDIAL SUIZA - 1954", .bracketWindow = "frm545862",
     .firstRoundCaption = "MUNDIAL 1954 - SUIZA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU SUIZA 1954",
     .summaryHost = "Suiza", .summaryChampion = "Alemania", .summaryRunnerUp = "Hungría"},
    {.year = 1958,
     .bracketTitle = "MUNDIAL SUECIA - 1958", .bracketWindow = "frm545862",
     .firstRoundCaption = "MUNDIAL 1958 - SUECIA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU SUECIA 1958",
     .summaryHost = "Suecia", .summaryChampion = "Brasil", .summaryRunnerUp = "Suecia"},
    {.year = 1962,
     .bracketTitle = "MUNDIAL CHILE - 1962", .bracketWindow = "frm545862",
     .firstRoundCaption = "MUNDIAL 1962 - CHILE - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU CHILE 1962",
     .summaryHost = "Chile", .summaryChampion = "Brasil", .summaryRunnerUp = "Checoslovaquia"},
    {.year = 1966,
     .bracketTitle = "MUNDIAL INGLATERRA - 1966", .bracketWindow = "frm545862",
     .mascot = 66,
     .firstRoundCaption = "MUNDIAL 1966 - INGLATERRA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU INGLATERRA 1966",
     .summaryHost = "Inglaterra", .summaryChampion = "Inglaterra", .summaryRunnerUp = "Alemania"},
    {.year = 1970,
     .bracketTitle = "MUNDIAL MEXICO - 1970", .bracketWindow = "frm545862",
     .mascot = 70,
     .firstRoundCaption = "MUNDIAL 1970 - MEXICO - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU MEXICO 1970",
     .summaryHost = "Mexico", .summaryChampion = "Brasil", .summaryRunnerUp = "Italia"},
    {.year = 1974,
     .bracketTitle = "MUNDIAL ALEMANIA - 1974", .bracketWindow = "frm1974",
     .mascot = 74,
     .firstRoundCaption = "MUNDIAL 1974 - ALEMANIA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU ALEMANIA 1974",
     .summaryHost = "Alemania", .summaryChampion = "Alemania", .summaryRunnerUp = "Holanda"},
    {.year = 1978,
     .bracketTitle = "MUNDIAL ARGENTINA - 1978", .bracketWindow = "frm1974",
     .mascot = 78,
     .firstRoundCaption = "MUNDIAL 1978 - ARGENTINA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU ARGENTINA 1978",
     .summaryHost = "Argentina", .summaryChampion = "Argentina", .summaryRunnerUp = "Holanda"},
    {.year = 1982,
     .bracketTitle = "MUNDIAL ESPAÑA - 1982", .bracketWindow = "frm1982",
     .mascot = 82,
     .firstRoundCaption = "MUNDIAL 1982 - ESPAÑA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU ESPAÑA 1982",
     .summaryHost = "España", .summaryChampion = "Italia", .summaryRunnerUp = "Alemania"},
    {.year = 1986,
     .bracketTitle = "MUNDIAL MEXICO - 1986", .bracketWindow = "frmFinales",
     .mascot = 86,
     .firstRoundCaption = "MUNDIAL 1986 - MEXICO - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU MEXICO 1986",
     .summaryHost = "Mexico", .summaryChampion = "Argentina", .summaryRunnerUp = "Alemania"},
    {.year = 1990,
     .bracketTitle = "MUNDIAL ITALIA - 1990", .bracketWindow = "frmFinales",
     .mascot = 90,
     .firstRoundCaption = "MUNDIAL 1990 - ITALIA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU ITALIA 1990",
     .summaryHost = "Italia", .summaryChampion = "Alemania", .summaryRunnerUp = "Argentina"},
    {.year = 1994,
     .bracketTitle = "MUNDIAL EE.UU. - 1994", .bracketWindow = "frmFinales",
     .mascot = 94,
     .firstRoundCaption = "MUNDIAL 1994 - U.S.A. - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU EE.UU. 1994",
     .summaryHost = "U.S.A.", .summaryChampion = "Brasil", .summaryRunnerUp = "Italia"},
    {.year = 1998,
     .bracketTitle = "MUNDIAL FRANCIA - 1998", .bracketWindow = "frmFinales",
     .mascot = 98,
     .firstRoundCaption = "MUNDIAL 1998 - FRANCIA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU FRANCIA 1998",
     .summaryHost = "Francia", .summaryChampion = "Francia", .summaryRunnerUp = "Brasil"},
    {.year = 2002,
     .bracketTitle = "MUNDIAL COREA/JAPON - 2002", .bracketWindow = "frmFinales",
     .mascot = 2,
     .firstRoundCaption = "MUNDIAL 2002 - COREA / JAPON - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU COREA JAPON 2002",
     .summaryHost = "Japón", .summaryChampion = "Brasil", .summaryRunnerUp = "Alemania"},
    {.year = 2006,
     .bracketTitle = "MUNDIAL ALEMANIA - 2006", .bracketWindow = "frmFinales",
     .mascot = 6,
     .firstRoundCaption = "MUNDIAL 2006 -  ALEMANIA 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU ALEMANIA 2006",
     .summaryHost = "Alemania", .summaryChampion = "Italia", .summaryRunnerUp = "Francia"},
    {.year = 2010,
     .bracketTitle = "MUNDIAL SUDAFRICA - 2010", .bracketWindow = "frmFinales",
     .mascot = 10,
     .firstRoundCaption = "MUNDIAL 2010 - SUDAFRICA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU SUDAFRICA 2010",
     .summaryHost = "Sudáfrica", .summaryChampion = "España", .summaryRunnerUp = "Holanda"},
    {.year = 2014,
     .bracketTitle = "MUNDIAL BRASIL - 2014", .bracketWindow = "frmFinales",
     .mascot = 14,
     .firstRoundCaption = "MUNDIAL 2014 - BRASIL - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU BRASIL 2014",
     .summaryHost = "Brasil", .summaryChampion = "Alemania", .summaryRunnerUp = "Argentina"},
    {.year = 2018,
     .bracketTitle = "MUNDIAL RUSIA - 2018", .bracketWindow = "frmFinales",
     .mascot = 18,
     .firstRoundCaption = "MUNDIAL 2018 - RUSIA - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU RUSIA 2018",
     .summaryHost = "Rusia", .summaryChampion = "Francia", .summaryRunnerUp = "Croacia"},
    {.year = 2022,
     .bracketTitle = "MUNDIAL QATAR - 2022", .bracketWindow = "frmFinales",
     .mascot = 22,
     .firstRoundCaption = "MUNDIAL 2022 - QATAR - 1º RONDA",
     .sheetTitle = "MUNDIAL DE ZAVEVU QATAR 2022",
     .summaryHost = "Qatar", .summaryChampion = "Argentina", .summaryRunnerUp = "Francia"},
}));

constexpr int kEditionCount = int(kEditions.size());

inline const std::array<Edition, kEditionCount> &editions() { return kEditions; }

// The edition with this number, or nullptr outside 1..kEditionCount.
const Edition *edition(int number);

// The edition whose group stage the first-round window shows in this frame,
// or nullptr when no edition has the frame.
const Edition *editionOfFirstRoundFrame(int frame);

namespace catalogue {

constexpr int count(bool (EditionRow::*has)() const)
{
    int n = 0;
    for (const Edition &e : kEditions)
        n += (e.*has)();
    return n;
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

// An edition's number is its place in the table, and the windows, the tab
// order round the map and the tests count the editions in that order: a row
// written out of place would give every later edition another's number.
constexpr bool yearsInOrder()
{
    for (int i = 1; i < kEditionCount; ++i)
        if (kEditions[i - 1].year.value >= kEditions[i].year.value)
            return false;
    return true;
}

} // namespace catalogue

static_assert(catalogue::yearsInOrder(), "the editions are in year order: each row of kEditions follows the earlier World Cups");
static_assert(catalogue::summaryRowsComeFirst(), "the editions with a summary row come first, with no gap");

// Rows of the summary table below its header, one per edition that has one.
constexpr int kSummaryRowCount = catalogue::count(&Edition::hasSummaryRow);

// The first-round window's frames: kFirstRoundFrameCount of them, numbered on
// from kFirstRoundFrame.
constexpr int kFirstRoundFrameCount = catalogue::count(&Edition::hasFirstRound);

// The bracket windows, in the order the bracket opening closes them.
#define ZAVEVU_BRACKET_WINDOW(name) #name,
inline constexpr auto kBracketWindows = std::to_array<const char *>({
#include "core/bracketwindows.inc"
});
#undef ZAVEVU_BRACKET_WINDOW

namespace catalogue {

constexpr bool sameName(const char *a, const char *b)
{
    while (*a && *a == *b)
        ++a, ++b;
    return *a == *b;
}

// A window name nothing draws would open no bracket.
constexpr bool everyBracketWindowKnown()
{
    for (const Edition &e : kEditions) {
        bool known = false;
        for (const char *name : kBracketWindows)
            known = known || sameName(e.bracketWindow, name);
        if (!known)
            return false;
    }
    return true;
}

} // namespace catalogue

static_assert(catalogue::everyBracketWindowKnown(), "each edition's bracketWindow is one of core/bracketwindows.inc");

// The bracket window that the opening picks for an edition number. Any value
// that is not one of the other five windows' editions falls to frmFinales.
const char *bracketWindowFor(int number);

} // namespace zavevu
