// frm1982: the 1982 World Cup. The three matches of each of the four
// second-round groups of three, the groups joined two by two into the
// semi-finals, the final and the match for third place. Only the ball
// buttons open match sheets: a click on a match or team label does nothing.
#include "ui/bracket/layout.h"

namespace zavevu::bracket {

using namespace shorthand;

const Layout &frm1982Layout()
{
    static const Layout layout{
        .windowName = "frm1982",
        .poster = {7380, 120, 1185, 1035},
        .hasMascot = true,
        .mascot = {5070, 2220, 1065, 945},
        .championName = "Image4",
        .champion = {7800, 2820, 555, 465},
        .standingsBox = {7350, 3150, 1485, 1275},
        .hasFirstRoundButton = true,
        .firstRoundButton = {7350, 4890, 1515, 405},
        .balls = {
            // second-round groups 1 to 4, three matches each
            {0, 3330, 120}, {1, 3330, 540}, {2, 3330, 990},
            {3, 3330, 1410}, {4, 3330, 1830}, {5, 3330, 2250},
            {6, 3330, 2730}, {7, 3330, 3150}, {8, 3330, 3600},
            {9, 3330, 4080}, {10, 3330, 4560}, {11, 3330, 4980},
            // semi-finals, final, third place
            {12, 6270, 1110}, {13, 6300, 3960}, {14, 8700, 2010}, {15, 6330, 4830},
        },
        .labels = {
            // match labels
            {0, 2745, 150, R, N}, {1, 2745, 600, R, N}, {2, 2745, 1020, R, N},
            {3, 2745, 1440, R, N}, {4, 2745, 1890, R, N}, {5, 2745, 2310, R, N},
            {6, 2745, 2760, R, N}, {7, 2745, 3210, R, N}, {8, 2745, 3660, R, N},
            {9, 2745, 4140, R, N}, {10, 2745, 4590, R, N}, {11, 2745, 5040, R, N},
            // team labels of the semi-finals, the final and the third place
            {24, 5700, 1020, R, N}, {25, 5700, 1260, R, N},
            {26, 5715, 3870, R, N}, {27, 5715, 4110, R, N},
            {28, 8115, 1920, R, N}, {29, 8115, 2160, R, N},
            {31, 5730, 4740, R, N}, {32, 5730, 4980, R, N},
            // standings box: champion, runner-up, third
            {30, 480, 180, C, kChampionSheet, true},
            {34, 480, 540, C, kChampionSheet, true},
            {33, 480, 930, C, kChampionSheet, true},
        },
        .lines = {
            {1, 0, 3765, 240, 3875, 240}, {1, 4, 3765, 1140, 3875, 1140}, {2, 1, 3930, 240, 3930, 1110},
            {1, 8, 3765, 1530, 3875, 1530}, {1, 10, 3765, 2460, 3875, 2460}, {2, 3, 3930, 1560, 3930, 2430},
            {1, 14, 3765, 2820, 3875, 2820}, {1, 16, 3765, 3780, 3875, 3780}, {2, 5, 3930, 2850, 3930, 3750},
            {1, 5, 3765, 4200, 3875, 4200}, {1, 3, 3825, 5160, 3935, 5160}, {2, 0, 3930, 4230, 3930, 5130},
            {1, 36, 4080, 660, 4290, 660}, {1, 37, 4110, 1980, 4320, 1980}, {4, 0, 4350, 660, 4350, 1980},
            {1, 39, 4080, 3300, 4290, 3300}, {1, 40, 4110, 4620, 4320, 4620}, {4, 1, 4350, 3300, 4350, 4620},
            {1, 1, 6690, 1260, 6900, 1260}, {1, 2, 6720, 4080, 6930, 4080}, {4, 2, 6960, 1260, 6960, 4080},
        },
        .rounds = {
            {0, 11, Round::SecondStage}, {12, 13, Round::SemiFinal}, {14, 14, Round::Final},
            {15, 15, Round::ThirdPlace},
        },
    };
    return layout;
}

} // namespace zavevu::bracket
