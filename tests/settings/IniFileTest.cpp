// Settings files on disk: read as Windows editors save them, rewritten whole or not at all.

#include <gtest/gtest.h>
#ifndef _WIN32
#include <linux/capability.h>
#include <signal.h>
#include <sys/inotify.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>
#endif

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "tests/support/TempDir.h"
#include "workbench/settings/IniEncoding.h"
#include "workbench/settings/IniError.h"
#include "workbench/settings/IniFile.h"

namespace valtriq::settings {
namespace {

namespace fs = std::filesystem;

// Binary mode keeps Windows from turning "\n" into "\r\n". The temporary stream closes at the end
// of the statement, so the bytes are in the file when the next line reads it.
void writeBytes(const fs::path& file, const std::string& bytes) {
    std::ofstream(file, std::ios::binary) << bytes;
}

// Compared with the one expected name, this shows any temporary file a write left behind.
std::set<std::string> namesIn(const fs::path& folder) {
    std::set<std::string> names;
    for (const auto& e : fs::directory_iterator(folder)) names.insert(e.path().filename().string());
    return names;
}

// ASCII text as UTF-16 with its byte-order mark, built by hand.
std::string utf16(std::string_view ascii, bool littleEndian) {
    // The mark is FF FE for little-endian and FE FF for big-endian. Each character then takes two
    // bytes, one of them zero: 'A' becomes 41 00 or 00 41.
    std::string out = littleEndian ? "\xFF\xFE" : "\xFE\xFF";
    // The braces make a string of these two characters; with parentheses the first would be taken
    // as a length.
    for (const char c : ascii) out += littleEndian ? std::string{c, '\0'} : std::string{'\0', c};
    return out;
}

#ifndef _WIN32
// Root passes every permission check; for the scope, this process does not, so a read-only
// folder is read-only for it as it is for the buyer's account.
class WithoutPermissionOverride {
  public:
    // Only the effective set is lowered. The permitted set keeps both capabilities, which is what
    // lets the destructor raise them again. When either call fails, lowered_ stays false and the
    // destructor changes nothing.
    WithoutPermissionOverride() {
        header_.version = _LINUX_CAPABILITY_VERSION_3;
        // Zero stands for the calling thread, so the code under test must run on the thread that
        // made this object.
        header_.pid = 0;
        if (::syscall(SYS_capget, &header_, saved_) != 0) return;
        // Version 3 of the interface passes 64 capability bits as two structures of 32. Both
        // capabilities cleared here have numbers below 32 and so lie in the first.
        __user_cap_data_struct lowered[2] = {saved_[0], saved_[1]};
        lowered[0].effective &= ~(1u << CAP_DAC_OVERRIDE);
        lowered[0].effective &= ~(1u << CAP_DAC_READ_SEARCH);
        lowered_ = ::syscall(SYS_capset, &header_, lowered) == 0;
    }
    ~WithoutPermissionOverride() {
        if (lowered_) ::syscall(SYS_capset, &header_, saved_);
    }
    WithoutPermissionOverride(const WithoutPermissionOverride&) = delete;
    WithoutPermissionOverride& operator=(const WithoutPermissionOverride&) = delete;

