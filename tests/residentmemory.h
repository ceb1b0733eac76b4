#pragma once
#include <QByteArray>
#include <QFile>

// Resident memory of this process, in kB (-1 where /proc cannot tell):
// for the open-and-close cycles of the monkey and the bench's idle memory.
inline long residentKb()
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray &line : status.readAll().split('\n'))
        if (line.startsWith("VmRSS:"))
            return line.mid(6).trimmed().split(' ').value(0).toLong();
    return -1;
}
