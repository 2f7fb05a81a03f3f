#pragma once

#include <QStringList>

namespace platform {

/// The text without leading and trailing blanks and control characters.
QString trim(const QString& text);

/// Splits a comma text. Commas or blanks separate the entries; an entry in double quotes keeps
/// them, and a doubled quote inside it stands for one. An empty text has no entry.
QStringList splitCommaText(const QString& text);
/// The comma text that splitCommaText reads back as these entries.
QString joinCommaText(const QStringList& entries);

/// A character that the code page lacks becomes a question mark.
QByteArray toWindows1252(const QString& text);
QString fromWindows1252(const QByteArray& bytes);

} // namespace platform
