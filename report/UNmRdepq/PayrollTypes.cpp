/*
 * Turns an accounting code into the choice of payroll types. A code that is typed or picked leads
 * to a row of NM_NCCON, whose eight flags go through applyFlags and ValidarTipNomina to the check
 * boxes. The click handlers of the boxes then keep one letter each, empty when the box is clear,
 * and typeLetters passes these on. The order normal, extra, additional and so on is the same in
 * the query, the flag list and the parameters, so a change to one needs the same change in the
 * others.
 */
#include "report/UNmRdepq.h"

#include "frame/DLLUFORM.h"
#include "platform/data/Numbers.h"
#include "platform/ui/Application.h"
#include "report/DNmRdepq.h"

#include <QCheckBox>

using namespace platform;

namespace report {
namespace {

/// In a row of NM_NCCON the eight flags follow the code and the name.
constexpr int firstFlag = 2;
constexpr int flagCount = 8;

QString letterIf(const QCheckBox* box, const char* letter)
{
    return box->isChecked() ? letter : "";
}

} // namespace

// The accounting code, which preselects payroll types

void TfrmRdepq::EdtCodContChange(QObject*)
{
    // Without a code there is no row to read. Eight times "N" clears all the boxes, and the group
    // stays disabled until a code is entered.
    if (EdtCodCont->text().isEmpty()) {
        EdtNomCont->clear();
        applyFlags(QStringList(flagCount, "N"));
        GrBTipNom->setEnabled(false);
        return;
    }

    velmar::SClientDataSet& code = DtmNmRdepq->Qrynmnccon;
    code.close();
    code.reopen({{"PCODEMPR", application().tag}, {"PCODCONT", parseInteger(EdtCodCont->text())}});
    if (!code.isEmpty()) {
        EdtNomCont->setText(code.value("NOM_CONT").toText());
        EdtNomCont->setCursorPosition(0);
        QStringList flags;
        // Flag 0 reads column 2 and flag 7 reads column 9, so the dataset needs at least ten
        // columns in this order.
        for (int flag = 0; flag < flagCount; ++flag)
            flags += code.value(firstFlag + flag).toText();
        applyFlags(flags);
    }
    GrBTipNom->setEnabled(true);
}

void TfrmRdepq::VPFContabClick(QObject*)
{
    // The column order matters: value 0 is taken as the code and values 2 to 9 as the flags.
    VPFContab->queryLines = {"SELECT COD_CONT,NOM_CONT,NOM_NORM,NOM_EXTR,NOM_ADIC,        "
                             "NOM_DEFI,NOM_CESA,NOM_PREX,NOM_PRIM,NOM_VACA  "
                             "FROM NM_NCCON WHERE COD_EMPR = " +
                             QString::number(application().tag)};
    if (!frame::CapturarCampo(*VPFContab))
        return;
    EdtCodCont->setText(VPFContab->values.value(0));
    // Also when the code stood there already and the user has changed boxes since.
    applyFlags(VPFContab->values.mid(firstFlag));
}

void TfrmRdepq::applyFlags(const QStringList& flags)
{
    // QStringList::value gives an empty string past the end, so a list that is too short clears
    // the remaining boxes instead of failing.
    ValidarTipNomina(flags.value(0), flags.value(1), flags.value(2), flags.value(3), flags.value(4),
                     flags.value(5), flags.value(6), flags.value(7));
}

// Only a capital "S" checks a box; "N", an empty text or anything else clears it.
void TfrmRdepq::ValidarTipNomina(const QString& tip_norm, const QString& tip_extr,
                                 const QString& tip_adic, const QString& tip_defi,
                                 const QString& tip_cesa, const QString& tip_pext,
                                 const QString& tip_prim, const QString& tip_vaca)
{
    // The boxes' own handlers keep the letters in step.
    ChcNormal->setChecked(tip_norm == "S");
    ChcExtra->setChecked(tip_extr == "S");
    ChcAdicional->setChecked(tip_adic == "S");
    chcDefinitiva->setChecked(tip_defi == "S");
    Chccesan->setChecked(tip_cesa == "S");
    ChcPextra->setChecked(tip_pext == "S");
    chcPrimas->setChecked(tip_prim == "S");
    Chcvaca->setChecked(tip_vaca == "S");
}

// The eight boxes

void TfrmRdepq::ChcNormalClick(QObject*)
{
    gTipNorm = letterIf(ChcNormal, "N");
}

void TfrmRdepq::ChcExtraClick(QObject*)
{
    gTipExtr = letterIf(ChcExtra, "E");
}

void TfrmRdepq::ChcAdicionalClick(QObject*)
{
    gTipAdic = letterIf(ChcAdicional, "A");
}

void TfrmRdepq::chcDefinitivaClick(QObject*)
{
    gTipDefi = letterIf(chcDefinitiva, "D");
}

void TfrmRdepq::ChccesanClick(QObject*)
{
    gTipCesa = letterIf(Chccesan, "C");
}

void TfrmRdepq::ChcPextraClick(QObject*)
{
    gTipPext = letterIf(ChcPextra, "X");
}

void TfrmRdepq::chcPrimasClick(QObject*)
{
    gTipPrim = letterIf(chcPrimas, "P");
}

void TfrmRdepq::ChcvacaClick(QObject*)
{
    gTipVaca = letterIf(Chcvaca, "V");
}

} // namespace report
