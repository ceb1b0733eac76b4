#pragma once
#include <QString>

namespace zavevu {

// The object name of an element of a control array: "Label1(30)".
inline QString controlName(const char *array, int index)
{
    return QStringLiteral("%1(%2)").arg(QLatin1String(array)).arg(index);
}

inline QString controlName(const QString &array, int index)
{
    return QStringLiteral("%1(%2)").arg(array).arg(index);
}

} // namespace zavevu
