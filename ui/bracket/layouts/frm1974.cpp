// frm1974: the second group stage of 1974 and 1978. The six matches of each
// of the two second-round groups, the first two places of each group, the
// final between the group winners and the match for third place between the
// runners-up. Every label stores its own index; only the match labels have a
// sheet under it.
#include "ui/bracket/layout.h"

namespace zavevu::bracket {

using namespace shorthand;

const Layout &frm1974Layout()
{
    static const Layout layout{
        .windowName = "frm1974",
        .poster = {7110, 90, 1305, 1185},
        .hasMascot = true,
        .mascot = {4380, 2070, 1335, 1245},
        .championName = "Image4",
        .champion = {7440, 3180, 555, 465},
        .standingsBox = {7020, 3510, 1485, 1185},
        .hasFirstRoundButton = true,
        .firstRoundButton = {7020, 4920, 1515, 405},
        .balls = {
            // upper group, lower group
            {0, 3300, 420}, {1, 3300, 750}, {2, 3300, 1080}, {3, 3300, 1410}, {4, 3300, 1740}, {5, 3300, 2070},
            {6, 3300, 3030}, {7, 3300, 3360}, {8, 3300, 3690}, {9, 3300, 4020}, {10, 3300, 4350}, {11, 3300, 4680},
            // final, third place
            {12, 8190, 2220}, {13, 6240, 4950},
        },
        .labels = {
            // match labels, each on the row of the ball button with its index
            {0, 2685, 480, R, 0}, {1, 2685, 840, R, 1}, {2, 2685, 1140, R, 2},
            {3, 2685, 1440, R, 3}, {4, 2685, 1770, R, 4}, {5, 2685, 2100, R, 5},
            {6, 2685, 3060, R, 6}, {7, 2685, 3390, R, 7}, {8, 2685, 3750, R, 8},
            {9, 2685, 4050, R, 9}, {10, 2685, 4410, R, 10}, {11, 2685, 4740, R, 11},
            // group placings: upper winner and runner-up, lower winner and runner-up
            {14, 5400, 1110, R, 14}, {17, 5400, 1410, R, 17},
            {16, 5430, 3750, R, 16}, {15, 5430, 4050, R, 15},
            // final, third place
            {24, 7530, 2130, R, 24}, {25, 7530, 2370, R, 25},
            {26, 5610, 4860, R, 26}, {27, 5610, 5070, R, 27},
            // standings box: champion, runner-up, third
            {30, 480, 150, C, kChampionSheet, true},
            {34, 480, 510, C, kChampionSheet, true},
            {33, 480, 870, C, kChampionSheet, true},
        },
        .lines = {
            {1, 0, 3690, 570, 3900, 570}, {1, 7, 3690, 2160, 3900, 2160}, {2, 0, 3960, 600, 3960, 2160},
            {1, 11, 3690, 3180, 3900, 3180}, {1, 16, 3690, 4800, 3900, 4800}, {2, 3, 3960, 3210, 3960, 4800},
            {1, 2, 6000, 1200, 6210, 1200}, {1, 1, 6030, 3840, 6240, 3840}, {2, 1, 6270, 1200, 6270, 3840},
        },
        .rounds = {
            {0, 11, Round::SecondStage}, {12, 12, Round::Final}, {13, 13, Round::ThirdPlace},
        },
    };
    return layout;
}

} // namespace zavevu::bracket
