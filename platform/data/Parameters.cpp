/*
 * Finds the named placeholders in a query text and keeps a list of parameters in step with them.
 * Beneath it all lies findInCode, which steps over quoted texts and comments, so that
 * findPlaceholders and hasSeveralStatements react only to characters in the code itself. follow
 * rebuilds the list from the placeholders; after that, at and byName reach the parameters and
 * throw for one that the text does not name.
 */
#include "platform/data/Parameters.h"

#include "platform/data/Exception.h"

#include <algorithm>

namespace platform {
namespace {

/// The next place from `at` on where `wanted` stands outside quotes and comments, or -1.
qsizetype findInCode(QStringView sql, char16_t wanted, qsizetype at)
{
    // An unclosed quote or comment runs to the end of the text and so ends the search. A doubled
    // quote needs no case of its own: 'it''s' reads as two quoted texts side by side.
    const auto skipPast = [&](QStringView closing, qsizetype from) {
        const qsizetype found = sql.indexOf(closing, from);
        at = found < 0 ? sql.size() : found + closing.size();
    };
    while (at < sql.size()) {
        const char16_t character = sql[at].unicode();
        if (character == wanted)
            return at;
        if (character == '\'' || character == '"')
            skipPast(sql.mid(at, 1), at + 1);
        else if (character == '-' && sql.mid(at).startsWith(u"--"))
            skipPast(u"\n", at);
        else if (character == '/' && sql.mid(at).startsWith(u"/*"))
            skipPast(u"*/", at + 2);
        else
            ++at;
    }
    return -1;
}

} // namespace

void Parameter::assign(Value newValue)
{
    if (!newValue.isNull())
        type = newValue.type();
    value = std::move(newValue);
}

void Parameters::follow(const QString& sql)
{
    // Built aside, because the earlier parameters must stay readable until the last one is copied.
    // A name that comes twice gets one parameter, at its first place.
    Parameters named;
    for (const Placeholder& placeholder : findPlaceholders(sql)) {
        if (named.find(placeholder.name))
            continue;
        const Parameter* earlier = find(placeholder.name);
        named.m_items.push_back(earlier ? *earlier : Parameter{placeholder.name});
    }
    *this = std::move(named);
}

Parameter& Parameters::at(size_t position)
{
    if (position >= size())
        throw EDatabaseError(QString("La consulta no tiene el parámetro %1.").arg(position + 1));
    return m_items[position];
}

const Parameter* Parameters::find(const Name& name) const
{
    const auto found =
        std::find_if(begin(), end(), [&](const Parameter& item) { return item.name == name; });
    return found == end() ? nullptr : &*found;
}

Parameter& Parameters::byName(const Name& name)
{
    // Casting const away is allowed here, as this object itself is not const.
    return const_cast<Parameter&>(std::as_const(*this).byName(name));
}

const Parameter& Parameters::byName(const Name& name) const
{
    if (const Parameter* found = find(name))
        return *found;
    throw EDatabaseError(QString("La consulta no tiene el parámetro '%1'.").arg(name.text()));
}

std::vector<Placeholder> findPlaceholders(QStringView sql)
{
    std::vector<Placeholder> placeholders;
    for (qsizetype start = findInCode(sql, ':', 0); start >= 0;) {
        qsizetype end = start + 1;
        while (end < sql.size() && (sql[end].isLetterOrNumber() || sql[end] == '_'))
            ++end;
        // In "a=:id" the start is 2, the length 3 with the colon, and the name "id". The second
        // colon of "::" is stepped over, or "a::text" would yield a parameter "text".
        if (end > start + 1)
            placeholders.push_back(
                {start, end - start, sql.sliced(start + 1, end - start - 1).toString()});
        else if (sql.mid(end).startsWith(':'))
            ++end;
        start = findInCode(sql, ':', end);
    }
    return placeholders;
}

bool hasSeveralStatements(QStringView sql)
{
    // Blanks after the last semicolon do not count as a further statement, but a comment there
    // does.
    const qsizetype semicolon = sql.contains(';') ? findInCode(sql, ';', 0) : -1;
    return semicolon >= 0 && !sql.mid(semicolon + 1).trimmed().isEmpty();
}

} // namespace platform
