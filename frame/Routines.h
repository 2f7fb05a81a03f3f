#pragma once

#include "platform/data/Value.h"

namespace velmar {
class SClientDataSet;
}

// Routines that every report module shares. None keeps any state.

namespace frame {

/// Adds years ('A' or 'Y'), months ('M'), days ('D') or weeks ('S'), in either letter case, after
/// one more day if `pDiaSiguiente`. Years and months drop the time of day.
platform::DateTime SumaAFecha(qint16 pCantidad, char pUnidad, platform::DateTime pFecha,
                              bool pDiaSiguiente);
/// A month outside 1 to 12 carries into the year; a day up to 31 that the month lacks becomes its
/// last.
platform::DateTime AjustarFecha(quint16 pAnio, qint16 pMes, quint16 pDia);
bool EsBisiesto(quint16 pAnio);
platform::DateTime PrimerDiaMes(platform::DateTime pFecha);
platform::DateTime UltimoDiaMes(platform::DateTime pFecha);

/// Fits a text to a length. `pLadoCorte` is the side that is cut off and `pLadoRelleno` the side on
/// which a short text stands: 'D' right, 'I' left. Any other letter gives an empty text.
QString AjustarTexto(qint16 pLongitud, const QString& pTexto, char pLadoCorte, QChar pRelleno,
                     char pLadoRelleno);

/// Leaves a query open on its first row, with these values for its parameters by position. A null
/// value keeps the parameter's own. No request is sent when it is open on these values already.
void AbrirConsulta(velmar::SClientDataSet& pDataSet, const platform::Value::Array& pValores);

} // namespace frame
