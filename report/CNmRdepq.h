#pragma once

#include <cstdint>

// The module's twelve exports, and all that a host knows of it.
//
// Call them on the thread of the host's QApplication. Texts are zero-terminated UTF-16, and a null
// pointer is an empty text.

extern "C" {

/// Starts the module, releasing an earlier start first, and returns the handle of its window, for
/// QWidget::find. A refused login shows its message and returns the handle all the same.
///
/// `descriptor` is the company code and a user-type letter (C, D or A), as in "1C"; `about` is
/// "version;date".
std::uint32_t VmxLoadDll(const char16_t* unused, const char16_t* protocol,
                         const char16_t* menuValue, const char16_t* server, const char16_t* user,
                         const char16_t* credential, const char16_t* descriptor,
                         const char16_t* filter, const char16_t* about);
/// The same as VmxLoadDll.
decltype(VmxLoadDll) VmxLoadDllW;

/// Closes and frees the window. The library may be unloaded afterwards, or started again.
void VmxUnLoadDll();

// Cap the window's size. They do nothing while there is no window.
void CambiarAltura(std::int32_t Alto);
void CambiarTamano(std::int32_t Alto, std::int32_t Ancho);
/// Throws platform::EConvertError, and changes nothing, unless both texts are integers.
void CambiarTamanoW(const char16_t* Alto, const char16_t* Ancho);

// The class identifier, name and token of the local database-server object. These three free what
// the variable holds, which may be null, and store a copy for the caller to free.
void getServerGuidNet(char16_t** result);
void getServerNameNet(char16_t** result);
void getServerPublicT(char16_t** result);

// These three point at the module's own text, which is valid while it is loaded.
void getServerGuidNetW(const char16_t** result);
void getServerNameNetW(const char16_t** result);
void getServerPublicTW(const char16_t** result);
}
