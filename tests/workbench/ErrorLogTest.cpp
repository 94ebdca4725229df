/*
 * Checks the error log at two levels: the file that LogError leaves on disk, compared byte for
 * byte, and the text formatErrorRecord returns, measured column by column. Each test gets a fresh
 * temporary folder from the fixture, which also supplies fixed times and reads the log back.
 * Expected text is written here in UTF-8 and passes through asWritten before it is compared with
 * the file. The last test makes writing impossible and requires that no exception comes out.
 */
#include <gtest/gtest.h>
#ifndef _WIN32
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <sstream>
#include <utility>

#include "workbench/ErrorLog.h"

using namespace valtriq;

namespace {

struct ErrorLogFolder : ::testing::Test {
    // Process id plus test name keeps tests running at the same time out of each other's folders.
    std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                ("valtriq-log-" + std::to_string(::getpid()) + "-" +
                                 ::testing::UnitTest::GetInstance()->current_test_info()->name());
    void SetUp() override { std::filesystem::create_directories(dir); }
    void TearDown() override {
        // The unwritable test takes write permission away; without it, entries in the folder could
        // not be deleted.
        std::filesystem::permissions(dir, std::filesystem::perms::owner_all);
        std::filesystem::remove_all(dir);
    }
    std::string read() {
        // Binary mode keeps each "\r\n" as written; a log that does not exist reads as an empty
        // string.
        std::ifstream in(dir / kErrorLogName, std::ios::binary);
        std::ostringstream s;
        s << in.rdbuf();
        return s.str();
    }
    // Builds a local time on 22 December 2026. Months count from 0, so 11 is December, and
    // tm_isdst = -1 lets mktime decide on daylight saving, so the hour given is the hour expected
    // in the log.
    static std::chrono::system_clock::time_point at(int h, int m, int s) {
        std::tm tm{};
        tm.tm_year = 2026 - 1900;
        tm.tm_mon = 11;
        tm.tm_mday = 22;
        tm.tm_hour = h;
        tm.tm_min = m;
        tm.tm_sec = s;
        tm.tm_isdst = -1;
        return std::chrono::system_clock::from_time_t(std::mktime(&tm));
    }
};

// The log's text in the system's 8-bit code page: UTF-8, and on Windows the ANSI code page
// (Windows-1252 for the stores, and for Wine here), which has these letters in one byte.
std::string asWritten(std::string text) {
#ifdef _WIN32
    const std::pair<std::string, std::string> letters[] = {
        {"ç", "\xE7"}, {"ã", "\xE3"}, {"á", "\xE1"}, {"ó", "\xF3"}};
    for (const auto& [utf8, ansi] : letters)
        for (auto at = text.find(utf8); at != std::string::npos; at = text.find(utf8, at))
            text.replace(at, utf8.size(), ansi);
#endif
    return text;
}

TEST_F(ErrorLogFolder, FirstAndSecondRecordsByteForByte) {
    LogError(dir, {"lock conflict on no wait transaction", "EIBInterBaseError", "eCodigo",
                   "Cálculo de Preços", at(9, 5, 7)});
    // A line break inside the message stays as it is, and an empty focus still leaves its label
    // and the space after it.
    LogError(dir, {"linha 1\r\nlinha 2", "EConvertError", "", "Cálculo de Preços", at(14, 0, 0)});
    const std::string expected = std::string(62, '=') +
                                 "\r\n"
                                 "\r\n"
                                 "DATA/HORA............: 22/12/2026 09:05:07\r\n"
                                 "Tipo de Erro.........: EIBInterBaseError\r\n"
                                 "Descrição............: lock conflict on no wait transaction\r\n"
                                 "Objeto com foco......: eCodigo\r\n"
                                 "Módulo...............: Cálculo de Preços\r\n"
                                 "\r\n"
                                 "\r\n" +
                                 std::string(62, '-') +
                                 "\r\n"
                                 "\r\n"
                                 "DATA/HORA............: 22/12/2026 14:00:00\r\n"
                                 "Tipo de Erro.........: EConvertError\r\n"
                                 "Descrição............: linha 1\r\nlinha 2\r\n"
                                 "Objeto com foco......: \r\n"
                                 "Módulo...............: Cálculo de Preços\r\n"
                                 "\r\n";
    EXPECT_EQ(read(), asWritten(expected));
}

TEST_F(ErrorLogFolder, ColonsStandInColumn22) {
    const std::string text = formatErrorRecord({"m", "T", "f", "M", at(1, 2, 3)}, false);
    std::istringstream lines(text);
    std::string line;
    int labelled = 0;
    while (std::getline(lines, line)) {
        const auto colon = line.find(':');
        // Splitting at '\n' leaves "\r" for a blank line. The message must be a single line: a
        // continuation line would have no colon to measure.
        if (line.empty() || line[0] == '=' || line == "\r") continue;
        // Column 22 counted in characters, not in the bytes of the accented letters.
        std::size_t column = 1;
        // UTF-8 continuation bytes are skipped. "Descrição" and its 12 dots take 23 bytes but 21
        // characters, so the colon is in column 22.
        for (std::size_t i = 0; i < colon; ++i)
            if ((static_cast<unsigned char>(line[i]) & 0xC0) != 0x80) ++column;
        EXPECT_EQ(column, 22u) << line;
        ++labelled;
    }
    EXPECT_EQ(labelled, 5);
}

// A folder nobody may write in, where the system has such a thing for files; root writes
// anyway, and Windows has no such permission for a folder's files.
bool writeProtectsFiles() {
#ifdef _WIN32
    return false;
#else
    return ::geteuid() != 0;
#endif
}

TEST_F(ErrorLogFolder, UnwritableLogIsSwallowed) {
    if (!writeProtectsFiles()) {
        // A log path that is a folder cannot be opened for appending.
        std::filesystem::create_directories(dir / kErrorLogName);
    } else {
        // Without write permission on the folder, the log file cannot be created in it.
        std::filesystem::permissions(
            dir, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec);
    }
    EXPECT_NO_THROW(LogError(dir, {"m", "T", "", "M"}));
    EXPECT_NO_THROW(LogError(dir / "missing" / "folder", {"m", "T", "", "M"}));
}

}  // namespace
