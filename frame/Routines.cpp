#include "frame/Routines.h"

#include "platform/data/Exception.h"
#include "velmar/core/SClientDataSet.h"

using namespace platform;
using velmar::SClientDataSet;

namespace frame {
namespace {

bool ParametrosIguales(SClientDataSet& query, const Value::Array& values)
{
    for (size_t position = 0; position < values.size(); ++position) {
        if (values[position].isNull() || values[position] != query.Params.at(position).value)
            return false;
    }
    return !values.empty();
}

Value asTypeOf(const Parameter& parameter, const Value& value)
{
    switch (parameter.type) {
    case ValueType::Text:
        return value.toText();
    case ValueType::SmallInt:
        return qint16(value.toInt());
    case ValueType::Integer:
        return value.toInt();
    case ValueType::Float:
        return value.toFloat();
    case ValueType::DateTime:
        return DateTime(value.toFloat());
    default:
        return value;
    }
}

void requireInputs(const SClientDataSet& query)
{
    int position = 0;
    for (const Parameter& parameter : query.Params) {
        ++position;
        if (parameter.direction == Parameter::Direction::Input && parameter.value.isNull()) {
            throw Exception(QString::asprintf("No se ha asignado el parámetro %d de la consulta %s",
                                              position, qUtf8Printable(query.objectName())));
        }
    }
}

} // namespace

DateTime SumaAFecha(qint16 pCantidad, char pUnidad, DateTime pFecha, bool pDiaSiguiente)
{
    const DateTime start = pDiaSiguiente ? pFecha + 1 : pFecha;
    const QDate day = start.date();
    switch (pUnidad >= 'a' && pUnidad <= 'z' ? pUnidad - 'a' + 'A' : pUnidad) {
    case 'A':
    case 'Y':
        return AjustarFecha(quint16(day.year() + pCantidad), qint16(day.month()), day.day());
    case 'M':
        return AjustarFecha(day.year(), qint16(day.month() + pCantidad), day.day());
    case 'D':
        return start + pCantidad;
    case 'S':
        return start + 7 * pCantidad;
    default:
        throw Exception("Unidad de Tiempo inválida para la función SumaAFecha");
    }
}

DateTime AjustarFecha(quint16 pAnio, qint16 pMes, quint16 pDia)
{
    const int step = pMes > 12 ? 1 : -1;
    while (pMes < 1 || pMes > 12) {
        pAnio = quint16(pAnio + step);
        pMes = qint16(pMes - 12 * step);
    }

    if (pMes == 2 && pDia >= 29 && pDia <= 31)
        pDia = EsBisiesto(pAnio) ? 29 : 28;
    else if (pDia == 31 && (pMes == 4 || pMes == 6 || pMes == 9 || pMes == 11))
        pDia = 30;
    return DateTime::encode(pAnio, pMes, pDia);
}

bool EsBisiesto(quint16 pAnio)
{
    return (pAnio % 4 == 0 && pAnio % 100 != 0) || pAnio % 400 == 0;
}

DateTime PrimerDiaMes(DateTime pFecha)
{
    return DateTime::encode(pFecha.date().year(), pFecha.date().month(), 1);
}

DateTime UltimoDiaMes(DateTime pFecha)
{
    return PrimerDiaMes(SumaAFecha(1, 'm', pFecha, false)) - 1;
}

QString AjustarTexto(qint16 pLongitud, const QString& pTexto, char pLadoCorte, QChar pRelleno,
                     char pLadoRelleno)
{
    if (pTexto.size() == pLongitud)
        return pTexto;
    const bool isShort = pTexto.size() < pLongitud;
    const char side = isShort ? pLadoRelleno : pLadoCorte;
    if (pLongitud < 0 || (side != 'D' && side != 'I'))
        return {};
    if (isShort) {
        return side == 'D' ? pTexto.rightJustified(pLongitud, pRelleno)
                           : pTexto.leftJustified(pLongitud, pRelleno);
    }
    return side == 'D' ? pTexto.first(pLongitud) : pTexto.last(pLongitud);
}

void AbrirConsulta(SClientDataSet& pDataSet, const Value::Array& pValores)
{
    if (!pDataSet.isOpen() || !ParametrosIguales(pDataSet, pValores)) {
        pDataSet.close();
        for (size_t position = 0; position < pValores.size(); ++position) {
            Parameter& parameter = pDataSet.Params.at(position);
            if (!pValores[position].isNull())
                parameter.assign(asTypeOf(parameter, pValores[position]));
        }
        requireInputs(pDataSet);
        pDataSet.open();
    }
    if (!pDataSet.isEmpty())
        pDataSet.first();
}

} // namespace frame
