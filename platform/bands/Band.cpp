/*
 * Looks up a band's cell by name; the first match wins, and an unknown name throws, naming band
 * and cell.
 */
#include "platform/bands/Band.h"

#include "platform/data/Exception.h"

namespace bands {

Cell& Band::cell(const QString& cellName)
{
    for (Cell& candidate : cells) {
        if (candidate.name == cellName)
            return candidate;
    }
    throw platform::Exception(QString("La banda %1 no tiene la celda %2.").arg(name, cellName));
}

} // namespace bands
