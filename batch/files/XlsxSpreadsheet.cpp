/*
 * Opens an .xlsx held in memory and hands out its sheets as row readers, turning zip and XML
 * failures into Portuguese messages that name the file. The constructor finds the workbook's
 * parts; rows() then wraps what open() builds in ExplainedRows, so that a failure met later, while
 * rows are being read, gets the same wording. The shared strings and the formula calculation are
 * made at first need and kept for all sheets. Readers of sheets with cells refer back to the
 * workbook object, so it must outlive them.
 */
#include "batch/files/XlsxSpreadsheet.h"

#include "batch/files/SheetError.h"
#include "batch/files/XlsxSheetRows.h"
#include "batch/files/XmlReader.h"

namespace valtriq::batch {

namespace {

// A worksheet without a part of cells (a chart sheet): no rows.
class NoRows : public SheetRows {
  public:
    explicit NoRows(std::string name) : SheetRows(std::move(name)) {}
    bool next(SheetRow&) override { return false; }
};

// Starts with its own "; " because it is joined straight onto the closing parenthesis of a reason.
constexpr const char* kSaveAgain =
    "; abra-a no Excel ou no LibreOffice e salve-a de novo como .xlsx";

}  // namespace

SheetError unreadableWorkbook(const std::filesystem::path& file, const std::exception& e) {
    const std::string head = "Não foi possível ler a planilha " + file.string() + ": ";
    // A plain XmlError has no branch of its own: it goes down to the last return and is reported
    // as a damaged file.
    if (dynamic_cast<const XmlTooLarge*>(&e) != nullptr)
        return SheetError(head +
                          "uma parte do arquivo tem um texto maior do que uma planilha pode ter; "
                          "o arquivo está danificado ou não é uma planilha (" +
                          e.what() + ")");
    if (const auto* zip = dynamic_cast<const ZipError*>(&e)) {
        switch (zip->kind()) {
            case ZipError::Kind::TooLarge:
                return SheetError(head +
                                  "uma parte do arquivo descompactada passa do que uma planilha "
                                  "desse tamanho pode ter; o arquivo está danificado ou não é "
                                  "uma planilha (" +
                                  e.what() + ")");
            case ZipError::Kind::Encrypted:
                return SheetError(head +
                                  "a planilha está protegida por senha; abra-a no Excel, tire a "
                                  "senha e salve-a de novo");
            case ZipError::Kind::Unsupported:
                return SheetError(head +
                                  "o arquivo está compactado de um modo que o leitor não "
                                  "conhece (" +
                                  e.what() + ")" + kSaveAgain);
            // Leaves the switch for the last return. As there is no default, a kind without a case
            // here would end there too.
            case ZipError::Kind::Broken:
                break;
        }
    }
    return SheetError(head + "o arquivo está danificado (" + e.what() + ")" + kSaveAgain);
}

// The base is initialised first, so the name is read from rows before the pointer moves into
// rows_; rows must not be null.
ExplainedRows::ExplainedRows(std::filesystem::path file, std::unique_ptr<SheetRows> rows)
    : SheetRows(rows->name()), file_(std::move(file)), rows_(std::move(rows)) {}

bool ExplainedRows::next(SheetRow& row) {
    try {
        return rows_->next(row);
    } catch (const SheetError&) {
        // Passed on as it is, so that its message is not wrapped in a second one.
        throw;
    } catch (const std::exception& e) {
        throw unreadableWorkbook(file_, e);
    }
}

XlsxSpreadsheet::XlsxSpreadsheet(std::filesystem::path file, std::string content)
    : Spreadsheet(std::move(file)), content_(std::move(content)) {
    try {
        // Built over the member, since the parameter has been moved from by now. content_ is
        // declared before zip_, so it is also destroyed after it.
        zip_ = std::make_unique<ZipArchive>(content_);
        parts_ = findXlsxParts(*zip_);
    } catch (const std::exception& e) {
        // this->file() is the stored path; a bare file would be the parameter, already moved from.
        throw unreadableWorkbook(this->file(), e);
    }
    // Checked after the try, so this message does not pass through unreadableWorkbook and come out
    // as a damaged file.
    if (parts_.binary)
        throw SheetError("Não foi possível ler a planilha " + this->file().string() +
                         ": é uma pasta de trabalho binária do Excel (.xlsb), que o leitor não "
                         "lê; abra-a no Excel e salve-a como .xlsx");
    // Past this check a workbook has at least one sheet.
    if (parts_.sheets.empty())
        throw SheetError("Não foi possível ler a planilha " + this->file().string() +
                         ": a pasta de trabalho não tem abas");
}

XlsxSpreadsheet::~XlsxSpreadsheet() = default;

const SharedStrings& XlsxSpreadsheet::strings() {
    if (!strings_) {
        auto strings = std::make_unique<SharedStrings>();
        // A workbook without this part gets an empty table, which is kept like a full one and not
        // looked for again.
        if (const ZipEntry* e =
                parts_.sharedStrings.empty() ? nullptr : zip_->find(parts_.sharedStrings)) {
            ZipEntryReader part = zip_->open(*e, partLimit(e->compressedSize));
            XmlReader reader([&part](char* out, std::size_t size) { return part.read(out, size); });
            strings->read(reader);
        }
        // Stored only once the whole part is read: if reading throws, strings_ stays null and the
        // next call starts over instead of using half a table.
        strings_ = std::move(strings);
    }
    return *strings_;
}

// index counts from 0 and must be below sheetCount(); it is not checked here.
std::unique_ptr<SheetRows> XlsxSpreadsheet::open(int index) {
    const XlsxSheet& sheet = parts_.sheets[static_cast<std::size_t>(index)];
    if (sheet.part.empty()) return std::make_unique<NoRows>(sheet.name);
    const ZipEntry* entry = zip_->find(sheet.part);
    // The first formula to be calculated makes the calculation, which every sheet then shares. It
    // reads sheets through open(), so it gets them without the ExplainedRows wrapper.
    auto calculate = [this, index](long long row, int column) {
        if (!calculation_) {
            std::vector<std::string> names;
            // Kept in workbook order, so that a position in names is also the index open() takes.
            for (const XlsxSheet& s : parts_.sheets) names.push_back(s.name);
            calculation_ = std::make_unique<XlsxCalculation>(std::move(names),
                                                             [this](int i) { return open(i); });
        }
        return calculation_->value(index, row, column);
    };
    return std::make_unique<XlsxSheetRows>(sheet.name,
                                           zip_->open(*entry, partLimit(entry->compressedSize)),
                                           strings(), std::move(calculate));
}

// The handlers here cover only the opening; ExplainedRows covers the reading that follows.
std::unique_ptr<SheetRows> XlsxSpreadsheet::rows(int index) {
    try {
        return std::make_unique<ExplainedRows>(file(), open(index));
    } catch (const SheetError&) {
        throw;
    } catch (const std::exception& e) {
        throw unreadableWorkbook(file(), e);
    }
}

}  // namespace valtriq::batch
