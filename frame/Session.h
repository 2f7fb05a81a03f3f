#pragma once

#include "platform/ui/Form.h"

#include <QString>

// The session variables. The start export stores the host's values and the base form's start-up
// completes them. They live until the module is unloaded; nothing clears them at release.

namespace frame {

// From the host.
inline QString gStProtocolo;
inline QString gStServidor;
inline QString gStValorMenu;
inline QString gStUsuarioMenu;
/// A credential, like gStCredencial: it goes to the server and nowhere else.
inline QString gStCredencialMenu;
/// Company code, user-type letter and rights: first the host's, after the login the server's.
inline QString gStPermisos;
inline QString gStFiltro;
inline QString gStAcercaTexto;
inline QString gStAcercaFecha;

// From the report: its program code and its two server objects.
inline QString gStCodProg;
inline QString gStGuidRemoto;
inline QString gStNombreRemoto;
inline QString gStGuidLocal;
inline QString gStNombreLocal;
inline QString gStToken;

// From the start-up.
inline QString gStUsuario;
inline QString gStUsuarioWin;
inline QString gStCredencial;
/// Where the user-type letter stands in gStPermisos, from 1.
inline qint16 gSmPosTipo = 0;
/// What the host claims. What the user may do follows from the server's rights text alone.
inline QString gStTipoUsua;
inline bool gBoAdministrador = false;
/// The current company. The application object's tag holds it as a number.
inline QString gStCodEmpr;
inline QString gStEmprInicial;
inline QString gStIpLocal;
inline QString gStMotor;

inline bool gBoColoresCambiados = false;
/// The task administrator's window; zero while there is none.
inline platform::WindowHandle gHAdmonTareas = 0;

} // namespace frame
