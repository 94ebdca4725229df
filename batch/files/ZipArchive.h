#pragma once
// A zip archive held in memory (the container of .xlsx and .ods workbooks), read without
// trusting the sizes its directory declares: an entry is inflated as a stream, a piece at a
// time, and one that inflates past the bound its reader sets is refused when it gets there.

#include <cstdint>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace valtriq::batch {

// What went wrong with an archive or an entry; the text says it in a few words (English,
// for the log), the kind lets the caller say it to the buyer.
class ZipError : public std::runtime_error {
  public:
    enum class Kind { Broken, TooLarge, Encrypted, Unsupported };
    ZipError(Kind kind, const std::string& what) : std::runtime_error(what), kind_(kind) {}
    Kind kind() const { return kind_; }

  private:
    Kind kind_;
};

struct ZipEntry {
    std::string name;
    std::uint64_t dataStart = 0;  // where the compressed bytes begin
    std::uint64_t compressedSize = 0;
    std::uint16_t method = 0;  // 0 stored, 8 deflated
    bool encrypted = false;
};

// Inflates one entry piece by piece.
class ZipEntryReader {
  public:
    ZipEntryReader(std::string_view compressed, std::uint16_t method, std::uint64_t limit,
                   std::string name);
    ~ZipEntryReader();
    ZipEntryReader(ZipEntryReader&&) noexcept;
    ZipEntryReader& operator=(ZipEntryReader&&) = delete;
    ZipEntryReader(const ZipEntryReader&) = delete;
    ZipEntryReader& operator=(const ZipEntryReader&) = delete;

    // Up to `size` bytes of the entry into `out`; 0 at its end. ZipError past the limit or
    // when the compressed data is broken.
    std::size_t read(char* out, std::size_t size);
    std::uint64_t bytesRead() const { return produced_; }

  private:
    struct Inflater;
    std::string_view compressed_;
    std::uint16_t method_;
    std::uint64_t limit_;
    std::string name_;
    std::uint64_t produced_ = 0;
    std::size_t storedAt_ = 0;
    std::unique_ptr<Inflater> inflater_;
    bool ended_ = false;
};

class ZipArchive {
  public:
    // Reads the archive's directory. ZipError when `bytes` are no zip archive.
    explicit ZipArchive(std::string_view bytes);

    const std::vector<ZipEntry>& entries() const { return entries_; }
    // The entry of that name, compared without regard to case (as the parts of a workbook
    // are named); nullptr when there is none.
    const ZipEntry* find(std::string_view name) const;

    // A reader of the entry that refuses to give more than `limit` bytes.
    ZipEntryReader open(const ZipEntry& entry, std::uint64_t limit) const;
    // The whole entry, at most `limit` bytes.
    std::string read(const ZipEntry& entry, std::uint64_t limit) const;

  private:
    std::string_view bytes_;
    std::vector<ZipEntry> entries_;
};

}  // namespace valtriq::batch
