#include "core/editions.h"

#include <cstring>

namespace zavevu {

namespace {
const std::array<Edition, kEditionCount> kEditions = {{
    {1, 1930, "URUGUAY 1930", 1, "MUNDIAL URUGUAY - 1930", "frm1930", 1930, 0, 0, "",
     "MUNDIAL DE ZAVEVU URUGUAY 1930", "Uruguay", "Uruguay", "Argentina"},
    {2, 1934, "ITALIA 1934", 2, "MUNDIAL ITALIA - 1934", "frmFinales", 1934, 0, 0, "",
     "MUNDIAL DE ZAVEVU ITALIA 1934", "Italia", "Italia", "Checoslovaquia"},
    {3, 1938, "FRANCIA 1938", 3, "MUNDIAL FRANCIA - 1938", "frmFinales", 1938, 0, 0, "",
     "MUNDIAL DE ZAVEVU FRANCIA 1938", "Francia", "Italia", "Hungría"},
    {4, 1950, "BRASIL 1950", 4, "MUNDIAL BRASIL - 1950", "frm1950", 1950, 0, 0, "",
     "MUNDIAL DE ZAVEVU BRASIL 1950", "Brasil", "Uruguay", "Brasil"},
    {5, 1954, "SUIZA 1954", 5, "MUNDIAL SUIZA - 1954", "frm545862", 1954, 0, 3,
     "MUNDIAL 1954 - SUIZA - 1º RONDA", "MUNDIAL DE ZAVEVU SUIZA 1954", "Suiza", "Alemania", "Hungría"},
    {6, 1958, "SUECIA 1958", 6, "MUNDIAL SUECIA - 1958", "frm545862", 1958, 0, 4,
     "MUNDIAL 1958 - SUECIA - 1º RONDA", "MUNDIAL DE ZAVEVU SUECIA 1958", "Suecia", "Brasil", "Suecia"},
    {7, 1962, "CHILE 1962", 7, "MUNDIAL CHILE - 1962", "frm545862", 1962, 0, 5,
     "MUNDIAL 1962 - CHILE - 1º RONDA", "MUNDIAL DE ZAVEVU CHILE 1962", "Chile", "Brasil", "Checoslovaquia"},
    {8, 1966, "INGLATERRA 1966", 8, "MUNDIAL INGLATERRA - 1966", "frm545862", 1966, 66, 6,
     "MUNDIAL 1966 - INGLATERRA - 1º RONDA", "MUNDIAL DE ZAVEVU INGLATERRA 1966", "Inglaterra", "Inglaterra", "Alemania"},
    {9, 1970, "MEXICO 1970", 9, "MUNDIAL MEXICO - 1970", "frm545862", 1970, 70, 7,
     "MUNDIAL 1970 - MEXICO - 1º RONDA", "MUNDIAL DE ZAVEVU MEXICO 1970", "Mexico", "Brasil", "Italia"},
    {10, 1974, "ALEMANIA 1974", 10, "MUNDIAL ALEMANIA - 1974", "frm1974", 1974, 74, 8,
     "MUNDIAL 1974 - ALEMANIA - 1º RONDA", "MUNDIAL DE ZAVEVU ALEMANIA 1974", "Alemania", "Alemania", "Holanda"},
    {11, 1978, "ARGENTINA 1978", 11, "MUNDIAL ARGENTINA - 1978", "frm1974", 1978, 78, 9,
     "MUNDIAL 1978 - ARGENTINA - 1º RONDA", "MUNDIAL DE ZAVEVU ARGENTINA 1978", "Argentina", "Argentina", "Holanda"},
    {12, 1982, "ESPAÑA 1982", 12, "MUNDIAL ESPAÑA - 1982", "frm1982", 1982, 82, 10,
     "MUNDIAL 1982 - ESPAÑA - 1º RONDA", "MUNDIAL DE ZAVEVU ESPAÑA 1982", "España", "Italia", "Alemania"},
    {13, 1986, "MEXICO 1986", 13, "MUNDIAL MEXICO - 1986", "frmFinales", 1986, 86, 11,
     "MUNDIAL 1986 - MEXICO - 1º RONDA", "MUNDIAL DE ZAVEVU MEXICO 1986", "Mexico", "Argentina", "Alemania"},
    {14, 1990, "ITALIA 1990", 14, "MUNDIAL ITALIA - 1990", "frmFinales", 1990, 90, 12,
     "MUNDIAL 1990 - ITALIA - 1º RONDA", "MUNDIAL DE ZAVEVU ITALIA 1990", "Italia", "Alemania", "Argentina"},
    {15, 1994, "E.E.U.U. 1994", 15, "MUNDIAL EE.UU. - 1994", "frmFinales", 1994, 94, 13,
     "MUNDIAL 1994 - U.S.A. - 1º RONDA", "MUNDIAL DE ZAVEVU EE.UU. 1994", "U.S.A.", "Brasil", "Italia"},
    {16, 1998, "FRANCIA 1998", 16, "MUNDIAL FRANCIA - 1998", "frmFinales", 1998, 98, 14,
     "MUNDIAL 1998 - FRANCIA - 1º RONDA", "MUNDIAL DE ZAVEVU FRANCIA 1998", "Francia", "Francia", "Brasil"},
    {17, 2002, "COREA / JAPON 2002", 0, "MUNDIAL COREA/JAPON - 2002", "frmFinales", 2002, 2, 15,
     "MUNDIAL 2002 - COREA / JAPON - 1º RONDA", "MUNDIAL DE ZAVEVU COREA JAPON 2002", "Japón", "Brasil", "Alemania"},
    {18, 2006, "ALEMANIA 2006", 18, "MUNDIAL ALEMANIA - 2006", "frmFinales", 2006, 6, 16,
     "MUNDIAL 2006 -  ALEMANIA 1º RONDA", "", nullptr, nullptr, nullptr},
}};
} // namespace

const std::array<Edition, kEditionCount> &editions() { return kEditions; }

const Edition *edition(int number)
{
    if (number < 1 || number > kEditionCount)
        return nullptr;
    return &kEditions[number - 1];
}

const char *bracketWindowFor(int number)
{
    const Edition *e = edition(number);
    return e ? e->bracketWindow : "frmFinales";
}

} // namespace zavevu
