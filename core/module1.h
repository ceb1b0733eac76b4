#pragma once
#include <QtGlobal>

// The two selection values that every window reads. Only the main window and
// the summary table write MundialActual; only the bracket windows write
// PartidoActual, each right before it asks for a sheet.
namespace zavevu::Module1 {
extern qint16 MundialActual; // edition number (core/editions.h), 0 before the first choice
extern qint16 PartidoActual; // sheet key of the last sheet asked for
}
