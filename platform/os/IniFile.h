#pragma once

#include <QByteArrayList>
#include <QStringList>

#include <optional>

namespace platform {

/// A settings file of "[section]" and "key=value" lines, whose names ignore letter case.
///
/// Writing changes only the lines concerned: other keys, comments, line ends and encoding stay byte
/// for byte. Lines are read as UTF-8, or as Windows-1252 where they are not that.
class IniFile {
public:
    /// Reads the file; a missing one is empty.
    explicit IniFile(QString path);

    QStringList sections() const;
    bool hasSection(const QString& section) const;
    /// Empty when the key is missing.
    QString value(const QString& section, const QString& key) const;

    void setValue(const QString& section, const QString& key, const QString& value);
    /// Writes the file, creating it and its folder when they are missing.
    void save() const;

private:
    struct Place {
        std::optional<qsizetype> keyLine;
        /// The section's heading or last key.
        std::optional<qsizetype> lastLine;
    };
    Place find(const QString& section, const QString& key) const;
    void insertLine(qsizetype at, const QString& text);

    QString m_path;
    /// Each with its own line end.
    QByteArrayList m_lines;
    QByteArray m_lineEnd = "\n";
};

} // namespace platform
