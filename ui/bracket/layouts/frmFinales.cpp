// frmFinales: the round-of-16 bracket of 1934, 1938 and 1986 to 2006. Eight
// round-of-16 matches, four quarter-finals, two semi-finals, the final and
// the match for third place, drawn from left to right. Team labels do
// nothing on a click; their ball buttons open the sheets.
#include "ui/bracket/layout.h"

namespace zavevu::bracket {

using namespace shorthand;

const Layout &frmFinalesLayout()
{
    static const Layout layout{
        .windowName = "frmFinales",
        .poster = {7620, 180, 1185, 1065},
        .hasMascot = true,
        .mascot = {5100, 2190, 975, 885},
        .championName = "Image4",
        .champion = {7920, 3150, 555, 465},
        .standingsBox = {7470, 3480, 1485, 1215},
        .hasFirstRoundButton = true,
        .firstRoundButton = {7470, 4860, 1485, 405},
        .balls = {
            {0, 1980, 210}, {1, 1980, 840}, {2, 1980, 1530}, {3, 1980, 2190},
            {4, 1980, 2850}, {5, 1980, 3540}, {6, 1980, 4170}, {7, 1980, 4830},
            {8, 4350, 480}, {9, 4350, 1830}, {10, 4350, 3180}, {11, 4350, 4530},
            {12, 6720, 1080}, {13, 6750, 3900}, {14, 8040, 2520}, {15, 6810, 4890},
        },
        .labels = {
            // round of 16
            {0, 1365, 90, R, N}, {1, 1365, 390, R, N}, {2, 1365, 750, R, N}, {3, 1365, 1050, R, N},
            {4, 1365, 1410, R, N}, {5, 1365, 1710, R, N}, {6, 1365, 2070, R, N}, {7, 1365, 2370, R, N},
            {8, 1365, 2730, R, N}, {9, 1365, 3030, R, N}, {10, 1365, 3390, R, N}, {11, 1365, 3690, R, N},
            {12, 1365, 4050, R, N}, {13, 1365, 4350, R, N}, {14, 1365, 4710, R, N}, {15, 1365, 5010, R, N},
            // quarter-finals
            {16, 3765, 420, R, N}, {17, 3765, 660, R, N}, {18, 3765, 1770, R, N}, {19, 3765, 1980, R, N},
            {20, 3765, 3090, R, N}, {21, 3765, 3330, R, N}, {22, 3765, 4440, R, N}, {23, 3765, 4650, R, N},
            // semi-finals, final, third place
            {24, 6165, 1020, R, N}, {25, 6165, 1230, R, N}, {26, 6195, 3810, R, N}, {27, 6195, 4050, R, N},
            {28, 7500, 2460, R, N}, {29, 7500, 2670, R, N}, {31, 6210, 4830, R, N}, {32, 6210, 5040, R, N},
            // standings box: champion, runner-up, third
            {30, 480, 210, C, kChampionSheet, true},
            {34, 480, 540, C, kChampionSheet, true},
            {33, 480, 900, C, kChampionSheet, true},
        },
        .lines = {
            {1, 24, 2400, 360, 2610, 360}, {1, 25, 2400, 990, 2610, 990}, {3, 0, 2670, 360, 2670, 990},
            {1, 27, 2400, 1680, 2610, 1680}, {1, 28, 2400, 2310, 2610, 2310}, {3, 1, 2670, 1680, 2670, 2310},
            {1, 30, 2400, 3000, 2610, 3000}, {1, 31, 2400, 3630, 2610, 3630}, {3, 2, 2670, 3000, 2670, 3630},
            {1, 33, 2400, 4320, 2610, 4320}, {1, 34, 2400, 4950, 2610, 4950}, {3, 3, 2670, 4320, 2670, 4950},
            {1, 36, 4770, 630, 4980, 630}, {1, 37, 4800, 1950, 5010, 1950}, {4, 0, 5040, 630, 5040, 1950},
            {1, 39, 4740, 3330, 4950, 3330}, {1, 40, 4770, 4650, 4980, 4650}, {4, 1, 5010, 3330, 5010, 4650},
            {1, 2, 7080, 1290, 7290, 1290}, {4, 2, 7320, 1290, 7320, 2340},
            {1, 3, 7080, 4020, 7290, 4020}, {4, 3, 7320, 3000, 7320, 4020},
        },
        .rounds = {
            {0, 7, Round::RoundOf16}, {8, 11, Round::QuarterFinal}, {12, 13, Round::SemiFinal},
            {14, 14, Round::Final}, {15, 15, Round::ThirdPlace},
        },
    };
    return layout;
}

} // namespace zavevu::bracket
