#pragma once

#include "platform/bands/Band.h"

// What the bands of both layouts look like. All measures are millimetres.

namespace report {

inline constexpr double payrollBandWidth = 196;

struct PageHeaderMeasures {
    double height;
    double logoHeight;
    double periodTop;
};

struct BoxMeasures {
    double bandHeight;
    double boxHeight;
};

struct CertificationMeasures {
    double height;
    double secondLineTop;
    double nominatorTop;
    double observationsTop;
};

bands::Band pageHeaderBand(const PageHeaderMeasures& measures);
bands::Band employeeHeaderBand();
bands::Band columnTitlesBand();
bands::Band conceptLineBand();
/// Its cell is Mm_Vacia.
bands::Band fillerBand();
bands::Band closingBoxBand(const BoxMeasures& measures);
/// Its amounts are the cells MmDevengo, MmDeducido and MmNeto.
bands::Band employeeTotalBand(const BoxMeasures& measures);
/// Its amounts are the cells MmTDevengo, MmTDeducido and MmTNeto.
bands::Band certificationBand(const QString& name, const CertificationMeasures& measures);
bands::Band observationsBand(const QString& name);

} // namespace report
