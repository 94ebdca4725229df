#include "batch/files/OdsSpreadsheet.h"

#include <charconv>

#include "batch/files/CellAddress.h"
#include "batch/files/SerialDate.h"
#include "batch/files/SheetError.h"
#include "batch/files/XlsxParts.h"
#include "batch/files/XlsxSpreadsheet.h"
#include "batch/files/XmlReader.h"

namespace valtriq::batch {

namespace {

long long countOf(std::string_view text, long long otherwise) {
    long long n = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), n);
    return ec == std::errc() && end == text.data() + text.size() && n > 0 ? n : otherwise;
}

bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r';
}

// The text of the paragraph whose start was just read, up to its end: runs of white space
// in the text itself are one blank, as the format has it; <text:s/> are blanks as many as it
// counts, <text:tab/> a tab, <text:line-break/> a line feed; spans and links give their text,
// notes and annotations nothing.
void appendParagraph(XmlReader& reader, std::string& out) {
    int depth = 0;
    int skipFrom = 0;
    for (;;) {
        const auto e = reader.next();
        if (e == XmlReader::Event::End_Of_Document) throw XmlError("the document ends in a text");
        if (e == XmlReader::Event::End) {
            if (depth == 0) return;
            if (skipFrom == depth) skipFrom = 0;
            --depth;
            continue;
        }
        if (e == XmlReader::Event::Start) {
            ++depth;
            if (skipFrom != 0) continue;
            const std::string_view n = reader.name();
            if (n == "s")
                out.append(static_cast<std::size_t>(countOf(reader.attribute("c"), 1)), ' ');
            else if (n == "tab")
                out.push_back('\t');
            else if (n == "line-break")
                out.push_back('\n');
            else if (n == "annotation" || n == "note" || n == "ruby-text")
                skipFrom = depth;
            continue;
        }
        if (skipFrom != 0) continue;
        bool blank = false;
        for (char c : reader.text()) {
            if (isSpace(c)) {
                if (!blank) out.push_back(' ');
                blank = true;
            } else {
                out.push_back(c);
                blank = false;
            }
        }
    }
}

class OdsSheetRows : public SheetRows {
  public:
    using Calculate = std::function<SheetCell(long long row, int column)>;

    OdsSheetRows(std::string name, ZipEntryReader content, int index, Calculate calculate)
        : SheetRows(std::move(name)),
          content_(std::move(content)),
          reader_([this](char* out, std::size_t size) { return content_.read(out, size); }),
          calculate_(std::move(calculate)) {
        // Up to the index-th table.
        for (int seen = 0;;) {
            const auto e = reader_.next();
            if (e == XmlReader::Event::End_Of_Document) {
                ended_ = true;
                return;
            }
            if (e == XmlReader::Event::Start && reader_.name() == "table" && seen++ == index)
                return;
        }
    }

    bool next(SheetRow& row) override {
        row.cells.clear();
        if (repeats_ > 0) {
            --repeats_;
            row = repeated_;
            row.number = ++row_;
            return true;
        }
        int depth = 0;
        while (!ended_) {
            const auto e = reader_.next();
            if (e == XmlReader::Event::End_Of_Document) break;
            if (e == XmlReader::Event::End) {
                if (depth-- == 0) break;  // the table's end
                continue;
            }
            if (e != XmlReader::Event::Start) continue;
            if (reader_.name() != "table-row") {
                ++depth;
                if (reader_.name() == "shapes" || reader_.name() == "named-expressions") skip();
                continue;
            }
            const long long times = countOf(reader_.attribute("number-rows-repeated"), 1);
            row.cells.clear();
            readCells(row);
            if (row.cells.empty()) {
                row_ += times;
                if (row_ >= kMaxRows) break;
                continue;
            }
            if (row_ >= kMaxRows) break;
            row.number = ++row_;
            const long long more = std::min(times, kMaxRows - row_ + 1) - 1;
            if (more > 0) {
                repeats_ = more;
                repeated_ = row;
            }
            return true;
        }
        ended_ = true;
        return false;
    }

    SheetCell calculate(long long row, int column) override {
        return calculate_ ? calculate_(row, column) : SheetRows::calculate(row, column);
    }

  private:
    // Past the element whose start was just read.
    void skip() {
        for (int depth = 0;;) {
            const auto e = reader_.next();
            if (e == XmlReader::Event::End_Of_Document) return;
            if (e == XmlReader::Event::Start) ++depth;
            if (e == XmlReader::Event::End && depth-- == 0) return;
        }
    }

    void readCells(SheetRow& row) {
        int column = 0;
        for (;;) {
            const auto e = reader_.next();
            if (e == XmlReader::Event::End_Of_Document) throw XmlError("the sheet ends in a row");
            if (e == XmlReader::Event::End) return;  // the row's end
            if (e != XmlReader::Event::Start) continue;
            const bool covered = reader_.name() == "covered-table-cell";
            if (!covered && reader_.name() != "table-cell") {
                skip();
                continue;
            }
            const long long times = countOf(reader_.attribute("number-columns-repeated"), 1);
            SheetCell cell = readCell(covered);
            if (!cell.isEmpty() && !covered) {
                const long long last = std::min<long long>(column + times, kMaxColumns);
                for (long long c = column; c < last; ++c)
                    if (wanted(static_cast<int>(c))) row.put(static_cast<int>(c), cell);
            }
            column = static_cast<int>(std::min<long long>(column + times, kMaxColumns));
        }
    }

