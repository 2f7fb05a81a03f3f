/*
 * Gives the tests a small report form and a session to run it in. Frame fills the session globals
 * in its constructor, before show creates the form. SmallForm then ties its query to the search
 * control and the grid.
 */
#include "tests/frame/Frame.h"

#include "velmar/server/ServerObjects.h"

#include <QBoxLayout>
#include <QTest>

using namespace platform;
using namespace frame;
namespace objects = velmar::objects;

namespace tests {

SmallForm::SmallForm() : TfrmFormaReporte("small")
{
    NotasVelmar->TituloForma = "Reporte de prueba";
    parameterArea()->addWidget(lookup);
    lines.RemoteServer = DCOMCnction;
    // The condition that is always true lets further ones follow with AND.
    lines.setCommandText("SELECT A.act_usua, A.cod_empr, A.cod_conc FROM nm_preno A WHERE 1=1");
    DBQbe1->Tag = 1;
    DBGFrm->addColumn("cod_conc");
}

void SmallForm::FormCreate(QObject* Sender)
{
    // The datasets and the program code are set before the base class runs its own FormCreate.
    DBQbe1->SetDataset(&lines);
    DtsFrm->setDataSet(&lines);
    gStCodProg = "VNmRdepq";
    TfrmFormaReporte::FormCreate(Sender);
}

Frame::Frame(Engine engine) : Payroll(engine)
{
    gStProtocolo = "DCOM";
    gStServidor = host::startTextsFor(login)[3];
    gStUsuarioMenu = "ADMIN";
    gStCredencialMenu = credential;
    gStPermisos = "1C";
    gBoColoresCambiados = false;
    gStGuidRemoto = QString::fromUtf16(objects::remoteClassId);
    gStNombreRemoto = QString::fromUtf16(objects::remoteName);
    gStGuidLocal = QString::fromUtf16(objects::localClassId);
    gStNombreLocal = QString::fromUtf16(objects::localName);
    gStToken = QString::fromUtf16(objects::localToken);
}

void Frame::show()
{
    // Deleting a null pointer does nothing, so the first call needs no check.
    delete form;
    application().createForm(form);
    form->activateWindow();
    // The result is dropped, so a window that never becomes active doesn't stop the test here.
    std::ignore = QTest::qWaitForWindowActive(form);
}

void Frame::start()
{
    host::stampLaunchValue();
    show();
}

bool Frame::takeTermination()
{
    const bool asked = application().isTerminating();
    if (asked)
        application().run();
    return asked;
}

} // namespace tests
