/*
 * Parses a cell's source once into a flat list of pieces, so that printing only has to look up
 * values. The constructor splits plain text from bracketed expressions, addExpression splits these
 * into terms, and addName tells variables from fields. The pieces copy their text, as the views
 * point into a local string.
 */
#include "platform/bands/CellText.h"

#include "platform/data/Exception.h"

namespace bands {
namespace {

/// Takes an opening mark, what follows it and the closing mark off `rest`; returns the middle.
QStringView takeEnclosed(QStringView& rest, QChar closing)
{
    // The search starts after the opening mark, because a quote is closed by the same character.
    const qsizetype end = rest.indexOf(closing, 1);
    if (end < 0)
        throw platform::Exception(QString("Expresión de reporte sin cerrar: %1").arg(rest));
    const QStringView inside = rest.sliced(1, end - 1);
    rest = rest.sliced(end + 1);
    return inside;
}

} // namespace

CellText::CellText(const char* source)
{
    const QString whole(source);
    for (QStringView rest(whole); !rest.isEmpty();) {
        if (rest.startsWith('[')) {
            addExpression(takeEnclosed(rest, ']'));
        } else {
            // Without another bracket indexOf gives -1, and left(-1) is the whole rest.
            const QStringView plain = rest.left(rest.indexOf('['));
            m_pieces.push_back({Piece::Kind::Literal, plain.toString()});
            rest = rest.sliced(plain.size());
        }
    }
}

CellText CellText::literal(const QString& text)
{
    CellText cell;
    cell.m_pieces.push_back({Piece::Kind::Literal, text});
    return cell;
}

void CellText::addExpression(QStringView expression)
{
    // A bare name takes all that is left: `A+B` is one name, `<A>+<B>` are two.
    while (!expression.isEmpty()) {
        if (expression.startsWith('<'))
            addName(takeEnclosed(expression, '>'));
        else if (expression.startsWith('\''))
            m_pieces.push_back({Piece::Kind::Literal, takeEnclosed(expression, '\'').toString()});
        else if (expression.startsWith('+'))
            expression = expression.sliced(1);
        else
            addName(std::exchange(expression, {}));
    }
}

void CellText::addName(QStringView name)
{
    const qsizetype dot = name.indexOf(u".\"");
    // In `Sales."NAME"` the dot is at 5: the data set is `Sales`, the field `NAME`.
    if (dot < 0) {
        m_pieces.push_back({Piece::Kind::Variable, name.toString()});
        return;
    }
    QStringView quoted = name.sliced(dot + 1);
    m_pieces.push_back(
        {Piece::Kind::Field, name.first(dot).toString(), takeEnclosed(quoted, '"').toString()});
}

} // namespace bands
