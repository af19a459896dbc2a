#pragma once
// The chase levels' `level:` lines of a host run, and the figures in them that a player could never
// meet: a count above its maximum ("231.2/180"), a negative zero or a negative health, and a line
// that has the play ended but still shows a playing state.
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace zelta::testsupport {

inline std::vector<std::string> LevelLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);)
        if (line.rfind("level: ", 0) == 0) lines.push_back(line);
    return lines;
}

// One entry per fault found, naming it and quoting its line; empty when every line is sound.
inline std::vector<std::string> ImpossibleFigures(const std::string& out) {
    static const std::regex ofMax(R"((-?\d+(?:\.\d+)?)/(\d+(?:\.\d+)?))");
    static const std::regex minusZero(R"((^|[^\d.])-0(\.0+)?(?![\d.]))");
    static const std::regex playingAfterEnd(R"(\| state (none|play|wait) .*\| ended: )");
    std::vector<std::string> faults;
    for (const std::string& line : LevelLines(out)) {
        for (std::sregex_iterator it(line.begin(), line.end(), ofMax), end; it != end; ++it)
            if (std::stod((*it)[1].str()) > std::stod((*it)[2].str()))
                faults.push_back("above its maximum (" + (*it)[0].str() + "): " + line);
        if (std::regex_search(line, minusZero)) faults.push_back("a negative zero: " + line);
        if (line.find("health -") != std::string::npos) faults.push_back("a negative health: " + line);
        if (std::regex_search(line, playingAfterEnd)) faults.push_back("a playing state after the end: " + line);
    }
    return faults;
}

}  // namespace zelta::testsupport
