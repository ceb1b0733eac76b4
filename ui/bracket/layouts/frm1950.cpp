// frm1950: the 1950 World Cup, which had no knockout matches. The sixteen
// first-round matches in four groups, the four group winners by name, and
// the six matches of the final pool that decided the title. No mascot and no
// "1º RONDA" button (the first round is drawn here); the globe is Image2.
#include "ui/bracket/layout.h"

namespace zavevu::bracket {

using namespace shorthand;

const Layout &frm1950Layout()
{
    static const Layout layout{
        .windowName = "frm1950",
        .poster = {6480, 210, 1305, 1215},
        .championName = "Image2",
        .champion = {6930, 3870, 555, 465},
        .standingsBox = {6480, 4200, 1485, 1065},
        .balls = {
            // first round
            {0, 3090, 90}, {1, 3090, 390}, {2, 3090, 690}, {3, 3090, 960}, {4, 3090, 1290}, {5, 3090, 1590},
            {6, 3090, 1980}, {7, 3090, 2310}, {8, 3090, 2610}, {9, 3090, 2940}, {10, 3090, 3240}, {11, 3090, 3540},
            {12, 3090, 3900}, {13, 3090, 4200}, {14, 3090, 4560},
            {15, 3090, 4950},
            // final pool
            {16, 8370, 1530}, {17, 8370, 1890}, {18, 8370, 2250},
            {19, 8370, 2640}, {20, 8370, 3030}, {21, 8370, 3450},
        },
        .labels = {
            // first round: a match label stores the key of its row's ball button
            {0, 2325, 120, R, 0}, {1, 2325, 420, R, 1}, {2, 2325, 720, R, 2},
            {3, 2310, 1050, R, 3}, {4, 2325, 1350, R, 4}, {5, 2325, 1650, R, 5},
            {6, 2325, 2010, R, 6}, {7, 2325, 2340, R, 7}, {8, 2325, 2640, R, 8},
            {9, 2325, 2970, R, 9}, {10, 2325, 3270, R, 10}, {11, 2325, 3600, R, 11},
            {12, 2325, 3960, R, 12}, {13, 2325, 4290, R, 13}, {14, 2325, 4620, R, 14},
            {15, 2325, 5010, R, 15},
            // the group winners name a team, and no sheet belongs to a team
            {25, 4050, 900, L, N}, {24, 4050, 2880, L, N},
            {17, 4050, 4320, L, N}, {16, 4050, 4980, L, N},
            // final pool: Label1(i) sits on the row of ball button i - 2
            {18, 7635, 1590, R, 16}, {19, 7635, 1950, R, 17}, {20, 7635, 2310, R, 18},
            {21, 7635, 2700, R, 19}, {22, 7635, 3090, R, 20}, {23, 7635, 3510, R, 21},
            // standings box: champion, runner-up, third
            {30, 480, 150, C, kChampionSheet, true},
            {34, 480, 450, C, kChampionSheet, true},
            {33, 480, 750, C, kChampionSheet, true},
        },
        .lines = {
            {1, 1, 5070, 990, 5280, 990}, {1, 2, 5100, 5100, 5310, 5100}, {2, 1, 5340, 1020, 5340, 5070},
        },
        .rounds = {
            {0, 15, Round::FirstStage}, {16, 21, Round::FinalPool},
        },
    };
    return layout;
}

} // namespace zavevu::bracket
