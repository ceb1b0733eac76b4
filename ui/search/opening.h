#pragma once

namespace zavevu::search {

struct Target;

// Opens a result as the program's own controls open the same thing: a
// sheet as its ball button does (MundialActual and PartidoActual set, the
// sheet window in front; an open bracket window follows the edition as a
// flag would make it), a group-text line in its edition's first-round
// window, a table row in the table's history window, either scrolled to
// the line.
void openResult(const Target &target);

} // namespace zavevu::search
