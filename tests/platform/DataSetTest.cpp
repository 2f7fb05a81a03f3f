/*
 * Checks an in-memory table: its field types, its calculated field, its cursor and its searches.
 * The fixture opens a table of four fields and can walk it from first row to last, gathering the
 * ids. The last test feeds the same random rows to the table and to a sorted vector, and compares
 * the two after each row.
 */
#include "tests/support/Testing.h"

#include "platform/data/DataSet.h"

#include <random>

using namespace platform;

namespace tests {
namespace {

class Table : public Sandbox {
protected:
    Table()
    {
        // Names are found whatever their case: this field is later read as "unit" and written as
        // "UNIT".
        table.defineFields({integerField("id").required(), textField("Unit", 3),
                            smallIntField("rank"), textField("shout", 9).calculated()});
        table.onCalcFields = [this](DataSet&) {
            ++calculations;
            table.set("shout", table.value("unit").toText().toUpper());
        };
        table.open();
    }

    std::vector<int> walk()
    {
        std::vector<int> ids;
        for (table.first(); !table.eof(); table.next())
            ids.push_back(table.value("ID").toInt());
        return ids;
    }

    DataSet table{nullptr, "table"};
    int calculations = 0;
};

TEST_F(Table, FieldsKeepTheirTypesWidthsAndRequirements)
{
    // The text "12" is turned into a number. The width of 3 counts whole characters, so the emoji
    // counts once although it takes two UTF-16 units.
    table.appendRow({{"ID", "12"}, {"UNIT", "a😀cdef"}});
    EXPECT_EQ(table.value("id"), 12);
    EXPECT_EQ(table.value("unit"), "a😀c");
    EXPECT_TRUE(table.value("rank").isNull());

    // A field can be set only between append() or edit() and post().
    EXPECT_THROW(table.set("rank", 1), EDatabaseError);
    EXPECT_THROW(table.value("missing"), EDatabaseError);
    table.append();
    // 70000 is beyond a 16-bit integer, whose largest value is 32767.
    EXPECT_THROW(table.set("rank", 70000), EConvertError);
    // The required id is still empty, so the row is refused.
    EXPECT_THROW(table.post(), EDatabaseError);

    table.close();
    EXPECT_THROW(table.first(), EDatabaseError);
    table.open();
    // The unfinished row is gone after closing and opening again, while the posted one stays.
    EXPECT_THAT(walk(), ElementsAre(12));
}

TEST_F(Table, CalculatesOnlyTheRowThatIsRead)
{
    for (const char* unit : {"a", "b", "c"})
        table.appendRow({{"id", 1}, {"unit", unit}});
    walk();
    // The walk reads just the ids, so nothing had to be calculated.
    EXPECT_EQ(calculations, 0);

    // Reads row 0 without moving the cursor from row 2. That is one calculation; the first read of
    // row 2 is the second, and its repetition costs none.
    EXPECT_EQ(table.valueAt(0, table.fieldIndex("shout")), "A");
    EXPECT_EQ(table.position(), 2);
    EXPECT_EQ(table.value("shout"), "C");
    EXPECT_EQ(table.value("shout"), "C");
    EXPECT_EQ(calculations, 2);
}

TEST_F(Table, AnEditedRowIsFoundUnderItsNewKey)
{
    table.appendRow({{"id", 1}, {"unit", "old"}});
    ASSERT_TRUE(table.locate({{"unit", "old"}}));
    table.edit();
    table.set("unit", "new");
    table.post();
    EXPECT_FALSE(table.locate({{"unit", "old"}}));
    // locate() heeds upper and lower case; locateBeginning() does not, and finds "new" by "NE".
    EXPECT_FALSE(table.locate({{"unit", "NEW"}}));
    EXPECT_TRUE(table.locateBeginning("unit", "NE"));
}

// The indexes are kept up as rows come; a plain vector says what they must answer.
TEST_F(Table, NarrowingAndLocatingAgreeWithAPlainSearchWhileRowsAreAppended)
{
    struct Row {
        int id;
        QString unit;
        int rank;
    };
    std::vector<Row> model;
    // The fixed seed gives the same rows in each run, so a failure can be repeated.
    std::mt19937 random(7);
    const auto anyUnit = [&] { return QStringList{"a", "A", "'", "", "b"}[random() % 5]; };
    table.orderBy("rank");
    QString narrowedTo = anyUnit();
    table.narrow({{"unit", narrowedTo}});

    for (int id = 0; id < 600; ++id) {
        // The order and the narrowing must outlive clear(). 300 is no multiple of 9, so neither is
        // set again in this round.
        if (id == 300) {
            table.clear();
            model.clear();
        }
        const Row added{id, anyUnit(), int(random() % 7) - 3};
        table.appendRow({{"id", id}, {"unit", added.unit}, {"rank", added.rank}});
        // Rows of equal rank stay in the order of their arrival, because the new one goes behind
        // them.
        model.insert(std::ranges::upper_bound(model, added.rank, {}, &Row::rank), added);
        if (id % 9 == 0)
            table.narrow({{"unit", narrowedTo = anyUnit()}});

        std::vector<int> shown;
        std::optional<size_t> firstOfRank;
        for (const Row& row : model) {
            if (row.unit == narrowedTo && row.rank == added.rank && !firstOfRank)
                firstOfRank = shown.size();
            if (row.unit == narrowedTo)
                shown.push_back(row.id);
        }
        ASSERT_EQ(table.recordCount(), std::ssize(shown));
        ASSERT_EQ(table.locate({{"rank", added.rank}}), firstOfRank.has_value());
        if (firstOfRank) {
            // Of several rows with this rank, the first one shown must be found.
            ASSERT_EQ(size_t(table.position()), *firstOfRank);
        }
        // The walk moves the cursor, so it comes after the position has been compared.
        ASSERT_EQ(walk(), shown);
    }
}

} // namespace
} // namespace tests
