#pragma once
#include <QString>

// The fixed long texts: first-round results and the history tables of the
// other tournaments. Both are stored with LF line ends and shown with CR LF.
namespace zavevu {

// The first-round text of frame 3 (1954) to 16 (2006); empty for any other.
QString firstRoundText(int frame);

// History table 183 to 191; empty for any other id.
QString historyTable(int id);

// LF line ends to CR LF, for a text of any length.
QString withCrLf(const QString &text);

} // namespace zavevu
