#pragma once
#include <QString>

// The fixed long texts: first-round results and the history tables of the
// other tournaments. Both are stored with LF line ends and shown with CR LF.
namespace zavevu {

// The first-round text of a frame of the first-round window (see
// core/editions.h); empty for a frame that no edition has.
QString firstRoundText(int frame);

// The history table stored under this id (content/tournaments/list.h names
// the ids); empty for an id with none.
QString historyTable(int id);

} // namespace zavevu
