#pragma once
#include <QString>

// What a screen reader calls a match sheet, and the control that opens it:
// the ball of a match by its round and result ("Final: ARGENTINA 3 -
// ALEMANIA FED 2"), the summary ("Resumen del Mundial 1986") and the
// champion ("Campeón del Mundial 1986: ARGENTINA"). The round comes from the
// layout of the edition's bracket window, the result from the sheet, the
// champion from the standings the bracket shows.
namespace zavevu {

QString sheetName(int edition, int key);

// The champion as the standings box shows it ("ARGENTINA"), or empty while
// the edition has none (2006).
QString championOf(int edition);

} // namespace zavevu
