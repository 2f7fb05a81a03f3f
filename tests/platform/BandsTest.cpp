/*
 * Checks how a report is laid out, from the wrapping of a text to whole pages. Bands are typeset
 * into strips of a known height, the paginator places strips on pages, and the engine does both
 * while it runs a layout over data sets. Pages are mostly reduced to their texts, so that one
 * expected string shows the order of the bands and where a page ended.
 */
#include "tests/support/Testing.h"

#include "platform/bands/Engine.h"
#include "platform/bands/Typeface.h"

using namespace platform;
using namespace bands;

namespace tests {
namespace {

constexpr Font plain{8, false};

/// For each page its texts, joined by blanks.
QStringList textsOf(const PreparedReport& report)
{
    QStringList pages;
    for (const Page& page : report.pages) {
        QStringList texts;
        for (const TextLine& line : page.texts)
            texts += page.textOf(line).toString();
        pages += texts.join(' ');
    }
    return pages;
}

Band bandOf(double height, const CellText& text)
{
    return {.name = "band", .height = height, .cells = {Cell{0, 100, 0, 4, plain, text}.growing()}};
}

/// Pages with 100 mm below a header that prints nothing.
class Paging : public Sandbox {
protected:
    void add(const char* text, double height, bool keepsWithNext = false)
    {
        Band band = bandOf(height, "");
        band.keepsWithNext = keepsWithNext;
        pages.add(typeset(band, {text}));
    }