  private:
    __user_cap_header_struct header_{};
    __user_cap_data_struct saved_[2]{};
    bool lowered_ = false;
};
#endif

// The order of the members matters: `file` is built from `dir` and `ini` from `file`. Each test
// gets a new folder, in which the settings file does not exist yet.
struct IniFileOnDisk : ::testing::Test {
    test::TempDir dir;
    fs::path file = dir.path() / "config_columns.ini";
    IniFile ini{file};
};

TEST_F(IniFileOnDisk, NoFileReadsAsTheFallbacks) {
    EXPECT_EQ(ini.read(), std::nullopt);
    EXPECT_EQ(ini.readString("COLUNA", "Codigo", "A"), "A");
    EXPECT_EQ(ini.readInteger("LINHA", "Cabecalho", 0), 0);
    // Reading must not create the file either.
    EXPECT_TRUE(namesIn(dir.path()).empty());
}

TEST_F(IniFileOnDisk, AFileThatIsThereButCannotBeReadIsRefused) {
    fs::create_directory(file);  // a folder where the file should be
    try {
        (void)ini.read();
        ADD_FAILURE() << "a folder read as a settings file";
    } catch (const IniFileError& e) {
        EXPECT_NE(std::string(e.what()).find(file.string()), std::string::npos) << e.what();
    }
    // A write has to read the old text first, so it must fail as well and not take the unreadable
    // file for a missing one.
    EXPECT_THROW(ini.writeString("LINHA", "Cabecalho", "1"), IniFileError);
    EXPECT_TRUE(fs::is_directory(file));
}

TEST_F(IniFileOnDisk, BrokenUtf16IsRefusedNotGuessedAt) {
    using namespace std::string_literals;
    // In turn: a single byte left over after the last whole unit; a high surrogate (D800) with
    // nothing after it; a low surrogate (DC00) with no high one before it, followed by '1'. The s
    // suffix is needed because the literals contain zero bytes, at which a plain C string would
    // end.
    for (const std::string& bytes :
         {utf16("[A]\r\nx=1", true) + "\x00"s, utf16("[A]\r\nx=", true) + "\x00\xD8"s,
          utf16("[A]\r\nx=", false) + "\xDC\x00\x00\x31"s}) {
        writeBytes(file, bytes);
        EXPECT_THROW((void)ini.read(), IniFileError);
        EXPECT_THROW(ini.writeString("A", "y", "2"), IniFileError);
        EXPECT_EQ(test::readFile(file), bytes);
    }
}

TEST_F(IniFileOnDisk, AWriteKeepsTheFilesEncodingAndEveryOtherLine) {
    struct Case {
        const char* what;
        std::string before;
        std::string after;
    };
    const std::string text = "; columns\r\n[COLUNA]\r\nCodigo=A\r\n\r\n[LINHA]\r\nCabecalho=1\r\n";
    // A new key goes behind the last key of its section, before the blank line, and a changed one
    // stays in its place.
    const std::string changed =
        "; columns\r\n[COLUNA]\r\nCodigo=A\r\nEmpresa=B\r\n\r\n[LINHA]\r\nCabecalho=2\r\n";
    // Names are matched without regard to case. In the first four cases "linha" and "CABECALHO"
    // find the existing line, which keeps its own spelling; with no file yet they are written as
    // the caller spelled them.
    const Case cases[] = {
        {"UTF-8", text, changed},
        {"UTF-8 with a mark", "\xEF\xBB\xBF" + text, "\xEF\xBB\xBF" + changed},
        {"UTF-16 little-endian", utf16(text, true), utf16(changed, true)},
        {"UTF-16 big-endian", utf16(text, false), utf16(changed, false)},
        {"no file yet", "", "[COLUNA]\r\nEmpresa=B\r\n[linha]\r\nCABECALHO=2\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        fs::remove(file);
        // An empty `before` means no file at all, not an empty one.
        if (!c.before.empty()) writeBytes(file, c.before);
        ini.writeString("COLUNA", "Empresa", "B");
        ini.writeString("linha", "CABECALHO", "2");
        EXPECT_EQ(test::readFile(file), c.after);
        EXPECT_EQ(ini.readString("COLUNA", "Empresa", ""), "B");
        EXPECT_EQ(ini.readInteger("LINHA", "Cabecalho", 0), 2);
    }
}

TEST_F(IniFileOnDisk, TextBeyondAsciiSurvivesUtf16BothWays) {
    for (const bool littleEndian : {true, false}) {
        writeBytes(file, utf16("[COMPRAS]\r\n", littleEndian));
        // U+1D11E lies beyond 16 bits and becomes the surrogate pair D834 DD1E in UTF-16, so units
        // converted one by one would not bring it back.
        const std::string value = "N\xC3\x83O C\xC3\xA1lculos \xF0\x9D\x84\x9E";  // with U+1D11E
        ini.writeString("COMPRAS", "OBS", value);
        EXPECT_EQ(ini.readString("COMPRAS", "OBS", ""), value);
        const std::string bytes = test::readFile(file);
        // The value would also read back from a file turned into UTF-8, so the encoding is checked
        // apart.
        EXPECT_EQ(decodeText(bytes).encoding,
                  littleEndian ? TextEncoding::Utf16LittleEndian : TextEncoding::Utf16BigEndian);
    }
    // Bytes that are not UTF-8 cannot go into a UTF-16 file; the file stays as it was.
    const std::string before = test::readFile(file);
    // E9 alone opens a three-byte UTF-8 sequence that never comes. The file is the big-endian one
    // from the loop's last turn.
    EXPECT_THROW(ini.writeString("COMPRAS", "OBS", "\xE9"), IniFileError);
    EXPECT_EQ(test::readFile(file), before);
}

TEST_F(IniFileOnDisk, ManyKeysGoInOneRewriteOrNotAtAll) {
    writeBytes(file, "[LINHA]\r\nCabecalho=1\r\n");
    std::vector<IniEntry> entries;
    // 'D' + i gives E for Preco1 up to J for Preco6.
    for (int i = 1; i <= 6; ++i)
        entries.push_back(
            {"NORMAL", "Preco" + std::to_string(i), std::string(1, static_cast<char>('D' + i))});
    entries.push_back({"NORMAL", "RegraPrecoCalculo", "0"});

#ifndef _WIN32
    // Without IN_NONBLOCK the read below would hang if the write caused no event. The watch must
    // stand before the write, as earlier events are not reported.
    const int watch = ::inotify_init1(IN_NONBLOCK);
    ASSERT_GE(watch, 0);
    ASSERT_GE(::inotify_add_watch(watch, dir.path().c_str(), IN_MOVED_TO | IN_CLOSE_WRITE), 0);
    ini.write(entries);
    alignas(inotify_event) char events[4096];
    // With no event this is -1, the loop does not run, and the count of 0 fails the expectation.
    const ssize_t length = ::read(watch, events, sizeof events);
    ::close(watch);
    int renamesIntoPlace = 0;
    for (ssize_t at = 0; at < length;) {
        const auto* e = reinterpret_cast<const inotify_event*>(events + at);
        // A rewrite for each entry would count seven renames here, not one.
        if ((e->mask & IN_MOVED_TO) && e->len && std::string(e->name) == file.filename())
            ++renamesIntoPlace;
        // Events differ in length: a fixed head and then `len` bytes of name, padding included.
        at += static_cast<ssize_t>(sizeof(inotify_event) + e->len);
    }
    EXPECT_EQ(renamesIntoPlace, 1);
#else
    ini.write(entries);
#endif
    EXPECT_EQ(test::readFile(file),
              "[LINHA]\r\nCabecalho=1\r\n[NORMAL]\r\nPreco1=E\r\nPreco2=F\r\nPreco3=G\r\n"
              "Preco4=H\r\nPreco5=I\r\nPreco6=J\r\nRegraPrecoCalculo=0\r\n");

    // One entry that cannot be written stops all of them, the first ones too.
    const std::string before = test::readFile(file);
    entries.front().value = "X";
    // The line break would end the value and begin a section of its own. It stands in the last
    // entry, so a write going entry by entry would already have stored X for Preco1.
    entries.back().value = "0\r\n[LINHA]";
    EXPECT_THROW(ini.write(entries), IniFileError);
    EXPECT_EQ(test::readFile(file), before);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{file.filename().string()});
}

TEST_F(IniFileOnDisk, ARewriteLeavesNoTemporaryFileAndKeepsThePermissions) {
    writeBytes(file, "[ABA]\r\nAba=1\r\n");
    // The new text arrives as another file renamed into place, so the old file's permissions last
    // only if they are carried over.
    fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
    for (int i = 0; i < 3; ++i) ini.writeString("ABA", "Aba", std::to_string(i));
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{file.filename().string()});
#ifndef _WIN32
    EXPECT_EQ(fs::status(file).permissions(), fs::perms::owner_read | fs::perms::owner_write);
#endif
    EXPECT_EQ(ini.readInteger("ABA", "Aba", -1), 2);
}

#ifdef _WIN32
// A file another program holds open without letting it be replaced (as most editors and the
// C runtime's own streams open files): the write is refused and the file stays as it was.
TEST_F(IniFileOnDisk, AFileHeldOpenElsewhereIsLeftAsItWas) {
    const std::string before = "[LINHA]\r\nCabecalho=1\r\n";
    writeBytes(file, before);
    {
        std::ifstream held(file, std::ios::binary);
        ASSERT_TRUE(held);
        // The stream still holds the file here. It closes at the end of the block, after which the
        // same write must succeed.
        EXPECT_THROW(ini.writeString("LINHA", "Cabecalho", "2"), IniFileError);
    }
    EXPECT_EQ(test::readFile(file), before);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{file.filename().string()});
    ini.writeString("LINHA", "Cabecalho", "2");
    EXPECT_EQ(ini.readInteger("LINHA", "Cabecalho", 0), 2);
}
#else

