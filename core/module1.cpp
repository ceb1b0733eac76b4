#include "core/module1.h"

namespace zavevu::Module1 {
qint16 MundialActual = 0;
qint16 PartidoActual = 0;
}
