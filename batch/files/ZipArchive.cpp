/*
 * Finds the entries of a zip archive held in memory and hands out their contents, stored or
 * inflated. The constructor locates the directory near the end of the bytes, walks its records and
 * keeps an entry when its data lies inside them; open then cuts out the entry's compressed bytes
 * for a ZipEntryReader, and read drains such a reader into a string. Archive and readers hold
 * views, not copies, so the bytes must outlive both. Format errors travel as ZipError, whose kind
 * tells them apart.
 */
#include "batch/files/ZipArchive.h"

#include <algorithm>
#include <cstring>

#include <zlib.h>

#include "batch/files/Endian.h"

namespace valtriq::batch {

namespace {

constexpr std::uint32_t kEndOfDirectory = 0x06054b50;
constexpr std::uint32_t kZip64Locator = 0x07064b50;
constexpr std::uint32_t kZip64End = 0x06064b50;
constexpr std::uint32_t kDirectoryEntry = 0x02014b50;
constexpr std::uint32_t kLocalHeader = 0x04034b50;
constexpr std::size_t kEndOfDirectorySize = 22;
constexpr std::size_t kMaxComment = 0xFFFF;

[[noreturn]] void broken(const std::string& what) {
    throw ZipError(ZipError::Kind::Broken, "zip archive broken: " + what);
}

// Returned rather than thrown, unlike broken, because u16, u32 and u64 hand it to readLittleOr as
// the source of their error.
ZipError shortRecord() {
    return ZipError(ZipError::Kind::Broken, "zip archive broken: short record");
}
std::uint16_t u16(std::string_view d, std::uint64_t at) {
    return endian::readLittleOr<std::uint16_t>(d, at, shortRecord);
}
std::uint32_t u32(std::string_view d, std::uint64_t at) {
    return endian::readLittleOr<std::uint32_t>(d, at, shortRecord);
}
std::uint64_t u64(std::string_view d, std::uint64_t at) {
    return endian::readLittleOr<std::uint64_t>(d, at, shortRecord);
}

// Folds A to Z alone, so accented letters and other bytes must match exactly; 'A' (65) becomes 'a'
// (97) by adding 32.
bool sameName(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto lower = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c + 32) : c; };
        if (lower(a[i]) != lower(b[i])) return false;
    }
    return true;
}

struct Directory {
    std::uint64_t entries = 0;
    std::uint64_t offset = 0;
    std::uint64_t size = 0;
};

// Searches backwards because a comment of up to 65535 bytes may follow the 22-byte end record. For
// 100000 bytes the search runs from 99978 down to 34443; the loop compares before it decrements,
// so the lowest position is tried too, even when it is 0.
Directory findDirectory(std::string_view bytes) {
    if (bytes.size() < kEndOfDirectorySize) broken("too short");
    const std::size_t lowest = bytes.size() > kEndOfDirectorySize + kMaxComment
                                   ? bytes.size() - kEndOfDirectorySize - kMaxComment
                                   : 0;
    for (std::size_t at = bytes.size() - kEndOfDirectorySize + 1; at-- > lowest;) {
        if (u32(bytes, at) != kEndOfDirectory) continue;
        // Directory takes entries, offset, size, while the record holds the size (at 12) before
        // the offset (at 16), hence the crossed reads; the zip64 record below has the same order.
        Directory d{u16(bytes, at + 10), u32(bytes, at + 16), u32(bytes, at + 12)};
        // A field with all bits set says the real value stands in the zip64 record, reached
        // through the 20-byte locator just before this one. Without a locator the values are kept
        // as read and must pass the bounds check below.
        const bool zip64 = d.entries == 0xFFFF || d.offset == 0xFFFFFFFF || d.size == 0xFFFFFFFF;
        if (zip64 && at >= 20 && u32(bytes, at - 20) == kZip64Locator) {
            const std::uint64_t end64 = u64(bytes, at - 20 + 8);
            if (u32(bytes, end64) != kZip64End) broken("zip64 directory");
            d = {u64(bytes, end64 + 32), u64(bytes, end64 + 48), u64(bytes, end64 + 40)};
        }
        // Subtracting instead of adding avoids an overflow with 64-bit values, and lets the
        // constructor add offset and size without a wrap.
        if (d.offset > bytes.size() || d.size > bytes.size() - d.offset) broken("directory");
        return d;
    }
    broken("no directory");
}

