#pragma once

#include <QString>

#include <algorithm>
#include <string>

namespace platform {

/// The name of a field or parameter. Names compare without regard to letter case.
///
/// Fields are found by name many times for each row, so a name carries a hash that settles nearly
/// every comparison.
class Name {
public:
    Name(const char* name) : m_text(name), m_hash(hashOf(name)) {}
    Name(const QString& name) : m_text(name.toStdString()), m_hash(hashOf(m_text)) {}

    /// The name as it was written.
    QString text() const { return QString::fromStdString(m_text); }

    bool operator==(const Name& other) const
    {
        return m_hash == other.m_hash && std::ranges::equal(m_text, other.m_text, {}, fold, fold);
    }

private:
    static constexpr char fold(char letter)
    {
        return letter >= 'A' && letter <= 'Z' ? char(letter - 'A' + 'a') : letter;
    }

    static constexpr size_t hashOf(std::string_view text)
    {
        size_t hash = 0;
        for (const char letter : text)
            hash = hash * 31 + size_t(fold(letter));
        return hash;
    }

    std::string m_text;
    size_t m_hash;
};

} // namespace platform
