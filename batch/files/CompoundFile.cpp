/*
 * Opens a compound file held in memory and copies out one named stream. The constructor reads the
 * header, then the sector table (FAT), the directory, the root entry's mini stream and the mini
 * FAT, each step needing the ones before it. A lookup then scans the directory and follows the
 * stream's chain through the FAT or the mini FAT, depending on its size. Damage found on the way
 * ends in a std::runtime_error.
 */
#include "batch/files/CompoundFile.h"

#include <cstdint>
#include <stdexcept>
#include <vector>

#include "batch/files/Endian.h"

namespace valtriq::batch {

namespace {

constexpr std::uint32_t kEndOfChain = 0xFFFFFFFE;
constexpr std::size_t kHeaderDifatEntries = 109;
constexpr std::size_t kDirectoryEntrySize = 128;

[[noreturn]] void broken(const char* what) {
    throw std::runtime_error(std::string("compound file broken: ") + what);
}

std::runtime_error shortRecord() {
    return std::runtime_error("compound file broken: short record");
}

std::uint16_t u16(std::string_view d, std::size_t at) {
    return endian::readLittleOr<std::uint16_t>(d, at, shortRecord);
}

std::uint32_t u32(std::string_view d, std::size_t at) {
    return endian::readLittleOr<std::uint32_t>(d, at, shortRecord);
}

class Container {
  public:
    explicit Container(std::string_view file) : file_(file) {
        if (file.size() < 512 || file.substr(0, 8) != "\xD0\xCF\x11\xE0\xA1\xB1\x1A\xE1")
            broken("no header");
        const unsigned shift = u16(file, 0x1E);
        const unsigned miniShift = u16(file, 0x20);
        // At least 128 bytes a sector, so that one holds a whole directory entry; the upper limit
        // keeps the shifts below within range.
        if (shift < 7 || shift > 16 || miniShift > shift) broken("sector size");
        sector_ = std::size_t{1} << shift;
        miniSector_ = std::size_t{1} << miniShift;
        version_ = u16(file, 0x1A);
        miniCutoff_ = u32(file, 0x38);
        readFat(u32(file, 0x2C), u32(file, 0x44), u32(file, 0x48));
        directory_ = chain(fat_, u32(file, 0x30), [&](std::uint32_t s) { return sectorData(s); });
        if (directory_.size() < kDirectoryEntrySize) broken("no directory");
        const std::string_view root = entry(0);
        // The root entry's data is the store that mini sectors are cut from. It is read through
        // the FAT whatever its size, since the mini FAT only describes what lies inside it.
        miniStream_ = readStream(fat_, u32(root, 0x74), entrySize(root), false);
        const std::string miniFatBytes =
            chain(fat_, u32(file, 0x3C), [&](std::uint32_t s) { return sectorData(s); });
        for (std::size_t i = 0; i + 4 <= miniFatBytes.size(); i += 4)
            miniFat_.push_back(u32(miniFatBytes, i));
    }

    std::optional<std::string> stream(std::string_view name) const {
        for (std::size_t i = 0; i * kDirectoryEntrySize < directory_.size(); ++i) {
            const std::string_view e = entry(i);
            // Type 2 is a stream; storages and the root are passed over. The directory is scanned
            // in order without following its tree, so the first stream of that name wins,
            // whichever storage holds it.
            if (e[0x42] != 2 || !named(e, name)) continue;
            const std::uint64_t size = entrySize(e);
            // A stream of exactly the cutoff size already lies in ordinary sectors.
            const bool mini = size < miniCutoff_;
            return readStream(mini ? miniFat_ : fat_, u32(e, 0x74), size, mini);
        }
        return std::nullopt;
    }

  private:
    std::string_view sectorData(std::uint32_t s) const {
        // The header takes the place of one sector, so sector 0 starts at 512 when sectors have
        // 512 bytes, and at 4096 when they have 4096.
        const std::size_t at = (static_cast<std::size_t>(s) + 1) * sector_;
        if (at >= file_.size()) broken("sector past the end");
        return file_.substr(at, sector_);  // the last sector may be short
    }

    std::string_view miniSectorData(std::uint32_t s) const {
        // Unlike the file, the mini stream has no header, so its numbering starts at offset 0.
        const std::size_t at = static_cast<std::size_t>(s) * miniSector_;
        if (at >= miniStream_.size()) broken("mini sector past the end");
        return std::string_view(miniStream_).substr(at, miniSector_);
    }

