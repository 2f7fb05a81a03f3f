#include "frame/Resources.h"

#include "platform/data/Exception.h"

namespace frame {

QPixmap loadBitmap(const QString& name)
{
    QPixmap bitmap(":/bitmaps/" + name + ".svg");
    if (bitmap.isNull())
        throw platform::Exception(QString("No se encontró el recurso %1.").arg(name));
    return bitmap;
}

platform::Library loadProductLibrary(const QString& name)
{
    static const char inThisModule = 0;
    return platform::Library::loadBeside(&inThisModule, name);
}

} // namespace frame