    // The paper's 120 mm lose 5 at the top, 5 at the bottom and 10 to the header, which leaves the
    // 100.
    Paginator pages{{{100, 120}, {0, 5, 0, 5}}, [](int) { return Strip{.height = 10}; }};
};

TEST_F(Paging, BreaksWhereTheNextBandDoesNotFitAndLeavesNoBlankPage)
{
    // A break on a page that is still empty adds no page, and neither do the two at the end.
    pages.breakPage();
    // Three thirds fill the 100 mm exactly, so rounding must not push the third onto a new page.
    for (const char* text : {"a", "b", "c"})
        add(text, 100 / 3.0);
    add("d", 60);
    // After d there is room for the title, 60 + 30, but not for e as well, which would make 110.
    // The title therefore moves on with e.
    add("title", 30, true);
    add("e", 20);
    pages.breakPage();
    pages.breakPage();
    EXPECT_THAT(textsOf(pages.finish()), ElementsAre("a b c", "d", "title e"));
}

TEST_F(Paging, KeepsTogetherOnlyWhatAPageCanHold)
{
    const auto keep = [this](std::initializer_list<const char*> texts) {
        pages.beginKeeping();
        for (const char* text : texts)
            add(text, 30);
        pages.endKeeping();
    };
    // With a, the pair would need 50 + 60 = 110 mm, so it moves to page 2 as one. The four need
    // 120, more than any page has, so they are split: d still fits after b and c.
    add("a", 50);
    keep({"b", "c"});
    keep({"d", "e", "f", "g"});
    EXPECT_THAT(textsOf(pages.finish()), ElementsAre("a", "b c d", "e f g"));
}

TEST_F(Paging, RefusesWhatCanNeverFit)
{
    EXPECT_THAT(failureOf([&] { add("tall", 101); }), Has("no cabe"));
    // Without margins this header leaves 1 mm of 120, which is refused when the report is
    // finished.
    Paginator crowded({{100, 120}, {}}, [](int) { return Strip{.height = 119}; });
    EXPECT_THAT(failureOf([&] { crowded.finish(); }), Has("no deja espacio"));
}

using Typesetting = Sandbox;

TEST_F(Typesetting, WrapsBetweenWordsAndInsideOneThatIsTooLong)
{
    const QString text = "uno dos tres\n\n" + QString(12, 'm');
    QStringList lines;
    // The line is as wide as five letters m, with a little added against rounding. Twelve of them
    // break into 5, 5 and 2, and the empty line is kept.
    for (const QStringView line : wrapText(plain, text, Typeface::width(plain, u"mmmmm") + 0.01))
        lines += line.toString();
    EXPECT_THAT(lines, ElementsAre("uno dos", "tres", "", "mmmmm", "mmmmm", "mm"));
}

TEST_F(Typesetting, ATextTooWideIsSetSmallerAndAGrowingOnePushesWhatIsBelowIt)
{
    // A cell gives its left and right edges, then its top and height. The third reaches from 20 to
    // 35 mm and begins 6 mm down.
    const Band band{.name = "band",
                    .height = 12,
                    .cells = {Cell{0, 20, 0, 4, plain, ""}.growing(),
                              Cell{0, 20, 6, 4, plain, ""}.moving(),
                              Cell{20, 35, 6, 4, plain, ""}.moving().alignedRight()}};
    const QString amount = "123.456.789.012,00";
    const Strip strip = typeset(band, {"1\n2\n3\n4", "below", amount});

    const auto& texts = strip.content.texts;
    // Four lines of the first cell, then one text for each of the other two, in the order of the
    // cells.
    ASSERT_EQ(texts.size(), 6U);
    EXPECT_GT(texts[4].y, texts[3].y + Typeface::lineHeight(plain));
    EXPECT_GT(strip.height, texts[4].y);
    // The amount may move too, but it stands beside the growing cell and not under it, so it stays
    // within its 6 to 10 mm.
    EXPECT_LT(texts[5].y, 10);
    EXPECT_EQ(strip.content.textOf(texts[5]), amount);
    EXPECT_GT(texts[5].x, 20);
    // The width is measured in the font that was chosen for the text, and the whole amount has to
    // end before the right edge.
    EXPECT_LT(texts[5].x + Typeface::width(texts[5].font, amount), 35);
}

TEST_F(Typesetting, InvisibleCharactersLeaveNoMark)
{
    // Direction marks, soft hyphens and the like vanish, while control characters and separators
    // become a blank. Once the joiner has gone, n and the tilde combine into one letter.
    const std::pair<QString, QString> cases[] = {
        {"\u202D1234\u202C\u200E", "1234"}, {"12\u00AD34", "1234"},
        {"\uFEFF12\U000E002034", "1234"},   {"a\u0085b\u009Fc\u007Fñ", "a b c ñ"},
        {"a\tb\u2029c", "a b c"},           {"n\u200D\u0303", "ñ"},
    };
    for (const auto& [pasted, printed] : cases) {
        // A growing cell and a fixed one must clean the text alike.
        for (const Band& band :
             {bandOf(4, ""),
              Band{.name = "fixed", .height = 4, .cells = {Cell{0, 100, 0, 4, plain, ""}}}}) {
            const PreparedReport report{{}, {typeset(band, {pasted}).content}, {}, {}};
            EXPECT_THAT(textsOf(report), ElementsAre(printed));
        }
    }
}

TEST_F(Typesetting, TheEngineGroupsRowsRunsHandlersAndPrintsValuesAsTheyAre)
{
    DataSet shops(nullptr, "shops");
    shops.defineFields({textField("name", 30)});
    shops.open();
    // The value looks like markup and like an expression. It has to be printed letter by letter
    // and not be worked out again.
    shops.appendRow({{"name", "<b>&[PAGE#]"}});
    DataSet goods(nullptr, "goods");
    goods.defineFields({textField("kind", 1), floatField("price")});
    goods.open();
    // The count is taken before the row is added, so the prices are 1000, 1001 and 1002.
    for (const char* kind : {"x", "x", "y"})
        goods.appendRow({{"kind", kind}, {"price", 1000 + goods.recordCount()}});

    Band top = bandOf(5, "p[PAGE#]");
    Band shop = bandOf(5, R"([<shops."name">+'/'+<mark>])");
    Band open = bandOf(5, R"(([goods."kind"])");
    Band line = bandOf(5, R"([goods."price"])");
    Band close = bandOf(5, R"([goods."kind"]))");
    Band note = bandOf(5, "note");
    line.cells[0].decimals = 0;
    close.child = &note;
    // The note, as the child of this band, still comes out on the old page. After the last group
    // the break leaves no blank page.
    close.afterPrint = [](Engine& engine) { engine.newPage(); };
    // The note hides itself once printed, so the second group ends without one.
    note.afterPrint = [&](Engine&) { note.visible = false; };

    Layout layout;
    layout.page.paper = {100, 100};
    layout.variables["all"] = {"mark"};
    layout.pageHeader = &top;
    layout.masterData = "shops";
    layout.master = &shop;
    layout.detailData = "goods";
    layout.groups = {{R"([goods."kind"])", &open, &close}};
    layout.detail = &line;
    // The callback supplies the value of `mark`, again a text that looks like an expression.
    const PreparedReport report =
        Engine::run(layout, {{"shops", &shops}, {"goods", &goods}},
                    [](const QString&, Value& value) { value = "[DATE]"; });
    EXPECT_THAT(textsOf(report),
                ElementsAre("p1 <b>&[PAGE#]/[DATE] (x 1.000 1.001 x) note", "p2 (y 1.002 y)"));
}

} // namespace
} // namespace tests
