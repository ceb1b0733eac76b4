// frmFinales: the round-of-16 bracket of 1934, 1938 and 1986 to 2006. Eight
// round-of-16 matches, four quarter-finals, two semi-finals, the final and
// the match for third place, drawn from left to right. Team labels do
// nothing on a click; their ball buttons open the sheets.
#include "ui/bracket/layout.h"

namespace zavevu::bracket {

using namespace shorthand;

const Layout &finalesLayout()
{
    static const Layout layout{
        "frmFinales",
        {2, 3, 13, 14, 15, 16, 17, 18},
        {7620, 180, 1185, 1065},
        true,
        {5100, 2190, 975, 885},
        "Image4",
        {7920, 3150, 555, 465},
        {7470, 3480, 1485, 1215},
        true,
        {7470, 4860, 1485, 405},
        {2, 3}, // 1934 and 1938 have no first-round text
        {
            {0, 1980, 210}, {1, 1980, 840}, {2, 1980, 1530}, {3, 1980, 2190},
            {4, 1980, 2850}, {5, 1980, 3540}, {6, 1980, 4170}, {7, 1980, 4830},
            {8, 4350, 480}, {9, 4350, 1830}, {10, 4350, 3180}, {11, 4350, 4530},
            {12, 6720, 1080}, {13, 6750, 3900}, {14, 8040, 2520}, {15, 6810, 4890},
        },
        {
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
        {
            {1, 24, 2400, 360, 2610, 360}, {1, 25, 2400, 990, 2610, 990}, {3, 0, 2670, 360, 2670, 990},
            {1, 27, 2400, 1680, 2610, 1680}, {1, 28, 2400, 2310, 2610, 2310}, {3, 1, 2670, 1680, 2670, 2310},
            {1, 30, 2400, 3000, 2610, 3000}, {1, 31, 2400, 3630, 2610, 3630}, {3, 2, 2670, 3000, 2670, 3630},
            {1, 33, 2400, 4320, 2610, 4320}, {1, 34, 2400, 4950, 2610, 4950}, {3, 3, 2670, 4320, 2670, 4950},
            {1, 36, 4770, 630, 4980, 630}, {1, 37, 4800, 1950, 5010, 1950}, {4, 0, 5040, 630, 5040, 1950},
            {1, 39, 4740, 3330, 4950, 3330}, {1, 40, 4770, 4650, 4980, 4650}, {4, 1, 5010, 3330, 5010, 4650},
            {1, 2, 7080, 1290, 7290, 1290}, {4, 2, 7320, 1290, 7320, 2340},
            {1, 3, 7080, 4020, 7290, 4020}, {4, 3, 7320, 3000, 7320, 4020},
        },
        {
            //       1934               1938                 1986                 1990                   1994                   1998                   2002                  2006
            {0, {"ITALIA - 7", "ITALIA - 2", "ARGENTINA - 1", "ALEMANIA - 2", "BRASIL - 1", "FRANCIA - 1", "ALEMANIA - 1", "1-1ºGRUPO A"}},
            {1, {"EE.UU. - 1", "NORUEGA - 1", "URUGUAY - 0", "HOLANDA - 1", "EE.UU. - 0", "PARAGUAY - 0", "PARAGUAY - 0", "1-2ºGRUPO B"}},
            {2, {"ESPAÑA - 3", "FRANCIA - 3", "INGLATERRA - 3", "R.CHECA - 4", "HOLANDA - 2", "ITALIA - 1", "MEXICO - 0", "2-1ºGRUPO C"}},
            {3, {"BRASIL - 1", "BELGICA - 1", "PARAGUAY - 0", "COSTA RICA - 1", "IRLANDA - 0", "NORUEGA - 0", "EEUU - 2", "2-2ºGRUPO D"}},
            {4, {"AUSTRIA - 3", "BRASIL - 6", "BELGICA - 4", "INGLATERRA - 1", "SUECIA - 3", "CROACIA - 1", "COREA - 2", "5-1ºGRUPO E"}},
            {5, {"FRANCIA - 2", "POLONIA - 5", "U.R.S.S - 3", "BELGICA - 0", "A.SAUDITA - 1", "RUMANIA - 0", "ITALIA - 1", "5-2ºGRUPO F"}},
            {6, {"HUNGRIA - 4", "R.CHECA - 3", "ESPAÑA - 5", "CAMERUN - 2", "RUMANIA - 3", "ALEMANIA - 2", "ESPAÑA - 1 (3)", "6-1ºGRUPO G"}},
            {7, {"EGIPTO - 2", "HOLANDA - 0", "DINAMARCA - 1", "COLOMBIA - 1", "ARGENTINA - 2", "MEXICO - 1", "IRLANDA - 1 (2)", "6-2ºGRUPO H"}},
            {8, {"R.CHECA - 2", "HUNGRIA - 6", "ALEMANIA - 1", "ARGENTINA - 1", "ITALIA - 2", "BRASIL - 4", "DINAMARCA - 0", "3-1ºGRUPO B"}},
            {9, {"RUMANIA - 1", "INDIAS HS. - 0", "MARRUECOS - 0", "BRASIL - 0", "NIGERIA - 1", "CHILE - 1", "INGLATERRA - 3", "3-2ºGRUPO A"}},
            {10, {"SUIZA - 3", "SUIZA - 1 [4]", "MEXICO - 2", "YUGOSLAVIA - 2", "ESPAÑA - 3", "DINAMARCA - 4", "BRASIL - 2", "4-1ºGRUPO D"}},
            {11, {"HOLANDA - 2", "ALEMANIA - 1 [2]", "BULGARIA - 0", "ESPAÑA - 1", "SUIZA - 0", "NIGERIA - 1", "BELGICA - 0", "4-2ºGRUPO C"}},
            {12, {"ALEMANIA - 5", "CUBA - 3 [2]", "FRANCIA - 2", "ITALIA - 2", "BULGARIA - 1 (3)", "HOLANDA - 2", "JAPON - 0", "7-1ºGRUPO F"}},
            {13, {"BELGICA - 2", "RUMANIA - 3 [1]", "ITALIA - 0", "URUGUAY - 0", "MEXICO - 1 (1)", "YUGOSLAVIA - 1", "TURQUIA - 1", "7-2ºGRUPO E"}},
            {14, {"SUECIA - 3", "SUECIA", "BRASIL - 4", "IRLANDA - 0 (5)", "ALEMANIA - 3", "ARGENTINA - 2 (4)", "SUECIA - 1", "8-1ºGRUPO H"}},
            {15, {"ARGENTINA - 2", "AUSTRIA", "POLONIA - 0", "RUMANIA - 0 (4)", "BELGICA - 2", "INGLATERRA - 2 (3)", "SENEGAL - 2", "8-2ºGRUPO G"}},
            {16, {"ITALIA - 1 [1]", "ITALIA - 3", "ARGENTINA - 2", "ALEMANIA - 1", "BRASIL - 3", "FRANCIA - 0 (4)", "ALEMANIA - 1", "A-GANADOR 1"}},
            {17, {"ESPAÑA - 1 [0]", "FRANCIA - 1", "INGLATERRA - 1", "R.CHECA - 0", "HOLANDA - 2", "ITALIA - 0 (3)", "EEUU - 0", "A-GANADOR 2"}},
            {18, {"AUSTRIA - 2", "BRASIL - 1 [2]", "BELGICA - 1 (5)", "INGLATERRA - 3", "SUECIA - 2 (5)", "CROACIA - 3", "COREA - 0 (5)", "B-GANADOR 5"}},
            {19, {"HUNGRIA - 1", "R.CHECA - 1 [1]", "ESPAÑA - 1 (4)", "CAMERUN - 2", "RUMANIA - 2 (4)", "ALEMANIA - 0", "ESPAÑA - 0 (3)", "B-GANADOR 6"}},
            {20, {"R.CHECA - 3", "HUNGRIA - 2", "ALEMANIA - 0 (4)", "ARGENTINA - 0 (3)", "ITALIA - 2", "BRASIL - 3", "INGLATERRA - 1", "C-GANADOR 3"}},
            {21, {"SUIZA - 2", "SUIZA - 0", "MEXICO - 0 (1)", "YUGOSLAVIA - 0 (2)", "ESPAÑA - 1", "DINAMARCA - 2", "BRASIL - 2", "C-GANADOR 4"}},
            {22, {"ALEMANIA - 2", "CUBA - 0", "FRANCIA - 1 (4)", "ITALIA - 1", "BULGARIA - 2", "HOLANDA - 2", "TURQUIA - 1", "D-GANADOR 7"}},
            {23, {"SUECIA - 1", "SUECIA - 8", "BRASIL - 1 (3)", "IRLANDA - 0", "ALEMANIA - 1", "ARGENTINA - 1", "SENEGAL - 0", "D-GANADOR 8"}},
            {24, {"ITALIA - 1", "ITALIA - 2", "ARGENTINA - 2", "ALEMANIA - 1 (4)", "BRASIL - 1", "FRANCIA - 2", "ALEMANIA - 1", "1-GANADOR A"}},
            {25, {"AUSTRIA - 0", "BRASIL - 1", "BELGICA - 0", "INGLATERRA - 1 (3)", "SUECIA - 0", "CROACIA - 1", "COREA - 0", "1-GANADOR B"}},
            {26, {"R.CHECA - 3", "HUNGRIA - 5", "ALEMANIA - 2", "ARGENTINA - 1 (4)", "ITALIA - 2", "BRASIL - 1 (4)", "BRASIL - 1", "2-GANADOR C"}},
            {27, {"ALEMANIA - 1", "SUECIA - 1", "FRANCIA - 0", "ITALIA - 1 (3)", "BULGARIA - 1", "HOLANDA - 1 (2)", "TURQUIA - 0", "2-GANADOR D"}},
            {28, {"ITALIA - 2", "ITALIA - 4", "ARGENTINA - 3", "ALEMANIA - 1", "BRASIL - 0 (3)", "FRANCIA - 3", "ALEMANIA - 0", "GANADOR 1"}},
            {29, {"R.CHECA - 1", "HUNGRIA - 2", "ALEMANIA - 2", "ARGENTINA - 0", "ITALIA - 0 (2)", "BRASIL - 0", "BRASIL - 2", "GANADOR 2"}},
            {30, {"1º ITALIA", "1º ITALIA", "1º ARGENTINA", "1º ALEMANIA", "1º BRASIL", "1º FRANCIA", "1º BRASIL", "1º CAMPEON"}},
            {31, {"ALEMANIA - 3", "BRASIL - 4", "FRANCIA - 4", "ITALIA - 2", "SUECIA - 4", "CROACIA - 2", "TURQUIA - 3", "PERDEDOR 1"}},
            {32, {"AUSTRIA - 2", "SUECIA - 2", "BELGICA - 2", "INGLATERRA - 1", "BULGARIA - 0", "HOLANDA - 1", "COREA - 2", "PERDEDOR 2"}},
            {33, {"3º ALEMANIA", "3º BRASIL", "3º FRANCIA", "3º ITALIA", "3º SUECIA", "3º CROACIA", "3º TURQUIA", "3º TERCERO"}},
            {34, {"2º R.CHECA", "2º HUNGRIA", "2º ALEMANIA", "2º ARGENTINA", "2º ITALIA", "2º BRASIL", "2º ALEMANIA", "2º SEGUNDO"}},
        },
    };
    return layout;
}

} // namespace zavevu::bracket
