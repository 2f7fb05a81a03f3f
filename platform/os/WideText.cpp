/*
 * Copies texts between QString and malloc memory, so that either side of a library boundary can
 * free them.
 */
#include "platform/os/WideText.h"

#include <cstdlib>
#include <cstring>

namespace platform {

QString fromWide(const char16_t* text)
{
    return QStringView(text).toString();
}

const char16_t* asWide(const QString& text)
{
    return reinterpret_cast<const char16_t*>(text.utf16());
}

void assignWide(char16_t** variable, const QString& text)
{
    if (!variable)
        return;
    // The extra unit is the terminating zero: "ab" takes 6 bytes.
    const size_t bytes = (text.size() + 1) * sizeof(char16_t);
    std::free(*variable);
    *variable = static_cast<char16_t*>(std::malloc(bytes));
    // When malloc() fails, the variable is left null and no longer points to the freed text.
    if (*variable)
        std::memcpy(*variable, asWide(text), bytes);
}

QString takeWide(char16_t* text)
{
    QString copy = fromWide(text);
    std::free(text);
    return copy;
}

} // namespace platform
