// The Windows host's command line: what each run takes, and what it refuses.

#include <gtest/gtest.h>

#include "host/windows/Options.h"

namespace valtriq::host {
namespace {

TEST(HostOptions, EachRunTakesItsOptions) {
    // --type is accepted here because --screenshot comes with it; alone it is refused, as the next
    // test shows. The accented values must come back byte for byte in UTF-8.
    const ParsedOptions p = parseHostOptions({"--plugin", "C:\\QZV\\Valtriq.dll", "--database",
                                              "servidor:d:\\Preços\\qzv.fdb", "--user", "JOÃO",
                                              "--screenshot", "host.png", "--type", "1010011"});
    ASSERT_TRUE(p.options) << p.error;
    EXPECT_EQ(p.options->plugin, "C:\\QZV\\Valtriq.dll");
    EXPECT_EQ(p.options->database, "servidor:d:\\Preços\\qzv.fdb");
    EXPECT_EQ(p.options->user, "JOÃO");
    EXPECT_EQ(p.options->screenshot, "host.png");
    EXPECT_EQ(p.options->typeCode, "1010011");
    // Either --screenshot or --exit-when-shown makes a run unattended, while --open by itself does
    // not.
    EXPECT_TRUE(p.options->unattended());
    EXPECT_FALSE(p.options->open);

    const ParsedOptions open = parseHostOptions({"--open"});
    ASSERT_TRUE(open.options);
    EXPECT_TRUE(open.options->open);
    EXPECT_FALSE(open.options->unattended());  // a person logs in
    const ParsedOptions timing = parseHostOptions({"--exit-when-shown"});
    ASSERT_TRUE(timing.options);
    EXPECT_TRUE(timing.options->unattended());
}

// Each case must yield no options and an error containing the given fragment, so the rest of the
// wording may change freely.
TEST(HostOptions, RefusesWhatItCannotRunAndNeverTakesAPassword) {
    const struct {
        std::vector<std::string> args;
        const char* says;
    } refused[] = {
        {{"--password", "segredo"}, "QZV_PASSWORD"},
        {{"--password=segredo"}, "QZV_PASSWORD"},
        {{"--type", "1010011"}, "--type goes with --screenshot"},
        {{"--exit-when-shown", "--screenshot", "x.png"}, "--exit-when-shown goes without"},
        {{"--database"}, "--database needs a value"},
        {{"--user", ""}, "--user needs a value"},
        {{"--banco", "x"}, "unknown argument --banco"},
    };
    for (const auto& r : refused) {
        SCOPED_TRACE(r.args.front());
        const ParsedOptions p = parseHostOptions(r.args);
        EXPECT_FALSE(p.options);
        EXPECT_NE(p.error.find(r.says), std::string::npos) << p.error;
        // The error must not echo the password: a message quoting the whole argument
        // --password=segredo would fail here.
        EXPECT_EQ(p.error.find("segredo"), std::string::npos);
    }
}

}  // namespace
}  // namespace valtriq::host
