#pragma once

#include "platform/bands/Paginator.h"
#include "platform/data/DataSet.h"
#include "platform/data/Numbers.h"

namespace bands {

/// A data set under the name by which a layout knows it.
struct ReportDataSet {
    QString name;
    platform::DataSet* dataSet;
};

/// Supplies a report variable. A handler that does not know the name leaves the value alone.
using ValueEvent = std::function<void(const QString& name, platform::Value& value)>;

/// One run of a layout: walks the data, fills the bands and hands them to the paginator. The
/// layout's handlers get the engine, and steer the run through the operations below.
class Engine {
public:
    /// Leaves the data sets open, wherever the run has moved them.
    static PreparedReport run(Layout& layout, const std::vector<ReportDataSet>& dataSets,
                              const ValueEvent& onGetValue);

    /// Prints a band now, with its handlers and children.
    void showBand(Band& band);
    /// Begins a new page once the band being printed is complete with its children.
    void newPage() { m_newPageAsked = true; }

    platform::Value variable(const QString& name) const;
    /// A field of a data set's current row.
    platform::Value field(const QString& dataSet, const platform::Name& name) const;
    /// With the regional thousands and decimal separators.
    QString formatNumber(double value, int decimals) const;

private:
    Engine(Layout& layout, const std::vector<ReportDataSet>& dataSets,
           const ValueEvent& onGetValue);

    std::vector<int> masterOrder(platform::DataSet& rows) const;
    void printDetails();
    void printDetailRow(std::vector<QString>& conditions);
    void closeGroups(size_t outermost);
    void show(Band* band);
    void fire(const Band::Handler& handler);

    Strip pageHeader(int pageNumber);
    Strip fill(const Band& band);
    void addPicture(Strip& strip, const PictureFrame& frame);
    platform::DataSet& dataSet(const QString& name) const;
    platform::Value evaluate(const CellText::Piece& piece) const;
    QString evaluate(const CellText& text, std::optional<int> decimals = {}) const;

    Layout& m_layout;
    const std::vector<ReportDataSet>& m_dataSets;
    const ValueEvent& m_onGetValue;
    Paginator m_paginator;
    const platform::NumberFormat m_numbers;
    const QString m_startDate = platform::dateToText(platform::DateTime::today());
    const QString m_startTime = platform::timeToText(platform::DateTime::now());

    int m_pageNumber = 0;
    int m_bandDepth = 0;
    bool m_newPageAsked = false;
    /// Each different picture is decoded and kept once, with the bytes it came from.
    std::vector<QByteArray> m_imageSources;
    std::vector<QImage> m_images;
};

} // namespace bands
