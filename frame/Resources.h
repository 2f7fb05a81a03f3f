#pragma once

#include "platform/os/Library.h"

#include <QPixmap>

namespace frame {

/// One of the module's bitmaps, from the folder "bitmaps". Throws when there is none of that name.
QPixmap loadBitmap(const QString& name);

/// One of the product's libraries, from the module's own folder. It is never unloaded.
platform::Library loadProductLibrary(const QString& name);

} // namespace frame
