#pragma once

#include "platform/ui/Form.h"

#include <exception>

// What the product's two libraries export. They are loaded by name, never linked.

extern "C" {

/// VmxError.dll: shows a failure over a window. `category` is one letter; `failure` may be null.
void PGnMostrarError(platform::WindowHandle window, const char16_t* title, const char16_t* category,
                     int reserved, const std::exception* failure);

/// VmxParams.dll: the launch value, which the menu sets and a module consumes.
void GetParams(char16_t** value);
void SetParams(const char16_t* value);
}
