/*
 * Stores payroll rows, prints them through the form's preview and checks what lands where on the
 * pages. The rows must exist before preview() runs; it fills in the form, selects and keeps the
 * prepared report, which the reading helpers then search. A later preview() replaces that report.
 * Positions are in millimetres and page numbers count from zero.
 */
#include "tests/report/Report.h"

#include "platform/bands/Typeface.h"
#include "platform/bands/preview/PreviewWindow.h"

using namespace platform;
using namespace bands;

namespace tests {
namespace {

// A printed text; right is x plus the text's width in its font, which lets right-aligned columns
// be compared.
struct Printed {
    int page;
    double x;
    double y;
    double right;
    QString text;
};

class Layouts : public Report {
protected:
    Layouts() { clearPayroll(); }

    // Gives the employee contract 1 with lines of concept 1 worth 100. The changes are column
    // assignments for the contract, such as cod_niv2 = 9.
    void addEmployee(int employee, int lines, const QString& changes = {})
    {
        addContract(employee, "1", changes);
        for (int line = 0; line < lines; ++line)
            addLine(employee, "1", 1, 100);
    }

    void preview(bool perUnit, const QList<std::pair<QString, QString>>& settings = {})
    {
        start();
        set("EdtCodCont", "1");
        set("ChcFNive", perUnit ? "1" : "0");
        // Applied after the defaults above, so a setting can override them.
        for (const auto& [control, value] : settings)
            set(control, value);
        select();
        // The second function runs while the dialog is open, the time to take the report out of
        // it. The cast throws if some other dialog appears.
        inDialog([] { press("BitBtnPrelimin"); },
                 [&](QDialog& window) { report = dynamic_cast<PreviewWindow&>(window).report(); });
    }

    // Results come in page order and, within a page, in the order of its texts. An empty beginning
    // matches every text.
    std::vector<Printed> printed(const QString& beginning) const
    {
        std::vector<Printed> found;
        for (int number = 0; number < report.pageCount(); ++number) {
            const Page& page = report.pages[number];
            for (const TextLine& line : page.texts) {
                const QString text = page.textOf(line).toString();
                if (text.startsWith(beginning))
                    found.push_back(
                        {number, line.x, line.y, line.x + Typeface::width(line.font, text), text});
            }
        }
        return found;
    }

    /// For each page, its frames and lines as "top+height" in millimetres.
    QStringList frames() const
    {
        QStringList pages;
        for (const Page& page : report.pages) {
            QStringList boxes;
            // Rounding the top to hundredths keeps floating-point noise out of the compared text.
            // A line shows as a box of height 0.
            for (const Box& box : page.boxes) {
                if (box.framed)
                    boxes += QString("%1+%2").arg(std::round(box.y * 100) / 100).arg(box.height);
            }
            pages += boxes.join(' ');
        }
        return pages;
    }

    /// The three amounts beside each occurrence of a label.
    QStringList amountsOf(const QString& label) const
    {
        // Relies on the print order: the three texts right after the label are taken as its
        // amounts, so they must follow it directly.
        const std::vector<Printed> all = printed("");
        QStringList amounts;
        for (size_t at = 0; at < all.size(); ++at) {
            if (all[at].text == label)
                amounts += all[at + 1].text + ' ' + all[at + 2].text + ' ' + all[at + 3].text;
        }
        return amounts;
    }

