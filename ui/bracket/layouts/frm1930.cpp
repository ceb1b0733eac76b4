// frm1930: the 1930 World Cup. The fifteen first-round matches in four
// groups, one match label and one ball button per match, then the two
// semi-finals between the group winners and the final. No match for third
// place, no mascot and no "1º RONDA" button (the first round is drawn here);
// the globe is Image2 and the standings box has two places only.
#include "ui/bracket/layout.h"

namespace zavevu::bracket {

using namespace shorthand;

const Layout &frm1930Layout()
{
    static const Layout layout{
        .windowName = "frm1930",
        .poster = {7350, 240, 1215, 1185},
        .championName = "Image2",
        .champion = {7740, 3570, 555, 465},
        .standingsBox = {7290, 3900, 1485, 1035},
        .balls = {
            // first round, one per match
            {0, 3300, 120}, {1, 3300, 420}, {2, 3300, 750},
            {3, 3300, 1140}, {4, 3300, 1470}, {5, 3300, 1770},
            {6, 3300, 2220}, {7, 3300, 2520}, {8, 3300, 2850}, {9, 3300, 3180}, {10, 3300, 3540}, {11, 3300, 3840},
            {12, 3300, 4290}, {13, 3300, 4590}, {14, 3300, 4890},
            // numbered from the final backwards
            {15, 8550, 2340}, {16, 6060, 3780}, {17, 6030, 930},
        },
        .labels = {
            // a match label and the ball button of its row store the same key
            {0, 2625, 150, R, 0}, {1, 2625, 480, R, 1}, {2, 2625, 810, R, 2},
            {3, 2625, 1200, R, 3}, {4, 2625, 1530, R, 4}, {5, 2625, 1830, R, 5},
            {6, 2625, 2250, R, 6}, {7, 2625, 2580, R, 7}, {8, 2625, 2910, R, 8},
            {9, 2625, 3240, R, 9}, {10, 2625, 3570, R, 10}, {11, 2625, 3900, R, 11},
            {12, 2625, 4320, R, 12}, {13, 2625, 4620, R, 13}, {14, 2625, 4920, R, 14},
            // team labels store their own index, under which 1930 has no sheet
            {24, 5415, 840, R, 24}, {25, 5415, 1140, R, 25},
            {26, 5475, 3690, R, 26}, {27, 5475, 3990, R, 27},
            {28, 7875, 2250, R, 28}, {29, 7875, 2550, R, 29},
            // standings box: champion and runner-up
            {30, 480, 210, C, kChampionSheet, true},
            {34, 480, 600, C, kChampionSheet, true},
        },
        .lines = {
            {1, 36, 3840, 600, 4050, 600}, {1, 37, 3870, 1530, 4080, 1530}, {4, 0, 4110, 600, 4110, 1530},
            {1, 39, 3840, 3150, 4050, 3150}, {1, 40, 3870, 4680, 4080, 4680}, {4, 1, 4110, 3150, 4110, 4710},
            {1, 2, 6480, 1050, 6690, 1050}, {1, 3, 6510, 3900, 6720, 3900}, {4, 2, 6750, 1050, 6750, 3900},
        },
        .rounds = {
            {0, 14, Round::FirstStage}, {15, 15, Round::Final}, {16, 17, Round::SemiFinal},
        },
    };
    return layout;
}

} // namespace zavevu::bracket
