#pragma once
// The separators, designators, names and date patterns that formatting and parsing read. A plain
// record: the host and tests build one (start from EnUS() and change fields) and install it as the
// device culture.
#include <array>
#include <string>

namespace engine {

class CultureInfo {
public:
    std::string Name = "en-US";
    std::string DateSeparator = "/";
    std::string TimeSeparator = ":";
    std::string AMDesignator = "AM";
    std::string PMDesignator = "PM";
    std::string NumberDecimalSeparator = ".";
    std::string NumberGroupSeparator = ",";
    std::array<std::string, 12> MonthNames{"January", "February", "March",     "April",   "May",      "June",
                                           "July",    "August",   "September", "October", "November", "December"};
    std::array<std::string, 12> AbbreviatedMonthNames{"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                      "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    // Sunday first.
    std::array<std::string, 7> DayNames{"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};
    std::array<std::string, 7> AbbreviatedDayNames{"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    std::string ShortDatePattern = "M/d/yyyy";
    std::string LongDatePattern = "dddd, MMMM d, yyyy";
    std::string ShortTimePattern = "h:mm tt";
    std::string LongTimePattern = "h:mm:ss tt";
    std::string FullDateTimePattern = "dddd, MMMM d, yyyy h:mm:ss tt";
    std::string MonthDayPattern = "MMMM d";
    std::string YearMonthPattern = "MMMM yyyy";

    // "G": short date and long time ("M/d/yyyy h:mm:ss tt" in en-US).
    std::string GeneralLongPattern() const { return ShortDatePattern + " " + LongTimePattern; }
    // "g": short date and short time ("M/d/yyyy h:mm tt" in en-US).
    std::string GeneralShortPattern() const { return ShortDatePattern + " " + ShortTimePattern; }

    static const CultureInfo& InvariantCulture();
    static const CultureInfo& EnUS();
    // The device culture, en-US until one is set. The reference stays valid across
    // SetCurrentCulture (the record is replaced in place).
    static const CultureInfo& CurrentCulture();
    static void SetCurrentCulture(CultureInfo culture);
};

}  // namespace engine
