// frm1974: the second group stage of 1974 and 1978. The six matches of each
// of the two second-round groups, the first two places of each group, the
// final between the group winners and the match for third place between the
// runners-up. Every label stores its own index; only the match labels have a
// sheet under it.
#include "ui/bracket/layout.h"

namespace zavevu::bracket {

using namespace shorthand;

const Layout &secondRoundLayout()
{
    static const Layout layout{
        "frm1974",
        {10, 11},
        {7110, 90, 1305, 1185},
        true,
        {4380, 2070, 1335, 1245},
        "Image4",
        {7440, 3180, 555, 465},
        {7020, 3510, 1485, 1185},
        true,
        {7020, 4920, 1515, 405},
        {},
        {
            // upper group, lower group
            {0, 3300, 420}, {1, 3300, 750}, {2, 3300, 1080}, {3, 3300, 1410}, {4, 3300, 1740}, {5, 3300, 2070},
            {6, 3300, 3030}, {7, 3300, 3360}, {8, 3300, 3690}, {9, 3300, 4020}, {10, 3300, 4350}, {11, 3300, 4680},
            // final, third place
            {12, 8190, 2220}, {13, 6240, 4950},
        },
        {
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
        {
            {1, 0, 3690, 570, 3900, 570}, {1, 7, 3690, 2160, 3900, 2160}, {2, 0, 3960, 600, 3960, 2160},
            {1, 11, 3690, 3180, 3900, 3180}, {1, 16, 3690, 4800, 3900, 4800}, {2, 3, 3960, 3210, 3960, 4800},
            {1, 2, 6000, 1200, 6210, 1200}, {1, 1, 6030, 3840, 6240, 3840}, {2, 1, 6270, 1200, 6270, 3840},
        },
        {
            //       1974                                  1978
            {0, {"HOLANDA - 4 vs ARGENTINA - 0", "ITALIA - 0 vs ALEMANIA FED. - 0"}},
            {1, {"BRASIL - 1 vs ALEMANIA OR. - 0", "HOLANDA - 5 vs AUSTRIA - 1"}},
            {2, {"HOLANDA - 2 vs ALEMANIA OR. - 0", "ALEMANIA FED. - 2 vs HOLANDA - 2"}},
            {3, {"BRASIL - 2 vs ARGENTINA - 1", "ITALIA - 1 vs AUSTRIA - 0"}},
            {4, {"HOLANDA - 2 vs BRASIL - 0", "HOLANDA - 2 vs ITALIA - 1"}},
            {5, {"ARGENTINA - 1 vs ALEMANIA OR. - 1", "AUSTRIA - 3 vs ALEMANIA FED. - 2"}},
            {6, {"ALEMANIA FED. - 2 vs YUGOSLAVIA - 0", "BRASIL - 3 vs PERU - 0"}},
            {7, {"POLONIA - 1 vs SUECIA - 0", "ARGENTINA - 2 vs POLONIA - 0"}},
            {8, {"POLONIA - 2 vs YUGOSLAVIA - 1", "POLONIA - 1 vs PERU - 0"}},
            {9, {"ALEMANIA FED. - 4 vs SUECIA - 2", "ARGENTINA - 0 vs BRASIL - 0"}},
            {10, {"ALEMANIA FED. - 1 vs POLONIA - 0", "BRASIL - 3 vs POLONIA - 1"}},
            {11, {"SUECIA - 2 vs YUGOSLAVIA - 1", "ARGENTINA - 6 vs PERU - 0"}},
            {14, {"1º HOLANDA", "1º HOLANDA"}},
            {15, {"2º POLONIA", "2º BRASIL"}},
            {16, {"1º ALEMANIA FED.", "1º ARGENTINA"}},
            {17, {"2º BRASIL", "2º ITALIA"}},
            // the final opposes the group winners and the match for third
            // place the runners-up, the lower group's team named first
            {24, {"ALEMANIA FED. - 2", "ARGENTINA - 3"}},
            {25, {"HOLANDA - 1", "HOLANDA - 1"}},
            {26, {"POLONIA - 1", "BRASIL - 2"}},
            {27, {"BRASIL - 0", "ITALIA - 1"}},
            {30, {"1º ALEMANIA FED.", "1º ARGENTINA"}},
            {33, {"3º POLONIA", "3º BRASIL"}},
            {34, {"2º HOLANDA", "2º HOLANDA"}},
        },
    };
    return layout;
}

} // namespace zavevu::bracket