// The sizes and offset a zip64 extra field stands in for.
void applyZip64(std::string_view extra, std::uint64_t& compressed, std::uint64_t& uncompressed,
                std::uint64_t& offset) {
    for (std::size_t at = 0; at + 4 <= extra.size();) {
        const std::uint16_t id = u16(extra, at);
        const std::uint16_t size = u16(extra, at + 2);
        if (id == 0x0001) {
            std::uint64_t p = at + 4;
            const std::uint64_t end = p + size;
            // The extra field lists just the values whose 32-bit field was full, in a fixed order,
            // so p moves on only when a value is taken. If the offset alone is 0xFFFFFFFF, the
            // first 8 bytes are the offset.
            const auto take = [&](std::uint64_t& v) {
                if (v != 0xFFFFFFFF || p + 8 > end) return;
                v = u64(extra, p);
                p += 8;
            };
            take(uncompressed);
            take(compressed);
            take(offset);
            return;
        }
        at += 4 + static_cast<std::size_t>(size);
    }
}

}  // namespace

// zlib's state keeps a pointer back to its z_stream, so the stream must stay at one address: the
// reader holds it through a unique_ptr, and moving the reader leaves it in place.
struct ZipEntryReader::Inflater {
    z_stream z{};
    Inflater() {
        // Negative window bits select raw deflate data, as zip stores it, with no zlib header or
        // trailer.
        if (inflateInit2(&z, -MAX_WBITS) != Z_OK)
            throw ZipError(ZipError::Kind::Broken, "inflate cannot start");
    }
    ~Inflater() { inflateEnd(&z); }
    Inflater(const Inflater&) = delete;
    Inflater& operator=(const Inflater&) = delete;
};

ZipEntryReader::ZipEntryReader(std::string_view compressed, std::uint16_t method,
                               std::uint64_t limit, std::string name)
    : compressed_(compressed), method_(method), limit_(limit), name_(std::move(name)) {
    if (method_ == 8) {
        inflater_ = std::make_unique<Inflater>();
        // read measures the input used as next_in minus the start of the data, so next_in must be
        // set here; avail_in of 0 makes the first read supply the input.
        inflater_->z.next_in =
            reinterpret_cast<Bytef*>(const_cast<char*>(compressed_.data()));  // zlib's API
        inflater_->z.avail_in = 0;
    } else if (method_ != 0) {
        throw ZipError(ZipError::Kind::Unsupported,
                       name_ + " is compressed by method " + std::to_string(method_));
    }
}

// Defined here, where Inflater is complete, as unique_ptr needs for deleting it.
ZipEntryReader::~ZipEntryReader() = default;
ZipEntryReader::ZipEntryReader(ZipEntryReader&&) noexcept = default;

std::size_t ZipEntryReader::read(char* out, std::size_t size) {
    if (ended_ || size == 0) return 0;
    std::size_t got = 0;
    if (method_ == 0) {
        got = std::min(size, compressed_.size() - storedAt_);
        std::memcpy(out, compressed_.data() + storedAt_, got);
        storedAt_ += got;
        if (got == 0) ended_ = true;
    } else {
        z_stream& z = inflater_->z;
        z.next_out = reinterpret_cast<Bytef*>(out);
        // zlib counts in uInt, narrower than size_t on 64-bit platforms, so output and input are
        // capped at 1 GiB a turn; a larger request gets less and the caller reads again.
        z.avail_out = static_cast<uInt>(std::min<std::size_t>(size, 1u << 30));
        while (z.avail_out > 0) {
            if (z.avail_in == 0) {
                const std::size_t used = static_cast<std::size_t>(
                    reinterpret_cast<const char*>(z.next_in) - compressed_.data());
                const std::size_t left = compressed_.size() - used;
                z.avail_in = static_cast<uInt>(std::min<std::size_t>(left, 1u << 30));
            }
            const uInt before = z.avail_out;
            const int rc = inflate(&z, Z_NO_FLUSH);
            if (rc == Z_STREAM_END) {
                ended_ = true;
                break;
            }
            // No input left and no output made: the data ran out before the stream's end mark.
            if (rc == Z_BUF_ERROR && z.avail_in == 0 && before == z.avail_out)
                broken(name_ + " ends early");
            if (rc != Z_OK && rc != Z_BUF_ERROR) broken(name_ + " does not inflate");
        }
        got = static_cast<std::size_t>(reinterpret_cast<char*>(z.next_out) - out);
    }
    produced_ += got;
    // Checked after the piece was written to out, so on a throw the caller's buffer may hold bytes
    // past the limit. Exactly limit_ bytes still pass.
    if (produced_ > limit_)
        throw ZipError(ZipError::Kind::TooLarge,
                       name_ + " inflates past " + std::to_string(limit_) + " bytes");
    return got;
}

