#include "frame/UPARAREP.h"

#include "frame/Session.h"
#include "platform/data/Numbers.h"
#include "platform/ui/Application.h"

using namespace platform;

namespace frame {

void TfrmFormaReporte::LlenarEmpresas(const QStringList& Codigos, const QStringList& Nombres)
{
    cmbEmpresa->clear();
    for (qsizetype index = 0; index < Codigos.size(); ++index) {
        const QString name = Nombres.value(index);
        cmbEmpresa->addEntry(Codigos[index], name.trimmed().isEmpty() ? Codigos[index] : name);
    }
}

void TfrmFormaReporte::SeleccionarEmpresa()
{
    cmbEmpresa->setCurrentIndex(std::max(cmbEmpresa->indexOfCode(gStCodEmpr), 0));
    application().tag = parseInteger(cmbEmpresa->currentCode());
}

void TfrmFormaReporte::cmbEmpresaChange(QObject*)
{
    gStCodEmpr = cmbEmpresa->currentCode();
    application().tag = parseInteger(gStCodEmpr);
    const Value company = Value::Array{application().tag};
    DCOMCnction->call("AsignaEmpresa", {company});

    DBQbe1->companyCode = cmbEmpresa->currentCode();
    DBQbe1->Vquery(" AND 1=0 ");
    CdsGnEmpre->reopen({{"PSM_COD_EMPR", Value(application().tag).toSmallInt()}});
    ColorearPaneles(gStEmprInicial == gStCodEmpr ? clBtnFace : clInfoBk);
}

void TfrmFormaReporte::ColorearPaneles(Color Color)
{
    for (Panel* panel : {PnlHint, pnlUsuario, pnlPrograma, pnlEmpresa})
        panel->setColor(Color);
}

} // namespace frame
