#pragma once
#include "content/sheetparser.h"

// How a match sheet's text is made from its record: the empty lines between
// blocks, the headings and the labels are the program's; the record gives
// the facts.
namespace zavevu {

// The sheet's text, lines joined by CR LF; empty when there is no sheet.
QString composeSheet(int edition, int key);
QString composeSheet(const SheetRecord &record);

// The result a match sheet reports, to name what opens it: its score line
// with its blanks evened out, and after a drawn match replayed the replay's
// ("ITALIA 1 - ESPAÑA 1, desempate: ITALIA 1 - ESPAÑA 0"). Empty when the
// edition has no match sheet under the key (the summary and champion sheets
// report none).
QString sheetResult(int edition, int key);

} // namespace zavevu
