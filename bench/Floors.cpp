/*
 * Repeats a walkthrough's database and drawing work with Qt SQL and Cairo called directly, to give
 * a time to compare against. Requests are recorded one by one while the program runs, with their
 * parameter values already resolved, and replayed later as a batch over a connection opened here.
 * For pages, the glyph positions are worked out while no time is counted, and the clock covers
 * just the Cairo calls. Both measurements collect nanoseconds and return seconds.
 */
#include "bench/Floors.h"

#include "platform/bands/Typeface.h"
#include "platform/data/Exception.h"

#include <QElapsedTimer>
#include <QRegularExpression>
#include <QSqlQuery>
#include <QSqlRecord>

#include <cairo-pdf.h>

#include <unordered_map>

using namespace platform;
using namespace bands;

namespace bench {
namespace {

QVariant toVariant(const Value& value)
{
    switch (value.type()) {
    case ValueType::Null:
        return {};
    case ValueType::DateTime:
        return toIsoText(value.toDateTime());
    case ValueType::Text:
        // Adding to "" turns a null QString into an empty one; Qt SQL would bind a null QString as
        // NULL.
        return "" + value.toText();
    case ValueType::Float:
        return value.toFloat();
    default:
        return value.toInt();
    }
}

QSqlDatabase openDirectly(const velmar::DatabaseLocation& location)
{
    // A Postgres location supplies a database name, while for SQLite the location's whole text is
    // the file to open.
    auto database = QSqlDatabase::addDatabase(location.isPostgres() ? "QPSQL" : "QSQLITE");
    database.setDatabaseName(location.isPostgres() ? location.name() : location.text());
    database.setHostName(location.url().host());
    database.setPort(location.url().port());
    database.open(location.url().userName(), {});
    return database;
}

struct GlyphRun {
    Font font;
    std::vector<cairo_glyph_t> glyphs{};
};

std::vector<GlyphRun> glyphRuns(const Page& page)
{
    std::vector<GlyphRun> runs;
    for (const TextLine& line : page.texts) {
        // A run ends only where the font changes from one line to the next, so the drawing order
        // is kept: normal, normal, bold, normal gives three runs.
        if (runs.empty() || runs.back().font != line.font)
            runs.push_back({line.font});
        Typeface::layOut(line.font, page.textOf(line), line.x, [&](quint32 glyph, double x) {
            runs.back().glyphs.push_back({glyph, x, line.y});
        });
    }
    return runs;
}

void drawShapes(cairo_t* cairo, const Page& page, cairo_surface_t* logo)
{
    for (const Box& box : page.boxes) {
        cairo_rectangle(cairo, box.x, box.y, box.width, box.height);
        // The fill preserves the path so that the same rectangle can still be framed, and the
        // colour goes back to black for frames and text.
        if (box.fill) {
            cairo_set_source_rgb(cairo, 0.8, 0.8, 0.8);
            cairo_fill_preserve(cairo);
            cairo_set_source_rgb(cairo, 0, 0, 0);
        }
        // Stroking consumes the path. Without a frame it must be dropped explicitly, or this
        // rectangle would be drawn again with the next box.
        box.framed ? cairo_stroke(cairo) : cairo_new_path(cairo);
    }
    for (const Picture& picture : page.pictures) {
        // A logo 200 pixels wide in an area 50 wide gives a scale of 0.25. Offsets are divided by
        // it because they are scaled too: x = 10 becomes 40, which lands on 10 again.
        const double scale = picture.area.width() / cairo_image_surface_get_width(logo);
        cairo_save(cairo);
        cairo_scale(cairo, scale, scale);
        cairo_set_source_surface(cairo, logo, picture.area.x() / scale, picture.area.y() / scale);
        cairo_paint(cairo);
        cairo_restore(cairo);
    }
}

} // namespace

void QueryFloor::record(const clerk::ServerTap::Request& request)
{
    if (!request.sql || request.sql->isEmpty())
        return;
    Query query{*request.sql, {}};
    // The order of the values matters, as seconds() binds them by position.
    for (const Placeholder& placeholder : findPlaceholders(query.sql))
        query.values += toVariant(request.parameters->byName(placeholder.name).value);
    m_queries.push_back(query);
}

double QueryFloor::seconds(const velmar::DatabaseLocation& location) const
{
    const QSqlDatabase database = openDirectly(location);
    struct Statement {
        QSqlQuery query;
        int columns = 0;
    };
    // Declared after the connection, so that the statements are destroyed before it.
    std::unordered_map<QString, Statement> statements;

    QElapsedTimer clock;
    clock.start();
    for (const auto& [sql, values] : m_queries) {
        auto kept = statements.find(sql);
        if (kept == statements.end()) {
            kept = statements.emplace(sql, Statement{QSqlQuery(database)}).first;
            kept->second.query.setForwardOnly(true);
            // Named markers become positional ones: "a = :x AND b = :y" is prepared as "a = ? AND
            // b = ?".
            kept->second.query.prepare(QString(sql).replace(QRegularExpression(R"(:\w+)"), "?"));
        }
        auto& [query, columns] = kept->second;
        for (int position = 0; position < values.size(); ++position)
            query.bindValue(position, values[position]);
        if (!query.exec())
            throw Exception("a recorded query failed: " + sql);
        if (columns == 0)
            columns = query.record().count();
        while (query.next()) {
            for (int column = 0; column < columns; ++column)
                std::ignore = query.value(column);
        }
        // Releases the result but keeps the statement prepared for its next set of values.
        query.finish();
    }
    return double(clock.nsecsElapsed()) / 1e9;
}

double cairoSeconds(const PreparedReport& report, const QString& path)
{
    // The Cairo surface borrows these pixels instead of copying them, so the image has to outlive
    // the logo.
    QImage image = report.images.at(0);
    cairo_surface_t* logo = cairo_image_surface_create_for_data(
        image.bits(), CAIRO_FORMAT_RGB24, image.width(), image.height(), int(image.bytesPerLine()));
    const QSizeF points = report.paper / millimetresPerPoint;
    cairo_surface_t* pdf =
        cairo_pdf_surface_create(qUtf8Printable(path), points.width(), points.height());
    cairo_t* cairo = cairo_create(pdf);
    // From here on one unit is a millimetre, which is why font sizes in points are converted below
    // as well.
    cairo_scale(cairo, 1 / millimetresPerPoint, 1 / millimetresPerPoint);
    std::array<cairo_font_face_t*, 2> faces{};
    for (const auto weight : {CAIRO_FONT_WEIGHT_NORMAL, CAIRO_FONT_WEIGHT_BOLD})
        faces.at(weight) =
            cairo_toy_font_face_create("Liberation Sans", CAIRO_FONT_SLANT_NORMAL, weight);

    qint64 nanoseconds = 0;
    QElapsedTimer clock;
    for (const Page& page : report.pages) {
        const std::vector<GlyphRun> runs = glyphRuns(page);
        clock.start();
        drawShapes(cairo, page, logo);
        for (const auto& [font, glyphs] : runs) {
            cairo_set_font_face(cairo, faces.at(font.bold ? 1 : 0));
            cairo_set_font_size(cairo, font.points * millimetresPerPoint);
            cairo_show_glyphs(cairo, glyphs.data(), int(glyphs.size()));
        }
        cairo_show_page(cairo);
        nanoseconds += clock.nsecsElapsed();
    }
    // Destroying the last reference makes Cairo finish the file, so this belongs to the time of
    // the export.
    clock.start();
    cairo_destroy(cairo);
    cairo_surface_destroy(pdf);
    nanoseconds += clock.nsecsElapsed();

    cairo_surface_destroy(logo);
    for (cairo_font_face_t* face : faces)
        cairo_font_face_destroy(face);
    return double(nanoseconds) / 1e9;
}

} // namespace bench