ZipArchive::ZipArchive(std::string_view bytes) : bytes_(bytes) {
    const Directory d = findDirectory(bytes);
    std::uint64_t at = d.offset;
    const std::uint64_t end = d.offset + d.size;
    // The declared count merely sizes the reservation; the loop goes by record signatures and the
    // directory's end.
    entries_.reserve(static_cast<std::size_t>(std::min<std::uint64_t>(d.entries, 65536)));
    while (at + 46 <= end && u32(bytes, at) == kDirectoryEntry) {
        const std::uint16_t flags = u16(bytes, at + 8);
        const std::uint16_t method = u16(bytes, at + 10);
        std::uint64_t compressed = u32(bytes, at + 20);
        std::uint64_t uncompressed = u32(bytes, at + 24);
        const std::uint16_t nameLength = u16(bytes, at + 28);
        const std::uint16_t extraLength = u16(bytes, at + 30);
        const std::uint16_t commentLength = u16(bytes, at + 32);
        std::uint64_t local = u32(bytes, at + 42);
        // Needed before the cuts below, since substr would silently shorten a name or extra field
        // that runs past the end.
        if (at + 46 + nameLength + extraLength > bytes.size()) broken("directory entry");
        ZipEntry e;
        e.name = std::string(bytes.substr(static_cast<std::size_t>(at + 46), nameLength));
        applyZip64(bytes.substr(static_cast<std::size_t>(at + 46 + nameLength), extraLength),
                   compressed, uncompressed, local);
        e.method = method;
        e.encrypted = (flags & 0x0001) != 0;
        e.compressedSize = compressed;
        // The local header may carry another name and extra length: its own count.
        if (local + 30 <= bytes.size() && u32(bytes, local) == kLocalHeader) {
            e.dataStart = local + 30 + u16(bytes, local + 26) + u16(bytes, local + 28);
            // An entry whose data would reach past the bytes is left out of the list instead of
            // failing the archive, so find reports it as absent.
            if (e.dataStart <= bytes.size() && compressed <= bytes.size() - e.dataStart)
                entries_.push_back(std::move(e));
        }
        at += 46 + static_cast<std::uint64_t>(nameLength) + extraLength + commentLength;
    }
    if (entries_.empty()) broken("no entries");
}

// The pointer leads into entries_, so it must not outlive the archive; of duplicate names the
// first wins.
const ZipEntry* ZipArchive::find(std::string_view name) const {
    for (const ZipEntry& e : entries_)
        if (sameName(e.name, name)) return &e;
    return nullptr;
}

ZipEntryReader ZipArchive::open(const ZipEntry& entry, std::uint64_t limit) const {
    if (entry.encrypted) throw ZipError(ZipError::Kind::Encrypted, entry.name + " is encrypted");
    return ZipEntryReader(bytes_.substr(static_cast<std::size_t>(entry.dataStart),
                                        static_cast<std::size_t>(entry.compressedSize)),
                          entry.method, limit, entry.name);
}

std::string ZipArchive::read(const ZipEntry& entry, std::uint64_t limit) const {
    ZipEntryReader reader = open(entry, limit);
    std::string out;
    std::size_t size = 0;
    out.resize(64 * 1024);
    for (;;) {
        // Growing when full keeps the request above 0, which read would answer with 0 as if the
        // entry had ended. The limit bounds the buffer to the larger of 64 KiB and twice the
        // limit.
        if (size == out.size()) out.resize(out.size() * 2);
        const std::size_t got = reader.read(out.data() + size, out.size() - size);
        if (got == 0) break;
        size += got;
    }
    out.resize(size);
    return out;
}

}  // namespace valtriq::batch
