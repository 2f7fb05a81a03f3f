/*
 * Writes a data set as XML: first the field definitions, then one element for each row shown. Rows
 * are read by position with valueAt, so the cursor stays where it is and a pending change does not
 * appear, only stored values. A closed data set makes recordCount throw, and no document is
 * returned.
 */
#include "platform/data/DataSetXml.h"

#include "platform/data/DataSet.h"

#include <QLocale>
#include <QXmlStreamWriter>

namespace platform {
namespace {

// Blobs are named after the encoding that xmlText gives them; a type without a case of its own is
// called text.
QString typeName(ValueType type)
{
    switch (type) {
    case ValueType::Boolean:
        return "boolean";
    case ValueType::SmallInt:
        return "smallint";
    case ValueType::Integer:
        return "integer";
    case ValueType::Float:
        return "float";
    case ValueType::DateTime:
        return "datetime";
    case ValueType::Blob:
        return "base64";
    default:
        return "text";
    }
}

/// XML has no way to write most control characters; they become the replacement character.
QString writable(QString text)
{
    // Tabs and line breaks stay. A bell character, code 7, is replaced, as are the two codes from
    // 0xfffe up.
    for (QChar& character : text) {
        const char16_t code = character.unicode();
        if ((code < ' ' && code != '\t' && code != '\n' && code != '\r') || code >= 0xfffe)
            character = QChar::ReplacementCharacter;
    }
    return text;
}

QString xmlText(const Value& value)
{
    switch (value.type()) {
    case ValueType::Float:
        // The shortest digits that read back as the same number, with a point and no exponent: 0.1
        // stays 0.1, and 1e21 is written out as a 1 with 21 zeros.
        return QString::number(value.toFloat(), 'f', QLocale::FloatingPointShortest);
    case ValueType::DateTime:
        return toIsoText(value.toDateTime());
    case ValueType::Blob:
        return value.toBlob().toBase64();
    default:
        return writable(value.toText());
    }
}

void writeFields(QXmlStreamWriter& xml, const DataSet& dataSet)
{
    xml.writeStartElement("fields");
    for (const Field& field : dataSet.fields()) {
        if (field.isCalculated)
            continue;
        xml.writeEmptyElement("field");
        xml.writeAttribute("name", field.name.text());
        xml.writeAttribute("type", typeName(field.type));
        // A width of 0 means no limit, so the attribute is left out.
        if (field.width > 0)
            xml.writeAttribute("width", QString::number(field.width));
        if (field.isRequired)
            xml.writeAttribute("required", "true");
    }
    xml.writeEndElement();
}

void writeRow(QXmlStreamWriter& xml, DataSet& dataSet, int position)
{
    xml.writeStartElement("row");
    for (int index = 0; index < std::ssize(dataSet.fields()); ++index) {
        const Field& field = dataSet.fields()[index];
        // Calculated fields are ruled out before reading, so that the export does not run
        // onCalcFields.
        const Value value = field.isCalculated ? Value() : dataSet.valueAt(position, index);
        if (value.isNull())
            continue;
        xml.writeStartElement("value");
        xml.writeAttribute("field", field.name.text());
        xml.writeCharacters(xmlText(value));
        xml.writeEndElement();
    }
    xml.writeEndElement();
}

} // namespace

QByteArray toXml(DataSet& dataSet)
{
    QByteArray document;
    QXmlStreamWriter xml(&document);
    xml.setAutoFormatting(true);
    xml.writeStartDocument();
    xml.writeStartElement("dataset");
    writeFields(xml, dataSet);
    xml.writeStartElement("rows");
    for (int position = 0; position < dataSet.recordCount(); ++position)
        writeRow(xml, dataSet, position);
    // This also closes the two elements still open, rows and dataset.
    xml.writeEndDocument();
    return document;
}

} // namespace platform
