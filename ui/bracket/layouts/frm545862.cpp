// frm545862: the quarter-final bracket of 1954, 1958, 1962, 1966 and 1970.
// Four quarter-finals, two semi-finals, the final and the match for third
// place, drawn from left to right. A team label stores its own index, under
// which these editions have no sheet; the ball buttons open the matches.
#include "ui/bracket/layout.h"

namespace zavevu::bracket {

using namespace shorthand;

const Layout &frm545862Layout()
{
    static const Layout layout{
        .windowName = "frm545862",
        .poster = {6900, 330, 1245, 1125},
        .hasMascot = true, // 1954, 1958 and 1962 leave the place empty
        .mascot = {3930, 2160, 1065, 1005},
        .championName = "Image4",
        .champion = {7260, 2820, 555, 465},
        .standingsBox = {6840, 3150, 1485, 1245},
        .hasFirstRoundButton = true,
        .firstRoundButton = {6840, 4860, 1485, 405},
        .balls = {
            {0, 2340, 330}, {1, 2370, 1620}, {2, 2370, 2970}, {3, 2370, 4320},
            {4, 5250, 1140}, {5, 5220, 3840}, {6, 7890, 2130}, {7, 6060, 4890},
        },
        .labels = {
            // quarter-finals
            {16, 1695, 270, R, 16}, {17, 1695, 540, R, 17}, {18, 1695, 1560, R, 18}, {19, 1695, 1830, R, 19},
            {20, 1695, 2880, R, 20}, {21, 1695, 3150, R, 21}, {22, 1695, 4230, R, 22}, {23, 1695, 4500, R, 23},
            // semi-finals, final, third place
            {24, 4680, 1050, R, 24}, {25, 4680, 1290, R, 25}, {26, 4680, 3780, R, 26}, {27, 4680, 4020, R, 27},
            {28, 7260, 2040, R, 28}, {29, 7260, 2280, R, 29}, {31, 5415, 4800, R, 31}, {32, 5415, 5040, R, 32},
            // standings box: champion, runner-up, third
            {30, 480, 210, C, kChampionSheet, true},
            {34, 480, 510, C, kChampionSheet, true},
            {33, 480, 840, C, kChampionSheet, true},
        },
        .lines = {
            {1, 36, 2790, 450, 3000, 450}, {1, 37, 2820, 1770, 3030, 1770}, {4, 0, 3060, 450, 3060, 1770},
            {1, 39, 2790, 3120, 3000, 3120}, {1, 40, 2820, 4440, 3030, 4440}, {4, 1, 3060, 3120, 3060, 4440},
            {1, 0, 5670, 1260, 5880, 1260}, {1, 1, 5700, 3960, 5910, 3960}, {4, 2, 5940, 1260, 5940, 3960},
        },
        .rounds = {
            {0, 3, Round::QuarterFinal}, {4, 5, Round::SemiFinal}, {6, 6, Round::Final}, {7, 7, Round::ThirdPlace},
        },
    };
    return layout;
}

} // namespace zavevu::bracket