// A rename onto the link's own name would put a plain file in its place and leave real.ini with
// the old value.
TEST_F(IniFileOnDisk, ALinkIsFollowedAndStaysALink) {
    const fs::path real = dir.path() / "real.ini";
    writeBytes(real, "[ABA]\r\nAba=1\r\n");
    fs::create_symlink(real, file);
    ini.writeString("ABA", "Aba", "3");
    EXPECT_TRUE(fs::is_symlink(file));
    EXPECT_EQ(test::readFile(real), "[ABA]\r\nAba=3\r\n");
}

TEST_F(IniFileOnDisk, AReadOnlyFolderLeavesTheOldFileAsItWas) {
    const std::string before = "[LINHA]\r\nCabecalho=1\r\n";
    writeBytes(file, before);
    // Without the write permission no file can be created in the folder or renamed into it. The
    // old file itself stays writable, so overwriting it in place would succeed and be caught
    // below.
    fs::permissions(dir.path(), fs::perms::owner_read | fs::perms::owner_exec);
    {
        const WithoutPermissionOverride asAnOrdinaryUser;
        // Proves that the folder really refuses this process; otherwise the test would say
        // nothing.
        ASSERT_FALSE(std::ofstream(dir.path() / "probe")) << "the folder is writable";
        try {
            ini.writeString("LINHA", "Cabecalho", "2");
            ADD_FAILURE() << "wrote into a read-only folder";
        } catch (const IniFileError& e) {
            EXPECT_NE(std::string(e.what()).find("Unable to write to " + file.string()),
                      std::string::npos)
                << e.what();
        }
        EXPECT_EQ(ini.readInteger("LINHA", "Cabecalho", 0), 1);
    }
    // Entries can only be removed from a folder that is writable, so the permission comes back
    // before the end.
    fs::permissions(dir.path(), fs::perms::owner_all);
    EXPECT_EQ(test::readFile(file), before);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{file.filename().string()});
}

