/*
 * Runs a layout over its data sets: each master row prints the master band and then its detail
 * rows with their groups, and the summary comes last. Each band is filled from the current rows
 * into a strip, which the paginator places. Control also comes back the other way: when the
 * paginator begins a page it calls pageHeader, and the layout's handlers can print bands or ask
 * for a new page in the middle of a band. The position of the data sets is therefore shared state,
 * and a band must be filled while they stand on the row it speaks of.
 */
#include "platform/bands/Engine.h"

#include "platform/data/Exception.h"

#include <QPainter>

#include <numeric>

using namespace platform;

namespace bands {
namespace {

/// The picture on white, and no finer than a printer can show in the area. Null if it is none.
QImage decodePicture(const QByteArray& bytes, QSizeF area)
{
    constexpr double dotsPerInch = 600;
    QImage picture = QImage::fromData(bytes);
    if (picture.isNull())
        return picture;
    // An area 25.4 mm wide gets at most 600 pixels across. Smaller pictures are not enlarged.
    const QSize finest = (area * dotsPerInch / millimetresPerInch).toSize();
    if (picture.width() > finest.width() || picture.height() > finest.height())
        picture = picture.scaled(finest, Qt::KeepAspectRatio, Qt::SmoothTransformation);

    QImage opaque(picture.size(), QImage::Format_RGB32);
    opaque.fill(Qt::white);
    QPainter(&opaque).drawImage(opaque.rect(), picture);
    return opaque;
}

} // namespace

Engine::Engine(Layout& layout, const std::vector<ReportDataSet>& dataSets,
               const ValueEvent& onGetValue)
    : m_layout(layout), m_dataSets(dataSets), m_onGetValue(onGetValue),
      m_paginator(layout.page, [this](int pageNumber) { return pageHeader(pageNumber); })
{
}

PreparedReport Engine::run(Layout& layout, const std::vector<ReportDataSet>& dataSets,
                           const ValueEvent& onGetValue)
{
    if (layout.page.printableArea().width() < layout.bandWidth - 0.01) {
        throw Exception(QString("El reporte necesita %1 mm de ancho entre los márgenes.")
                            .arg(layout.bandWidth));
    }

    Engine engine(layout, dataSets, onGetValue);
    engine.fire(layout.onStart);
    DataSet& masterRows = engine.dataSet(layout.masterData);
    for (const int position : engine.masterOrder(masterRows)) {
        masterRows.moveTo(position);
        engine.show(layout.master);
        engine.printDetails();
    }
    engine.show(layout.summary);

    // Finishing can still begin pages whose headers add pictures, so the images are taken only
    // afterwards. Their order must stay, because the pages refer to them by index.
    PreparedReport report = engine.m_paginator.finish();
    report.images = std::move(engine.m_images);
    return report;
}

// Walking the data

std::vector<int> Engine::masterOrder(DataSet& rows) const
{
    std::vector<int> order(rows.recordCount());
    std::iota(order.begin(), order.end(), 0);
    if (!m_layout.gatherMasterBy)
        return order;

    const int key = rows.fieldIndex(*m_layout.gatherMasterBy);
    QHash<QString, int> firstRowOfValue;
    std::vector<int> rank;
    rank.reserve(order.size());
    // Each row is ranked by the first row with its value, so values keep the order in which they
    // first appear. A, B, A, C, B get the ranks 0, 1, 0, 3, 1, and the stable sort gives the rows
    // 0, 2, 1, 4, 3.
    for (const int position : order) {
        const QString value = rows.valueAt(position, key).toText();
        rank.push_back(firstRowOfValue.value(value, position));
        firstRowOfValue.insert(value, rank.back());
    }
    std::stable_sort(order.begin(), order.end(),
                     [&](int left, int right) { return rank[left] < rank[right]; });
    return order;
}

void Engine::printDetails()
{
    DataSet& rows = dataSet(m_layout.detailData);
    if (rows.recordCount() == 0)
        return;

    if (m_layout.keepsDetailTogether)
        m_paginator.beginKeeping();
    std::vector<QString> conditions;
    for (rows.first(); !rows.eof(); rows.next())
        printDetailRow(conditions);
    // The footer is still kept with the rows. The last group footers come after keeping has ended
    // and are placed on their own.
    show(m_layout.detailFooter);
    m_paginator.endKeeping();
    closeGroups(0);
}

/// `conditions` holds the groups' values on the row before.
void Engine::printDetailRow(std::vector<QString>& conditions)
{
    const std::vector<Group>& groups = m_layout.groups;
    DataSet& rows = dataSet(m_layout.detailData);
    const bool isFirst = rows.position() == 0;

    // Counts the outer groups that go on. With groups by year and month, going from 2023/05 to
    // 2023/06 gives 1, so only the month is closed and reopened. A new year gives 0 and reopens
    // both, even if the month is equal. On the first row there are no conditions yet, so no footer
    // is printed and every group opens.
    size_t unchanged = 0;
    while (unchanged < conditions.size() &&
           conditions[unchanged] == evaluate(groups[unchanged].condition))
        ++unchanged;
    if (unchanged < conditions.size()) {
        // Footers speak of the row that ended the group.
        rows.prior();
        closeGroups(unchanged);
        rows.next();
    }

    conditions.resize(unchanged);
    for (size_t level = unchanged; level < groups.size(); ++level) {
        conditions.push_back(evaluate(groups[level].condition));
        show(groups[level].header);
    }
    if (isFirst)
        show(m_layout.detailHeader);
    show(m_layout.detail);
}

void Engine::closeGroups(size_t outermost)
{
    // From the innermost group outwards, the reverse of the headers.
    for (size_t level = m_layout.groups.size(); level > outermost; --level)
        show(m_layout.groups[level - 1].footer);
}

// Printing bands

void Engine::show(Band* band)
{
    if (band)
        showBand(*band);
}

void Engine::showBand(Band& band)
{
    if (!band.visible)
        return;

    ++m_bandDepth;
    // The handler runs before the cells are evaluated, so what it changes in the band shows in
    // this print. `visible` has already been read by then.
    fire(band.beforePrint);
    if (band.startsNewPage)
        m_paginator.breakPage();
    // A strip without height takes no place on the page, but the band's last handler and its child
    // still run.
    if (Strip strip = fill(band); strip.height > 0)
        m_paginator.add(std::move(strip));
    fire(band.afterPrint);
    show(band.child);
    // Children and bands shown by handlers raise the depth, so a request made inside them waits
    // until the outermost band is done.
    if (--m_bandDepth == 0 && std::exchange(m_newPageAsked, false))
        m_paginator.breakPage();
}

void Engine::fire(const Band::Handler& handler)
{
    if (handler)
        handler(*this);
}

Strip Engine::pageHeader(int pageNumber)
{
    // Set before filling, as the header may print PAGE#. Other bands see the number of the last
    // page begun when they are filled, and 0 before the first.
    m_pageNumber = pageNumber;
    return m_layout.pageHeader ? fill(*m_layout.pageHeader) : Strip();
}

Strip Engine::fill(const Band& band)
{
    std::vector<QString> texts;
    texts.reserve(band.cells.size());
    for (const Cell& cell : band.cells)
        texts.push_back(evaluate(cell.text, cell.decimals));

    Strip strip = typeset(band, texts);
    strip.outlineTitle = evaluate(band.outlineTitle);
    for (const PictureFrame& frame : band.pictures)
        addPicture(strip, frame);
    return strip;
}

void Engine::addPicture(Strip& strip, const PictureFrame& frame)
{
    const QByteArray bytes = evaluate(frame.source.pieces().at(0)).toBlob();
    // Comparing buffers first spares comparing the bytes when both arrays share them.
    const auto known =
        std::find_if(m_imageSources.begin(), m_imageSources.end(), [&](const QByteArray& source) {
            return source.isSharedWith(bytes) || source == bytes;
        });
    const size_t index = known - m_imageSources.begin();
    if (known == m_imageSources.end()) {
        m_imageSources.push_back(bytes);
        // A picture that cannot be decoded is kept as a null image, so both lists stay parallel
        // and it is not tried again.
        m_images.push_back(decodePicture(bytes, frame.area.size()));
    }
    if (m_images[index].isNull())
        return;

    // The picture keeps its proportions: 400 by 200 pixels in a frame of 30 by 30 mm become 30 by
    // 15 mm, centred.
    QRectF area({}, QSizeF(m_images[index].size()).scaled(frame.area.size(), Qt::KeepAspectRatio));
    area.moveCenter(frame.area.center());
    strip.content.pictures.push_back({area, int(index)});
}

// Values

Value Engine::variable(const QString& name) const
{
    if (name == u"PAGE#")
        return m_pageNumber;
    if (name == u"DATE")
        return m_startDate;
    if (name == u"TIME")
        return m_startTime;

    const auto declares = [&](const QStringList& group) { return group.contains(name); };
    // A misspelt name stops the report, while a declared variable that nobody supplies keeps its
    // default value.
    if (std::none_of(m_layout.variables.cbegin(), m_layout.variables.cend(), declares))
        throw Exception(QString("El reporte no declara la variable %1.").arg(name));
    Value value;
    if (m_onGetValue)
        m_onGetValue(name, value);
    return value;
}

Value Engine::field(const QString& dataSetName, const Name& name) const
{
    return dataSet(dataSetName).value(name);
}

QString Engine::formatNumber(double value, int decimals) const
{
    return m_numbers.format(value, decimals);
}

DataSet& Engine::dataSet(const QString& name) const
{
    for (const ReportDataSet& candidate : m_dataSets) {
        if (candidate.name == name)
            return *candidate.dataSet;
    }
    throw Exception(QString("El reporte no tiene los datos %1.").arg(name));
}

Value Engine::evaluate(const CellText::Piece& piece) const
{
    switch (piece.kind) {
    case CellText::Piece::Kind::Variable:
        return variable(piece.text);
    case CellText::Piece::Kind::Field:
        return field(piece.text, piece.field);
    case CellText::Piece::Kind::Literal:
        break;
    }
    return piece.text;
}

QString Engine::evaluate(const CellText& text, std::optional<int> decimals) const
{
    QString result;
    for (const CellText::Piece& piece : text.pieces()) {
        const Value value = evaluate(piece);
        // Decimals apply to each numeric piece alone, so words around a number in the same cell
        // stay as they are.
        result += decimals && isNumber(value.type()) ? formatNumber(value.toFloat(), *decimals)
                                                     : value.toText();
    }
    return result;
}

} // namespace bands
