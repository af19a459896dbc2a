// Persisted arrays and jagged arrays: the fill-up from the default when they are made, the live
// array shared with callers, and whole-value writes. Stored texts below are written with blanks
// after the commas: the reader takes them, and any rewrite drops them, which shows whether the
// object wrote.
#include <gtest/gtest.h>

#include <optional>

#include "engine/runtime/Errors.h"
#include "persistence/ZeltaDataArray.h"
#include "persistence/ZeltaDataArray2D.h"
#include "tests/persistence/PersistenceFixture.h"

namespace persistence_test {
namespace {

using engine::PlayerPrefs;
using namespace ZeltaSDK;

using Rows = std::vector<std::vector<int32_t>>;

// Tests persisted int and bool arrays, flat and jagged, by comparing the live array an object
// hands out with the raw text left in the store. Making the object reads the entry, so entries are
// seeded first. Array handles are shared pointers: == between two handles asks whether they are
// the same object, while values are compared through *. Contents copies a jagged value's rows into
// plain vectors for that reason.
Rows Contents(const Array2D<int32_t>& value) {
    Rows out;
    for (const auto& row : *value) out.push_back(*row);
    return out;
}

using ZeltaDataArrayTest = PersistenceTest;

// An entry wins for the positions it has and the default supplies the rest: "1, 2" over {7, 8, 9,
// 10} gives 1 and 2 from the entry, then 9 and 10. A longer entry is not cut to the default's
// length.
TEST_F(ZeltaDataArrayTest, MakingFillsAShorterStoredArrayFromTheDefaultsTail) {
    struct Case {
        std::optional<std::string> stored;
        std::vector<int32_t> defaults;
        std::vector<int32_t> live;
        std::string entryAfter;
    };
    // The last column tells whether making the object wrote. With no entry nothing is stored, an
    // empty text counts as an array with everything missing and is filled and written, and an
    // entry of full length keeps its blanks.
    const Case cases[] = {
        {std::nullopt, {0, 0, 0}, {0, 0, 0}, "<none>"},
        {"1, 2", {7, 8, 9, 10}, {1, 2, 9, 10}, "1,2,9,10"},
        {"1, 2, 3, 4, 5", {0, 0, 0}, {1, 2, 3, 4, 5}, "1, 2, 3, 4, 5"},
        {"", {7, 8}, {7, 8}, "7,8"},
        {"4, 5", {0, 0}, {4, 5}, "4, 5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("no entry"));
        Restart();
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetString("Costs", *c.stored);
        auto defaults = MakeArray(c.defaults);
        ZeltaIntArray costs(defaults, "Costs");
        EXPECT_EQ(*costs.Value(), c.live);
        EXPECT_EQ(costs.Value() == defaults, !c.stored.has_value());  // no entry: the default object itself
        EXPECT_EQ(StoredText("Costs"), c.entryAfter);
    }
}

TEST_F(ZeltaDataArrayTest, ItemAssignmentSetsInPlaceOrAppendsAndWritesTheWholeArray) {
    auto defaults = MakeArray<int32_t>({0, 0, 0});
    ZeltaIntArray costs(defaults, "Costs");
    costs.SetItem(1, 5);
    EXPECT_EQ(StoredText("Costs"), "0,5,0");
    EXPECT_EQ(costs.Value(), defaults);  // set in place

    costs.SetValue(MakeArray<int32_t>({4, 5, 6}));
    // An index past the end appends at the end without a gap: 10 on three elements puts the 9 at
    // index 3.
    costs.SetItem(10, 9);
    EXPECT_EQ(*costs.Value(), (std::vector<int32_t>{4, 5, 6, 9}));
    auto before = costs.Value();
    costs.Add(1);
    EXPECT_EQ(StoredText("Costs"), "4,5,6,9,1");
    EXPECT_EQ(before->size(), 4u);  // Add replaced the live array; the old one is untouched

    EXPECT_THROW(costs.SetItem(-1, 7), engine::IndexOutOfRange);
    // Reading does not append: with five elements, 0 to 4 are valid and 5 throws. The text check
    // below shows that a failed call leaves the entry as it was.
    EXPECT_THROW(costs.Item(5), engine::IndexOutOfRange);
    EXPECT_THROW(costs.SetValue(nullptr), engine::MissingReference);
    EXPECT_EQ(StoredText("Costs"), "4,5,6,9,1");
    EXPECT_EQ(costs.Item(4), 1);
}

TEST_F(ZeltaDataArrayTest, EditsToTheLiveArrayReachTheStoreOnlyWithTheNextWrite) {
    UseFileStore();
    PlayerPrefs::SetString("Costs", "1,2,3");
    {
        ZeltaIntArray costs(MakeArray<int32_t>({0, 0, 0}), "Costs");
        (*costs.Value())[0] = 8;
    }
    Restart();
    {
        ZeltaIntArray costs(MakeArray<int32_t>({0, 0, 0}), "Costs");
        EXPECT_EQ(costs.Item(0), 1);
        (*costs.Value())[0] = 8;
        // This writes the whole array, so it also carries the 8 set by hand above: the entry
        // becomes 8,2,9.
        costs.SetItem(2, 9);
    }
    Restart();
    ZeltaIntArray costs(MakeArray<int32_t>({0, 0, 0}), "Costs");
    EXPECT_EQ(*costs.Value(), (std::vector<int32_t>{8, 2, 9}));

    auto mine = MakeArray<int32_t>({5, 5, 5});
    // A flat array is copied on the way in, so the caller's later edit does not show; Value(), on
    // the other hand, hands out the live array.
    costs.SetValue(mine);
    (*mine)[0] = 0;
    EXPECT_EQ(costs.Item(0), 5);  // the object keeps a copy
}

TEST_F(ZeltaDataArrayTest, AnUnboundArrayWorksInMemoryAndNeverWrites) {
    ZeltaBoolArray flags(nullptr, "Flags");
    EXPECT_EQ(flags.Type(), nullptr);
    EXPECT_TRUE(flags.Key().empty());
    EXPECT_EQ(flags.Value(), nullptr);
    EXPECT_THROW(flags.Item(0), engine::MissingReference);
    EXPECT_THROW(flags.Add(true), engine::MissingReference);
    // SetValue gives the unbound object an array to work on: {false} becomes {false, true} by Add
    // and {true, true} by SetItem, all without an entry.
    flags.SetValue(MakeArray<bool>({false}));
    flags.Add(true);
    flags.SetItem(0, true);
    EXPECT_EQ(*flags.Value(), (std::vector<bool>{true, true}));
    EXPECT_TRUE(StoreEntries().empty());
}

TEST_F(ZeltaDataArrayTest, ObjectsOnOneKeyHoldTheirOwnArraysUntilOneIsMadeAfterAWrite) {
    ZeltaIntArray first(MakeArray<int32_t>({1, 1}), "Shared");
    ZeltaIntArray second(MakeArray<int32_t>({2, 2}), "Shared");
    EXPECT_NE(first.Value(), second.Value());  // no entry yet: each has its own default
    first.SetItem(0, 3);
    EXPECT_EQ(*second.Value(), (std::vector<int32_t>{2, 2}));
    // second writes its own {2, 4} whole and does not merge first's 3, so the last writer's array
    // replaces the entry.
    second.SetItem(1, 4);
    EXPECT_EQ(StoredText("Shared"), "2,4");

    ZeltaIntArray third(MakeArray<int32_t>({0, 0}), "Shared");
    EXPECT_EQ(third.Value(), second.Value());  // starts on the writer's array itself
    third.SetItem(0, 7);
    EXPECT_EQ(second.Item(0), 7);
}

TEST_F(ZeltaDataArrayTest, AnArrayEntryThatDoesNotDecodeIsLoggedAndTheDefaultUsed) {
    // One bad element spoils the entry: 1 and 3 are not kept, and the object starts on the default
    // itself.
    PlayerPrefs::SetString("Items", "1,x,3");
    auto defaults = MakeArray<int32_t>({0, 0, 0});
    ZeltaIntArray items(defaults, "Items");
    EXPECT_EQ(items.Value(), defaults);
    ASSERT_EQ(world.logs().Texts(engine::LogLevel::Error).size(), 1u);
    EXPECT_TRUE(world.logs().Contains("'Items'"));
}

TEST_F(ZeltaDataArrayTest, JaggedMakingFillsUpOnlyWhenSomethingIsMissing) {
    struct Case {
        std::optional<std::string> stored;
        Rows defaults;
        Rows live;
        std::string entryAfter;
        std::vector<size_t> defaultRowsKept;  // live rows that are the default's own row objects
    };
    // Once a position is missing, the grid takes the default's shape: in "1, 2, 3, 4|5" over two
    // rows of two, the short second row gains a 0 and the long first row is cut to 1, 2. With
    // nothing missing, longer rows and extra rows stay and nothing is written.
    const Case cases[] = {
        {"1, 2|3", {{0, 0, 0}, {0, 0}}, {{1, 2, 0}, {3, 0}}, "1,2,0|3,0", {}},
        {"1, 2, 3, 4|5, 6", {{0, 0}, {0, 0}}, {{1, 2, 3, 4}, {5, 6}}, "1, 2, 3, 4|5, 6", {}},
        {"1, 2, 3, 4|5", {{0, 0}, {0, 0}}, {{1, 2}, {5, 0}}, "1,2|5,0", {}},
        {"1| 2| 3", {{0}, {0}}, {{1}, {2}, {3}}, "1| 2| 3", {}},
        {"1, 1", {{0, 0}, {0, 0}, {0, 0}}, {{1, 1}, {0, 0}, {0, 0}}, "1,1|0,0|0,0", {1, 2}},
        {"", {{5}, {6, 6}}, {{5}, {6, 6}}, "5|6,6", {0, 1}},
        {"1, 2|3", {}, {{1, 2}, {3}}, "1, 2|3", {}},
        {std::nullopt, {{0}, {0}}, {{0}, {0}}, "<none>", {0, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored.value_or("no entry"));
        Restart();
        PlayerPrefs::DeleteAll();
        if (c.stored) PlayerPrefs::SetString("Grid", *c.stored);
        auto defaults = std::make_shared<std::vector<Array<int32_t>>>();
        for (const auto& row : c.defaults) defaults->push_back(MakeArray(row));
        ZeltaInt2DArray grid(defaults, "Grid");
        EXPECT_EQ(Contents(grid.Value()), c.live);
        EXPECT_EQ(StoredText("Grid"), c.entryAfter);
        for (size_t r : c.defaultRowsKept) EXPECT_EQ(grid.Item(static_cast<int32_t>(r)), (*defaults)[r]) << "row " << r;
    }
}

TEST_F(ZeltaDataArrayTest, JaggedRowsAreSharedAndEveryWriteIsWhole) {
    ZeltaInt2DArray grid(MakeArray2D<int32_t>({{0, 0}, {0}}), "Grid");
    auto row = MakeArray<int32_t>({4, 4});
    // The grid keeps the caller's row object, so the edit below shows at once through Item but
    // reaches the text only with the next write.
    grid.SetItem(0, row);
    EXPECT_EQ(StoredText("Grid"), "4,4|0");
    (*row)[1] = 9;
    EXPECT_EQ(grid.Item(0, 1), 9);
    EXPECT_EQ(StoredText("Grid"), "4,4|0");
    grid.SetItem(1, 0, 2);
    EXPECT_EQ(StoredText("Grid"), "4,9|2");

    auto outer = MakeArray2D<int32_t>({{1}, {2}});
    grid.SetValue(outer);
    EXPECT_NE(grid.Value(), outer);
    EXPECT_EQ(grid.Item(1), (*outer)[1]);  // new outer array, same rows

    // Rows and cells are not appended, unlike in a flat array: the grid has rows 0 and 1, and row
    // 0 holds just one element.
    EXPECT_THROW(grid.SetItem(2, MakeArray<int32_t>({1})), engine::IndexOutOfRange);
    EXPECT_THROW(grid.SetItem(0, 1, 5), engine::IndexOutOfRange);
    EXPECT_THROW(grid.Item(-1), engine::IndexOutOfRange);
    EXPECT_THROW(grid.SetValue(nullptr), engine::MissingReference);
    EXPECT_EQ(StoredText("Grid"), "1|2");
}

// The named form for "long" rows holds ints and is stored like the int rows.
static_assert(std::is_same_v<ZeltaLong2DArray, ZeltaInt2DArray>);
static_assert(std::is_same_v<decltype(std::declval<ZeltaLong2DArray&>().Item(0, 0)), int32_t>);

}  // namespace
}  // namespace persistence_test