TEST_F(IniFileOnDisk, AWriteCutShortLeavesTheOldFileAsItWas) {
    // The disk fills up half-way through the new text.
    const std::string before = "[COMPRAS]\r\nOBS=A\r\n";
    writeBytes(file, before);
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_FSIZE, &saved), 0);
    // By default the signal for passing the size limit ends the process. Ignored, it lets the
    // write fail with an error the code can handle.
    const auto oldHandler = ::signal(SIGXFSZ, SIG_IGN);
    rlimit small = saved;
    // The old file has 18 bytes and the new text 217, so writing stops part of the way. Only the
    // soft limit is lowered, as an ordinary process could not raise the hard one again.
    small.rlim_cur = 64;
    ASSERT_EQ(::setrlimit(RLIMIT_FSIZE, &small), 0);
    // The limit holds for the whole process. An expectation, unlike an assertion, goes on after a
    // failure, so the limit and the signal handler are put back in either case.
    EXPECT_THROW(ini.writeString("COMPRAS", "OBS", std::string(200, 'Z')), IniFileError);
    ::setrlimit(RLIMIT_FSIZE, &saved);
    ::signal(SIGXFSZ, oldHandler);
    EXPECT_EQ(test::readFile(file), before);
    EXPECT_EQ(namesIn(dir.path()), std::set<std::string>{file.filename().string()});
}

#endif

}  // namespace
}  // namespace valtriq::settings