    PreparedReport report;
};

// A block is the unit bar (6), the column titles (5) and a box; the unit's total is a bar (5) and
// two signature lines.
TEST_F(Layouts, PerUnitLinesPrintInBlocksOfSixteenToTheMillimetre)
{
    const std::pair<int, QStringList> cases[] = {
        {1, {"33+6 60+5 121.5+18 141.5+5 168.68+0 191.26+0"}},
        {15, {"33+6 60+5 128.5+18 148.5+5 175.68+0 198.26+0"}},
        {16, {"33+6 60+5 129+18 149+5 176.18+0 198.76+0"}},
        {17, {"33+6 60+5 129+18 149+6 176+5 237.5+18", "33+5 60.18+0 82.76+0"}},
        {32, {"33+6 60+5 129+18 149+6 176+5 245+18", "33+5 60.18+0 82.76+0"}},
        {40, {"33+6 60+5 129+18 149+6 176+5 245+18", "33+6 60+5 125+18 145+5 172.18+0 194.76+0"}},
    };
    for (const auto& [lines, pages] : cases) {
        clearPayroll();
        addEmployee(1, lines);
        preview(true);
        EXPECT_EQ(frames(), pages) << lines;
        EXPECT_EQ(std::ssize(printed("1  SUELDO")), lines);
        const QString sum = NumberFormat().format(lines * 100, 2);
        EXPECT_THAT(amountsOf("Total por Empleado :"), ElementsAre(sum + " 0,00 " + sum));
    }
    // The report is still that of the last case, 40 lines, so a second page exists. Its picture
    // shows that the page header is repeated.
    EXPECT_EQ(report.paper, QSizeF(216, 279));
    EXPECT_EQ(report.pages[1].pictures.at(0).area, QRectF(17, 5, 26, 26));
}

TEST_F(Layouts, AmountsAndTheirTotalsEndUnderTheirColumnsTitle)
{
    addEmployee(1, 1);
    addLine(1, "1", 500, 40);
    preview(true);
    // Both lines have a quantity of 1,00. An amount appears three times: in its line, in the
    // employee's total and in the unit's total.
    const struct {
        const char* title;
        const char* amount;
        double edge;
        size_t times;
    } columns[] = {{"Cantidad", "1,00", 115, 2},
                   {"Devengados", "100,00", 140, 3},
                   {"Deducidos", "40,00", 165, 3}};
    // For Cantidad, title and amounts must end at 10 + 115 - 0.53 = 124.47 mm.
    for (const auto& [title, amount, edge, times] : columns) {
        // The page's margin, and the padding of a cell.
        const auto endsAtEdge =
            testing::Field(&Printed::right, testing::DoubleNear(10 + edge - 0.53, 0.01));
        EXPECT_THAT(printed(title), ElementsAre(endsAtEdge)) << title;
        EXPECT_THAT(printed(amount), ElementsAreArray(std::vector(times, endsAtEdge))) << title;
    }
}

TEST_F(Layouts, TheGrandTotalKeepsAnEmployeeTogetherAndEndsOnAPageOfItsOwn)
{
    addEmployee(1, 1);
    // The first sixteen lines would fit below employee 1, ending near 249.5 mm, but both blocks
    // must stay on one page. The other unit code makes no difference here, as the single total of
    // 18 lines shows.
    addEmployee(2, 17, "cod_niv2 = 9");
    preview(false);
    EXPECT_THAT(frames(), ElementsAre("30+6 57+5 118.5+17", "30+6 57+5 126+17 144+6 171+5 232.5+17",
                                      "30+5 57.18+0 78.18+0"));
    EXPECT_THAT(amountsOf("Total por Despacho :"), ElementsAre("1.800,00 0,00 1.800,00"));
}

TEST_F(Layouts, EachUnitCodeGetsOneTotalAlsoWhenItsRowsSortApart)
{
    // Codes 12 and 123 both lead to unit 120020300005, while 50 sorts between them. Their 1 + 4
    // lines must share one total of 500,00.
    addEmployee(1, 1, "cod_niv2 = 12");
    addEmployee(2, 2, "cod_niv2 = 50");
    addEmployee(3, 4, "cod_niv2 = 123");
    preview(true);
    EXPECT_THAT(amountsOf("Total por Despacho :"),
                ElementsAre("500,00 0,00 500,00", "200,00 0,00 200,00"));
    EXPECT_EQ(report.pageCount(), 3);
    EXPECT_THAT(report.outline, ElementsAre(OutlineEntry{"120020300005 DIRECCIÓN GENERAL", 0, 33},
                                            OutlineEntry{"500020300005 DIRECCIÓN GENERAL", 2, 33}));
}

TEST_F(Layouts, TheEmployeeHeaderNeverEndsAPage)
{
    // A block with a very tall line leaves room for header and titles, and for no line.
    execute("UPDATE nm_conce SET nom_conc = ? WHERE cod_conc = 1", {QString("x\n").repeated(35)});
    addEmployee(1, 1);
    addEmployee(2, 1);
    preview(true);
    // Confirms the premise: the space left on the page exceeds 32 mm, the distance from the top of
    // a unit bar to the end of the column titles, 33 to 65 in the block case. Header and titles
    // alone would therefore fit, yet must move on.
    ASSERT_GT(274 - (printed("Firma").at(0).y + 10), 32);
    EXPECT_EQ(printed("Empleado :").at(1).page, 1);
    EXPECT_EQ(printed("Descripción").at(1).page, 1);
}

TEST_F(Layouts, LongTextsGrowOrShrinkAndNothingIsLost)
{
    // Markup and the bracketed word must print as they are, and the length forces a second line.
    const QString company =
        "<b>EMPRESA & [PAGE#] " + QString("MUY LARGA ").repeated(5) + "WWWW S.A.";
    execute("UPDATE gn_empre SET nom_empr = ?, bmp_repo = 'no es una imagen'", {company});
    addContract(1e9, "1");
    // The amount is below 2^53, so a double holds it exactly. As the sole line it is a deduction,
    // which makes both net totals negative.
    addLine(1e9, "1", 500, 987654321012345.0);
    QStringList notes;
    for (int line = 0; line < 200; ++line)
        notes += QString("nota %1").arg(line);
    preview(true, {{"MemObserva", notes.join('\n')},
                   {"EdtTitulo", QString("Título largo ").repeated(20)}});

    const std::vector<Printed> all = printed("");
    EXPECT_EQ(all[0].text + ' ' + all[1].text, company);
    EXPECT_GT(printed("NIT: 900482731").at(0).y, all[1].y + 3);
    EXPECT_GT(printed("Despacho :").at(0).y, printed("DE :   ").at(0).y + 3);
    EXPECT_THAT(report.pages[0].pictures, IsEmpty());
    EXPECT_EQ(printed("1.000.000.000").size(), 1U);
    // The column to the left ends at 150 mm with the margin, so the long amount must shrink rather
    // than run into it.
    EXPECT_GT(printed("987.654.321.012.345,00").at(0).x, 150);
    EXPECT_EQ(printed("-987.654.321.012.345,00").size(), 2U);

    QStringList printedNotes;
    for (const Printed& note : printed("nota ")) {
        printedNotes += note.text;
        // Notes that continue on another page must start below that page's own header and stay
        // above its bottom.
        EXPECT_TRUE(note.y > printed("DE :").at(note.page).y + 2 && note.y < 274) << note.y;
    }
    EXPECT_EQ(printedNotes, notes);
}

TEST_F(Layouts, AnEmptySelectionGivesThePageHeader)
{
    for (const bool perUnit : {true, false}) {
        preview(perUnit);
        EXPECT_EQ(report.pageCount(), 1);
        EXPECT_EQ(printed("CORPORACIÓN").size(), 1U);
        EXPECT_THAT(printed("Empleado"), IsEmpty());
    }
}

} // namespace
} // namespace tests
