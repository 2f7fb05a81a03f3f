#pragma once

#include "platform/data/Name.h"

#include <vector>

namespace bands {

/// What a cell prints: literal text with expressions in square brackets.
///
/// An expression is one name, or terms joined by "+", each `<name>` or `'literal'`. A name is a
/// report variable, `PAGE#`, `DATE`, `TIME`, or `DataSet."FIELD"`. Only the layout's own text is
/// read this way; the values that fill it are printed as they are.
class CellText {
public:
    struct Piece {
        enum class Kind { Literal, Variable, Field };

        Kind kind = Kind::Literal;
        /// The literal, the variable's name or the data set's name.
        QString text{};
        platform::Name field = "";
    };

    CellText() = default;
    /// Throws when the brackets or quotes do not pair up.
    CellText(const char* source);
    /// A text in which brackets mean nothing.
    static CellText literal(const QString& text);

    const std::vector<Piece>& pieces() const { return m_pieces; }

private:
    void addExpression(QStringView expression);
    void addName(QStringView name);

    std::vector<Piece> m_pieces;
};

} // namespace bands
