// The stored text of every persisted type: what a save writes, and what the next run reads back.
#include <gtest/gtest.h>

#include "engine/culture/CultureInfo.h"
#include "engine/runtime/Errors.h"
#include "persistence/Helper.h"
#include "tests/persistence/PersistenceFixture.h"

namespace persistence_test {
namespace {

using engine::DateTime;
using engine::TimeSpan;
using ZeltaSDK::Array;
using ZeltaSDK::Array2D;
using ZeltaSDK::MakeArray;
using ZeltaSDK::MakeArray2D;

// Pins the exact text and entry kind that a save produces for each value type, and what a later
// read makes of that text. Most round trips go through ExpectStoredAs, which saves under one key,
// inspects the store, restarts and reads again. The Contents overloads turn arrays into plain
// vectors first, so that the comparison is by element and a null array equals an empty one. Texts
// that a save would not produce are put into the store directly through PlayerPrefs. The closing
// test calls the Helper conversions alone, with no fixture.
template <class T>
std::vector<T> Contents(const Array<T>& a) {
    return a ? *a : std::vector<T>{};
}
// A null row comes out as an empty vector, so a missing row and an empty one compare equal here.
// Tests that care about the difference have to look at the stored text.
template <class T>
std::vector<std::vector<T>> Contents(const Array2D<T>& a) {
    std::vector<std::vector<T>> out;
    if (a)
        for (const auto& row : *a) out.push_back(row ? *row : std::vector<T>{});
    return out;
}
// Scalars pass through unchanged. For arrays the two overloads above are more specialised and win,
// which lets ExpectStoredAs call Contents on whatever type it is given.
template <class T>
const T& Contents(const T& v) {
    return v;
}

class StoredEncoding : public PersistenceTest {
protected:
    // Saves, checks the entry, then reads it back as the next run would (from the store, not the cache).
    template <class T>
    void ExpectStoredAs(const T& value, const std::string& kind, const std::string& text) {
        const std::string key = "Probe";
        Facade::Save(key, value);
        // This check carries the cases whose value equals T{}, such as false or a zero time span:
        // the read below would return the same value from its fallback even if nothing had been
        // stored.
        EXPECT_EQ(StoreEntries()[key], (Entry{kind, text}));
        // Without the restart the read could be answered from memory, and the stored text would
        // never be parsed.
        Restart();
        EXPECT_EQ(Contents(Facade::GetData<T>(key, T{})), Contents(value));
    }
};

TEST_F(StoredEncoding, ScalarsRoundTripThroughTheirStoredTexts) {
    ExpectStoredAs<int32_t>(150, "int", "150");
    ExpectStoredAs<bool>(true, "int", "1");
    ExpectStoredAs<bool>(false, "int", "0");
    ExpectStoredAs<float>(30.0f, "float", "30");
    ExpectStoredAs<int64_t>(1250, "string", "1250");
    // Nine billion does not fit in 32 bits, so this value would be damaged by any step that
    // narrowed it to an int.
    ExpectStoredAs<int64_t>(-9'000'000'000, "string", "-9000000000");
    ExpectStoredAs<std::string>("Las Vegas", "string", "Las Vegas");
    ExpectStoredAs(DateTime(2026, 12, 21, 4, 30, 0), "string", "12/21/2026 4:30:00 AM");
    ExpectStoredAs(DateTime(2026, 3, 5, 16, 7, 9), "string", "3/5/2026 4:07:09 PM");
    ExpectStoredAs(DateTime::MinValue(), "string", "1/1/0001 12:00:00 AM");
    ExpectStoredAs(TimeSpan::Zero(), "string", "00:00:00");
    ExpectStoredAs(TimeSpan(1, 2, 3, 4), "string", "1.02:03:04");
    // The sign leads the whole text, and a fraction is written with seven digits; the whole-second
    // spans above have none.
    ExpectStoredAs(TimeSpan::FromSeconds(-5.5), "string", "-00:00:05.5000000");
}

TEST_F(StoredEncoding, DateTextsAreEnUsWhateverTheDeviceCulture) {
    engine::CultureInfo device = engine::CultureInfo::EnUS();
    device.Name = "de-DE";
    device.DateSeparator = ".";
    device.AMDesignator = "vorm.";
    device.PMDesignator = "nachm.";
    engine::CultureInfo::SetCurrentCulture(device);
    ExpectStoredAs(DateTime(2026, 12, 21, 16, 30, 0), "string", "12/21/2026 4:30:00 PM");
    // The culture is set through a static call and not on this test's world, so en-US is put back
    // for whatever runs next.
    engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::EnUS());
}

TEST_F(StoredEncoding, ArraysJoinTheirElementsAndJaggedArraysTheirRows) {
    ExpectStoredAs(MakeArray<int32_t>({3, 0, 12}), "string", "3,0,12");
    ExpectStoredAs(MakeArray<bool>({true, false, true}), "string", "1,0,1");
    ExpectStoredAs(MakeArray<int64_t>({-1, 5'000'000'000}), "string", "-1,5000000000");
    ExpectStoredAs(MakeArray<float>({2.5f, -0.1f, 30.0f}), "string", "2.5,-0.1,30");
    // The last element is empty, so the text ends in a comma; reading it back must still give
    // three elements.
    ExpectStoredAs(MakeArray<std::string>({"Hollywood", "Las Vegas", ""}), "string", "Hollywood,Las Vegas,");
    ExpectStoredAs(MakeArray<DateTime>({DateTime(2026, 12, 21, 4, 30, 0), DateTime::MinValue()}), "string",
                   "12/21/2026 4:30:00 AM,1/1/0001 12:00:00 AM");
    ExpectStoredAs(MakeArray<TimeSpan>({TimeSpan(1, 2, 3, 4), TimeSpan::Zero()}), "string", "1.02:03:04,00:00:00");
    ExpectStoredAs(MakeArray<int32_t>({}), "string", "");
    ExpectStoredAs(MakeArray2D<int32_t>({{1, 2}, {3}}), "string", "1,2|3");
    // The empty middle row shows up as two adjacent bars. The reader has to keep it, or {3} would
    // move up to index 1.
    ExpectStoredAs(MakeArray2D<int32_t>({{1, 2}, {}, {3}}), "string", "1,2||3");
    ExpectStoredAs(MakeArray2D<int32_t>({{1}, {}, {2}}), "string", "1||2");
    ExpectStoredAs(MakeArray2D<bool>({{true, false}, {false}}), "string", "1,0|0");
    ExpectStoredAs(MakeArray2D<int32_t>({}), "string", "");
}

// The empty text is both "no rows" and "one empty row"; an empty row of strings reads back as one
// empty text, and an array of one empty text reads back empty.
TEST_F(StoredEncoding, EmptyTextsReadBackAsTheirFormSays) {
    // Each stored text is read twice, as rows of ints and as rows of strings, because an empty row
    // means no elements for the first and one empty text for the second.
    struct Case {
        const char* stored;
        std::vector<std::vector<int32_t>> ints;
        std::vector<std::vector<std::string>> strings;
    };
    const Case cases[] = {
        {"", {}, {}},  // no rows, and one empty row, are both the empty text
        {"1,2||3", {{1, 2}, {}, {3}}, {{"1", "2"}, {""}, {"3"}}},
        {"|", {{}, {}}, {{""}, {""}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        engine::PlayerPrefs::SetString("Probe", c.stored);
        EXPECT_EQ(Contents(Facade::GetData<Array2D<int32_t>>("Probe", nullptr)), c.ints);
        EXPECT_EQ(Contents(Facade::GetData<Array2D<std::string>>("Probe", nullptr)), c.strings);
    }
    // ExpectStoredAs cannot be used here: one element goes in and none comes back, so the two
    // sides would differ.
    Facade::Save("Probe", MakeArray<std::string>({""}));
    EXPECT_EQ(StoredText("Probe"), "");
    Restart();
    // The fallback is null, so a non-null empty array shows that the entry was found and read, not
    // treated as absent.
    EXPECT_TRUE(Facade::GetData<Array<std::string>>("Probe", nullptr)->empty());
}

TEST_F(StoredEncoding, BoolsAreTrueOnlyForOne) {
    engine::PlayerPrefs::SetInt("Flag", 2);
    // The fallback is true, so the false can only come from the stored 2.
    EXPECT_FALSE(Facade::GetData<bool>("Flag", true));
    engine::PlayerPrefs::SetString("Flags", "1,0,2");
    EXPECT_EQ(Contents(Facade::GetData<Array<bool>>("Flags", nullptr)), (std::vector<bool>{true, false, false}));
}

TEST_F(StoredEncoding, OlderDateFormReadsInTheDeviceCultureOfItsDay) {
    // This form has no seconds, unlike the text a save writes now.
    EXPECT_EQ(ZeltaSDK::Helper::ToDateTime("12/21/2026 4:30 AM"), DateTime(2026, 12, 21, 4, 30, 0));
    EXPECT_EQ(ZeltaSDK::Helper::ToDateTime("12/21/2026 4:30:00 AM").Kind(), engine::DateTimeKind::Unspecified);

    engine::CultureInfo device = engine::CultureInfo::EnUS();
    device.DateSeparator = ".";
    device.AMDesignator = "vorm.";
    device.PMDesignator = "nachm.";
    engine::CultureInfo::SetCurrentCulture(device);
    // Under the device culture the dots and "nachm." are understood, so 4:30 becomes 16:30.
    EXPECT_EQ(ZeltaSDK::Helper::ToDateTime("12.21.2026 4:30 nachm."), DateTime(2026, 12, 21, 16, 30, 0));
    // The current general form is still en-US on that device.
    EXPECT_EQ(ZeltaSDK::Helper::ToDateTime("12/21/2026 4:30:00 PM"), DateTime(2026, 12, 21, 16, 30, 0));
    engine::CultureInfo::SetCurrentCulture(engine::CultureInfo::EnUS());
    // With en-US back in place, a dotted, day-first date without a time is refused.
    EXPECT_THROW(ZeltaSDK::Helper::ToDateTime("21.12.2026"), engine::FormatError);
}

TEST_F(StoredEncoding, UnreadableEntriesFailWithAFormatError) {
    // An empty element between commas is an error for ints, although a wholly empty text is a
    // valid empty array. In the span, 99 is out of range for minutes.
    const std::pair<const char*, const char*> entries[] = {{"Long", "abc"}, {"Ints", "1,x,3"}, {"Ints2", "1,,3"},
                                                           {"Date", "tomorrow"}, {"Span", "1:99:00"}};
    for (const auto& [key, text] : entries) engine::PlayerPrefs::SetString(key, text);
    // The fallback serves absent entries; one that is present but unreadable throws instead of
    // quietly becoming the default.
    EXPECT_THROW(Facade::GetData<int64_t>("Long", 0), engine::FormatError);
    EXPECT_THROW(Facade::GetData<Array<int32_t>>("Ints", nullptr), engine::FormatError);
    EXPECT_THROW(Facade::GetData<Array<int32_t>>("Ints2", nullptr), engine::FormatError);
    EXPECT_THROW(Facade::GetData<DateTime>("Date", DateTime()), engine::FormatError);
    EXPECT_THROW(Facade::GetData<TimeSpan>("Span", TimeSpan()), engine::FormatError);
}

// The stored form has no escape: a separator inside a text would split it on the way back.
TEST_F(StoredEncoding, TextElementsHoldingASeparatorAreRefusedBeforeAnythingIsWritten) {
    // These first saves give the refused ones something to overwrite, so the later checks can show
    // that the old texts survived.
    Facade::Save("Names", MakeArray<std::string>({"Texas"}));
    Facade::Save("Rows", MakeArray2D<std::string>({{"Texas"}}));
    EXPECT_THROW(Facade::Save("Names", MakeArray<std::string>({"Washington", "New York, NY"})), engine::ArgumentError);
    // The bar sits in the second row, after a row that is fine by itself, and the entry must still
    // keep its old text.
    EXPECT_THROW(Facade::Save("Rows", MakeArray2D<std::string>({{"a"}, {"b|c"}})), engine::ArgumentError);
    EXPECT_THROW(Facade::Save("Rows", MakeArray2D<std::string>({{"a,b"}})), engine::ArgumentError);
    EXPECT_EQ(StoredText("Names"), "Texas");
    EXPECT_EQ(StoredText("Rows"), "Texas");
    Facade::Save("Names", MakeArray<std::string>({"a|b"}));  // no row separator in a plain array
    EXPECT_EQ(StoredText("Names"), "a|b");
}

TEST_F(StoredEncoding, AbsentArraysAndRowsAreStoredEmpty) {
    Facade::Save("Ints", Array<int32_t>());
    Facade::Save("Rows", Array2D<int32_t>());
    // The middle row is first made empty and then replaced by null. Its text, 1||2, is the same as
    // for an empty row, so the distinction is lost once saved.
    auto rows = MakeArray2D<int32_t>({{1}, {}, {2}});
    (*rows)[1] = nullptr;
    Facade::Save("Holes", rows);
    EXPECT_EQ(StoredText("Ints"), "");
    EXPECT_EQ(StoredText("Rows"), "");
    EXPECT_EQ(StoredText("Holes"), "1||2");
}

TEST(HelperConversions, FollowTheirTypeRules) {
    using namespace ZeltaSDK::Helper;
    EXPECT_EQ(ToInt(true), 1);
    EXPECT_EQ(ToInt(false), 0);
    EXPECT_EQ(ToInt("42"), 42);
    EXPECT_EQ(ToInt(std::string("-7")), -7);
    // Numbers are not converted: 3.5 gives 0 rather than 3, and even an int32_t 9 gives 0. Of the
    // types tried here, bools and texts are the ones that carry a value over.
    EXPECT_EQ(ToInt(3.5), 0);
    EXPECT_EQ(ToInt(int32_t{9}), 0);
    // The whole text must be a number, so a leading digit is not enough, and an empty text throws
    // rather than giving 0.
    EXPECT_THROW(ToInt("4x"), engine::FormatError);
    EXPECT_THROW(ToInt(""), engine::FormatError);

    EXPECT_TRUE(ToBool(1));
    EXPECT_FALSE(ToBool(2));
    EXPECT_FALSE(ToBool(0));
    // Texts are matched against "true" without regard to case. Others give false without an error,
    // even "1", although the int 1 is true.
    EXPECT_TRUE(ToBool("TRUE"));
    EXPECT_TRUE(ToBool(std::string("True")));
    EXPECT_FALSE(ToBool("yes"));
    EXPECT_FALSE(ToBool("1"));
    EXPECT_FALSE(ToBool(int64_t{1}));  // only a 32-bit int counts
    EXPECT_FALSE(ToBool(true));
}

}  // namespace
}  // namespace persistence_test