    // The list of FAT sectors starts with up to 109 entries in the header and goes on in DIFAT
    // sectors. The last entry of each of those is the number of the next: with 512 bytes, 127
    // entries and the link at 508.
    void readFat(std::uint32_t fatSectors, std::uint32_t difat, std::uint32_t difatSectors) {
        std::vector<std::uint32_t> fatSectorList;
        for (std::size_t i = 0; i < kHeaderDifatEntries && fatSectorList.size() < fatSectors; ++i)
            fatSectorList.push_back(u32(file_, 0x4C + 4 * i));
        for (std::uint32_t n = 0; n < difatSectors && fatSectorList.size() < fatSectors; ++n) {
            const std::string_view d = sectorData(difat);
            const std::size_t entries = sector_ / 4 - 1;
            for (std::size_t i = 0; i < entries && fatSectorList.size() < fatSectors; ++i)
                fatSectorList.push_back(u32(d, 4 * i));
            difat = u32(d, 4 * entries);
        }
        for (std::uint32_t s : fatSectorList) {
            const std::string_view d = sectorData(s);
            for (std::size_t i = 0; i + 4 <= d.size(); i += 4) fat_.push_back(u32(d, i));
        }
    }

    template <typename Read>
    std::string chain(const std::vector<std::uint32_t>& table, std::uint32_t start,
                      Read read) const {
        std::string out;
        std::size_t steps = 0;
        for (std::uint32_t s = start; s != kEndOfChain;) {
            // A chain cannot have more steps than the table has entries, so going beyond that
            // means it loops. Free or special markers fail the range check.
            if (s >= table.size() || ++steps > table.size()) broken("sector chain");
            out.append(read(s));
            s = table[s];
        }
        return out;
    }

    std::string readStream(const std::vector<std::uint32_t>& table, std::uint32_t start,
                           std::uint64_t size, bool mini) const {
        // An empty stream has no chain to follow, so its start sector is not looked at.
        if (size == 0) return {};
        std::string out =
            mini ? chain(table, start, [&](std::uint32_t s) { return miniSectorData(s); })
                 : chain(table, start, [&](std::uint32_t s) { return sectorData(s); });
        if (out.size() < size) broken("stream shorter than its size");
        // Chains come in whole sectors: 1000 bytes in 512-byte sectors are read as 1024 and cut
        // back.
        out.resize(static_cast<std::size_t>(size));
        return out;
    }

    std::string_view entry(std::size_t i) const {
        return std::string_view(directory_).substr(i * kDirectoryEntrySize, kDirectoryEntrySize);
    }

    std::uint64_t entrySize(std::string_view e) const {
        std::uint64_t size = u32(e, 0x78);
        // The upper half of the size counts only from version 4 on; in version 3 it may hold
        // leftovers.
        if (version_ >= 4) size |= static_cast<std::uint64_t>(u32(e, 0x7C)) << 32;
        return size;
    }

    static bool named(std::string_view e, std::string_view name) {
        // The stored length is in bytes and includes the closing null: "Book" has 10, and (10 - 2)
        // / 2 = 4 characters. The name field has room for 64 bytes.
        const std::size_t bytes = u16(e, 0x40);
        if (bytes < 2 || bytes > 64 || (bytes - 2) / 2 != name.size()) return false;
        for (std::size_t i = 0; i < name.size(); ++i) {
            const std::uint16_t c = u16(e, 2 * i);
            // Only A to Z are folded; other letters must match exactly.
            auto lower = [](std::uint32_t x) { return x >= 'A' && x <= 'Z' ? x + 32 : x; };
            if (lower(c) != lower(static_cast<unsigned char>(name[i]))) return false;
        }
        return true;
    }

    // A view, so the file's bytes must outlive the container. Streams are handed out as copies and
    // do not depend on it.
    std::string_view file_;
    std::size_t sector_ = 512;
    std::size_t miniSector_ = 64;
    unsigned version_ = 3;
    std::uint32_t miniCutoff_ = 4096;
    std::vector<std::uint32_t> fat_;
    std::vector<std::uint32_t> miniFat_;
    std::string directory_;
    std::string miniStream_;
};

}  // namespace

std::optional<std::string> compoundFileStream(std::string_view file, std::string_view name) {
    return Container(file).stream(name);
}

}  // namespace valtriq::batch
