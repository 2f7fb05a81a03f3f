#pragma once

#include <QString>

namespace platform {

// Texts cross a library's boundary as zero-terminated UTF-16. One that changes hands is allocated
// with malloc, and whoever holds it last calls free.

/// A copy of the text. A null pointer counts as empty.
QString fromWide(const char16_t* text);
/// Valid until `text` changes or ends.
const char16_t* asWide(const QString& text);
/// Frees what the caller's variable holds, which may be null, and stores a fresh copy of `text`.
void assignWide(char16_t** variable, const QString& text);
/// The text of such a variable, which is freed.
QString takeWide(char16_t* text);

} // namespace platform
