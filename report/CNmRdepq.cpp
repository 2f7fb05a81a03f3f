/*
 * Offers a host plain functions to load a report's form, embed it by its window handle, resize it
 * and unload it. The arguments of a load go into shared variables before any form is created,
 * because showing the form already runs the start-up. The QPointer to the main form links the
 * calls: while it is null, resizing does nothing.
 */
#include "report/CNmRdepq.h"

#include "frame/DLLUFORM.h"
#include "frame/Session.h"
#include "platform/data/Numbers.h"
#include "platform/data/Text.h"
#include "platform/os/WideText.h"
#include "platform/ui/Application.h"
#include "report/DNmRdepq.h"
#include "report/StartArguments.h"
#include "report/UNmRdepq.h"
#include "velmar/server/ServerObjects.h"

using namespace platform;
using namespace frame;
using namespace report;
namespace objects = velmar::objects;

namespace {

/// The form that the host embeds.
QPointer<TfrmFormaReporte> gFrmPrincipal;

// The main form's start-up runs before Captura is created, but after DtmNmRdepq is. An exception
// on the way skips the last assignment, so gFrmPrincipal stays null.
void CrearModulos()
{
    application().createForm(DtmNmRdepq);
    application().createForm(frmRdepq); // Shows the form, which runs the whole start-up.
    application().createForm(Captura);
    gFrmPrincipal = frmRdepq;
}

// Nothing is copied: the caller gets a pointer to the library's own text and must not free it.
void pointAt(const char16_t* text, const char16_t** result)
{
    if (result)
        *result = text;
}

} // namespace

std::uint32_t VmxLoadDll(const char16_t*, const char16_t* protocol, const char16_t* menuValue,
                         const char16_t* server, const char16_t* user, const char16_t* credential,
                         const char16_t* descriptor, const char16_t* filter, const char16_t* about)
{
    // A second load without an unload between them would otherwise leave the earlier forms behind.
    VmxUnLoadDll();

    gStServidor = fromWide(server);
    gStUsuarioMenu = fromWide(user);
    gStCredencialMenu = fromWide(credential);
    gStPermisos = fromWide(descriptor);
    gStFiltro = fromWide(filter);
    gStValorMenu = fromWide(menuValue);
    // A filter of blanks alone is stored but not split.
    if (!trim(gStFiltro).isEmpty())
        DividirArgumentos(gStFiltro);
    gStProtocolo = fromWide(protocol);

    gStGuidRemoto = fromWide(objects::remoteClassId);
    gStNombreRemoto = fromWide(objects::remoteName);
    gStGuidLocal = fromWide(objects::localClassId);
    gStNombreLocal = fromWide(objects::localName);
    gStToken = fromWide(objects::localToken);

    // The text "a;b;c" gives "a" here and "b;c" below. Without a semicolon the second part is
    // empty.
    gStAcercaTexto = fromWide(about).section(';', 0, 0);
    gStAcercaFecha = fromWide(about).section(';', 1);

    application().guard(nullptr, CrearModulos);
    // The host gets 0 when no main form came into being.
    return gFrmPrincipal ? gFrmPrincipal->handle() : 0;
}

std::uint32_t VmxLoadDllW(const char16_t* unused, const char16_t* protocol,
                          const char16_t* menuValue, const char16_t* server, const char16_t* user,
                          const char16_t* credential, const char16_t* descriptor,
                          const char16_t* filter, const char16_t* about)
{
    return VmxLoadDll(unused, protocol, menuValue, server, user, credential, descriptor, filter,
                      about);
}

void VmxUnLoadDll()
{
    // The variables are QPointers, which clear themselves.
    if (frmRdepq)
        frmRdepq->close();
    // The form is closed while the other modules still exist, then they are deleted in the reverse
    // order of their creation, except that Captura follows the form. Deleting a null pointer does
    // nothing, so unloading twice, or before any load, is allowed.
    delete frmRdepq;
    delete Captura;
    delete DtmNmRdepq;
}

void CambiarAltura(std::int32_t Alto)
{
    if (gFrmPrincipal)
        gFrmPrincipal->CambiarAltura(Alto);
}

void CambiarTamano(std::int32_t Alto, std::int32_t Ancho)
{
    if (gFrmPrincipal)
        gFrmPrincipal->CambiarTamano(Alto, Ancho);
}

// The sizes arrive as text, height before width, and keep that order.
void CambiarTamanoW(const char16_t* Alto, const char16_t* Ancho)
{
    const int height = parseInteger(fromWide(Alto));
    const int width = parseInteger(fromWide(Ancho));
    CambiarTamano(height, width);
}

void getServerGuidNet(char16_t** result)
{
    assignWide(result, fromWide(objects::localClassId));
}

void getServerNameNet(char16_t** result)
{
    assignWide(result, fromWide(objects::localName));
}

void getServerPublicT(char16_t** result)
{
    assignWide(result, fromWide(objects::localToken));
}

// Unlike getServerGuidNet, which writes its result through assignWide, this one and the two below
// set the caller's pointer directly, and a null result is ignored.
void getServerGuidNetW(const char16_t** result)
{
    pointAt(objects::localClassId, result);
}

void getServerNameNetW(const char16_t** result)
{
    pointAt(objects::localName, result);
}

void getServerPublicTW(const char16_t** result)
{
    pointAt(objects::localToken, result);
}
