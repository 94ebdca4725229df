// The command line of valtriq-batch: what each form sets, and the lines it refuses.

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "tools/valtriq-batch/Options.h"

namespace valtriq::batchtool {
namespace {

// Passes command lines to parseOptions() in-process, with no program started and no file or
// database set up. One test reads the fields that accepted lines set; the other expects a
// UsageError whose text holds a given reason. Lines are written as one string and split here at
// white space, without any shell quoting, so no value in them can contain a space.
std::vector<std::string> words(const std::string& line) {
    std::istringstream in(line);
    std::vector<std::string> out;
    for (std::string w; in >> w;) out.push_back(w);
    return out;
}

// The blank at the end lets a test append further options directly. Where kWho comes last in a
// line it does no harm, since words() yields nothing for trailing white space.
const std::string kWho = "--dbconfig d/dbconfig.ini --user DEMO --store VARENS ";

TEST(ToolOptions, TheFormsOfTheCommand) {
    // The value after --percent starts with a dash, and must still be read as the number -5 and
    // not as another option.
    const Options sheet = parseOptions(words(
        kWho + "--sheet f.xlsx --layout c.ini --percent -5 --all --save-previous --import-only"));
    EXPECT_EQ(sheet.dbconfig, "d/dbconfig.ini");
    EXPECT_EQ(sheet.user, "DEMO");
    EXPECT_EQ(sheet.store, "VARENS");
    EXPECT_EQ(sheet.sheet, std::filesystem::path("f.xlsx"));
    EXPECT_EQ(sheet.layout, std::filesystem::path("c.ini"));
    // An option that was not given leaves its field testing false, so the later checks can tell an
    // absent list, sheet or percent from a given one.
    EXPECT_FALSE(sheet.list);
    EXPECT_EQ(sheet.percent, -5);
    EXPECT_TRUE(sheet.all);
    EXPECT_TRUE(sheet.savePrevious);
    EXPECT_EQ(sheet.finish, Finish::ImportOnly);

    // Here the options come before the three of kWho, which shows that their order is free.
    const Options list = parseOptions(words("--import-only --list l.xml " + kWho));
    EXPECT_EQ(list.list, std::filesystem::path("l.xml"));
    EXPECT_FALSE(list.sheet);
    EXPECT_FALSE(list.percent);
    EXPECT_FALSE(list.all);
    EXPECT_FALSE(list.savePrevious);

    // Without --import-only the list is run; every option of the run ticks its box.
    const Options run = parseOptions(
        words(kWho + "--list l.xml --no-calculate --allow-negative --higher-p3p4 --all-stores "
                     "--list-dir listas --out r.xml --xlsx r.xlsx"));
    EXPECT_EQ(run.finish, Finish::Run);
    EXPECT_TRUE(run.noCalculate);
    EXPECT_TRUE(run.allowNegative);
    EXPECT_TRUE(run.higherP3P4);
    EXPECT_TRUE(run.allStores);
    EXPECT_EQ(run.listDir, std::filesystem::path("listas"));
    EXPECT_EQ(run.out, std::filesystem::path("r.xml"));
    EXPECT_EQ(run.xlsx, std::filesystem::path("r.xlsx"));
    const Options plain = parseOptions(words(kWho + "--list l.xml"));
    EXPECT_EQ(plain.finish, Finish::Run);
    // Joined with ||, so a single box ticked without its option is enough to fail the check.
    EXPECT_FALSE(plain.noCalculate || plain.allowNegative || plain.higherP3P4 || plain.allStores);
    EXPECT_FALSE(plain.listDir || plain.out || plain.xlsx);
    // --dry-run stands on both sides of --list: giving it twice is accepted and means the same as
    // once.
    EXPECT_EQ(parseOptions(words(kWho + "--dry-run --list l.xml --dry-run")).finish,
              Finish::DryRun);

    // What a sheet file gives, without any database.
    const Options dump = parseOptions(words("--dump-sheet f.xlsx --worksheet 2"));
    EXPECT_EQ(dump.dumpSheet, std::filesystem::path("f.xlsx"));
    EXPECT_EQ(dump.worksheet, 2);
    EXPECT_FALSE(parseOptions(words("--dump-sheet f.ods")).worksheet);
}

TEST(ToolOptions, LinesThatMakeNoCommandAreRefusedWithTheReason) {
    // The second string is only a part of the message. Both "1,5", a fraction, and 99999999999,
    // which is beyond a 32-bit integer, must be refused as not being a whole number. A missing
    // value is tried with the option as the last word of the line.
    const std::pair<std::string, std::string> cases[] = {
        {kWho + "--list l.xml --import-only --dry-run", "exclude each other"},
        {kWho + "--list l.xml --import-only --out r.xml", "--import-only runs none"},
        {kWho + "--list l.xml --import-only --xlsx r.xlsx", "--import-only runs none"},
        {kWho + "--list l.xml --list-dir", "--list-dir needs a value"},
        {kWho + "--list l.xml --import-only --password segredo", "--password is refused"},
        {kWho + "--password=segredo --list l.xml --import-only", "--password is refused"},
        {kWho + "--sheet f.xlsx --import-only", "--sheet and --layout go together"},
        {kWho + "--layout c.ini --import-only", "--sheet and --layout go together"},
        {kWho + "--import-only", "--sheet with --layout, or --list, is needed"},
        {kWho + "--sheet f.xlsx --layout c.ini --list l.xml --import-only", "not both"},
        {kWho + "--list l.xml --import-only --percent 1,5", "whole number"},
        {kWho + "--list l.xml --import-only --percent 99999999999", "whole number"},
        {kWho + "--list l.xml --dry-run --simulate", "unknown argument '--simulate'"},
        {kWho + "--list l.xml --import-only --percent", "--percent needs a value"},
        {"--user DEMO --store VARENS --list l.xml --import-only", "--dbconfig, --user and --store"},
        {"--dump-sheet f.xlsx --worksheet 0", "--worksheet takes a worksheet number from 1"},
        {"--dump-sheet f.xlsx --worksheet A", "--worksheet takes a worksheet number from 1"},
        {"--worksheet 1", "--worksheet goes with --dump-sheet"},
        {kWho + "--dump-sheet f.xlsx", "--dump-sheet takes only --worksheet"},
        {"--dump-sheet f.xlsx --import-only", "--dump-sheet takes only --worksheet"},
    };
    for (const auto& [line, reason] : cases) {
        SCOPED_TRACE(line);
        // Caught by hand because the text of the exception is checked as well as its type. An
        // exception of another type leaves the loop and fails the test, so the remaining lines are
        // not tried.
        try {
            parseOptions(words(line));
            // Without this, a line that parseOptions() accepts would pass unnoticed.
            ADD_FAILURE() << "accepted";
        } catch (const UsageError& e) {
            EXPECT_NE(std::string(e.what()).find(reason), std::string::npos) << e.what();
        }
    }
}

}  // namespace
}  // namespace valtriq::batchtool