    // The cell whose start was just read, up to its end.
    SheetCell readCell(bool covered) {
        const std::string type(reader_.attribute("value-type"));
        const bool formula = reader_.hasAttribute("formula");
        // calcext:value-type tells an error result, which the office one calls a string.
        const bool isError = reader_.qualifiedAttribute("calcext:value-type") == "error";
        SheetCell value;
        if (type == "float" || type == "percentage" || type == "currency") {
            double v = 0;
            const std::string_view raw = reader_.attribute("value");
            const auto [end, ec] = std::from_chars(raw.data(), raw.data() + raw.size(), v);
            value = ec == std::errc() && end == raw.data() + raw.size()
                        ? SheetCell::number(v)
                        : SheetCell::failed("o valor \"" + std::string(raw) + "\" não é um número");
        } else if (type == "date") {
            const auto serial = isoDateSerial(reader_.attribute("date-value"));
            value = serial ? SheetCell::number(*serial)
                           : SheetCell::text(std::string(reader_.attribute("date-value")));
        } else if (type == "time") {
            const auto days = isoDurationDays(reader_.attribute("time-value"));
            value = days ? SheetCell::number(*days)
                         : SheetCell::text(std::string(reader_.attribute("time-value")));
        } else if (type == "boolean") {
            value = SheetCell::number(reader_.attribute("boolean-value") == "true" ? 1 : 0);
        }
        std::optional<std::string> stringValue;
        if (reader_.hasAttribute("string-value"))
            stringValue = std::string(reader_.attribute("string-value"));
        // The paragraphs.
        std::string text;
        bool paragraphs = false;
        for (int depth = 0;;) {
            const auto e = reader_.next();
            if (e == XmlReader::Event::End_Of_Document) throw XmlError("the sheet ends in a cell");
            if (e == XmlReader::Event::End) {
                if (depth-- == 0) break;
                continue;
            }
            if (e != XmlReader::Event::Start) continue;
            if (depth == 0 && reader_.name() == "p") {
                if (paragraphs) text.push_back('\n');
                paragraphs = true;
                appendParagraph(reader_, text);
            } else {
                skip();
            }
        }
        if (covered) return {};
        if (isError) return SheetCell::error(text.empty() ? "#VALOR!" : text);
        if (type == "string") return SheetCell::text(stringValue ? *stringValue : text);
        if (!type.empty()) return value;
        if (formula) return paragraphs ? SheetCell::text(text) : SheetCell::uncalculated();
        return paragraphs && !text.empty() ? SheetCell::text(text) : SheetCell();
    }

    ZipEntryReader content_;
    XmlReader reader_;
    Calculate calculate_;
    long long row_ = 0;
    long long repeats_ = 0;
    SheetRow repeated_;
    bool ended_ = false;
};

}  // namespace

OdsSpreadsheet::OdsSpreadsheet(std::filesystem::path file, std::string content)
    : Spreadsheet(std::move(file)),
      bytes_(std::move(content)),
      calculation_(this->file(), SheetFormat::Ods, bytes_) {
    try {
        zip_ = std::make_unique<ZipArchive>(bytes_);
        contentEntry_ = zip_->find("content.xml");
        if (contentEntry_ == nullptr) throw ZipError(ZipError::Kind::Broken, "no content.xml");
        if (zip_->find("META-INF/manifest.xml") &&
            zip_->read(*zip_->find("META-INF/manifest.xml"), std::uint64_t{16} << 20)
                    .find("encryption-data") != std::string::npos)
            throw SheetError("Não foi possível ler a planilha " + this->file().string() +
                             ": a planilha está protegida por senha; abra-a no LibreOffice, tire "
                             "a senha e salve-a de novo");
        ZipEntryReader part = this->content();
        XmlReader reader([&part](char* out, std::size_t size) { return part.read(out, size); });
        for (auto e = reader.next(); e != XmlReader::Event::End_Of_Document; e = reader.next())
            if (e == XmlReader::Event::Start && reader.name() == "table")
                names_.emplace_back(reader.attribute("name"));
    } catch (const SheetError&) {
        throw;
    } catch (const std::exception& e) {
        throw unreadableWorkbook(this->file(), e);
    }
    if (names_.empty())
        throw SheetError("Não foi possível ler a planilha " + this->file().string() +
                         ": o arquivo não tem abas");
}

OdsSpreadsheet::~OdsSpreadsheet() = default;

ZipEntryReader OdsSpreadsheet::content() const {
    return zip_->open(*contentEntry_, partLimit(contentEntry_->compressedSize));
}

std::unique_ptr<SheetRows> OdsSpreadsheet::rows(int index) {
    auto calculate = [this, index](long long row, int column) {
        return calculation_.value(index, row - 1, column);
    };
    try {
        return std::make_unique<ExplainedRows>(
            file(), std::make_unique<OdsSheetRows>(names_[static_cast<std::size_t>(index)],
                                                   content(), index, std::move(calculate)));
    } catch (const std::exception& e) {
        throw unreadableWorkbook(file(), e);
    }
}

}  // namespace valtriq::batch
