/*
 * Collects what a run's rows say and turns it into the one box shown at its end. Each box a row
 * raises is noted under the row and code last given to beginRow and answered at once, so the run
 * does not wait. The summary then groups the notes by row and puts the counts above them.
 */
#include "batch/run/RunMessages.h"

#include <map>

namespace valtriq::batch {

namespace {

constexpr std::size_t kMaxLines = 15;
constexpr std::size_t kMaxLineBytes = 160;

// On one line, cut on a character boundary (the texts are UTF-8).
std::string cut(std::string text, std::size_t bytes) {
    // Line breaks go first, so that even a text short enough to stay uncut comes out on one line.
    for (char& c : text)
        if (c == '\r' || c == '\n') c = ' ';
    if (text.size() <= bytes) return text;
    // Steps back while the first byte left out is a UTF-8 continuation byte (10xxxxxx), so no
    // character is split. The ellipsis comes on top of the limit.
    std::size_t end = bytes;
    while (end > 0 && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80) --end;
    return text.substr(0, end) + "…";
}

}  // namespace

Answer RowMessages::showMessage(const Message& message) {
    recorded_.push_back({row_, code_, message.text});
    switch (message.buttons) {
        case MessageButtons::Ok:
            return Answer::Ok;
        case MessageButtons::OkCancel:
            // Cancel, not Ok: a step that asks before going on is declined, as a question is with
            // No.
            return Answer::Cancel;
        case MessageButtons::YesNo:
            break;
    }
    return Answer::No;
}

Message RunSummaryMessage(const std::vector<RowNote>& notes, const SummaryCounts& counts,
                          std::size_t rows) {
    // One line per row, its texts in the order they came, each once.
    std::map<std::size_t, std::pair<long long, std::vector<std::string>>> byRow;
    for (const RowNote& n : notes) {
        auto& [code, texts] = byRow[n.row];
        code = n.code;
        bool seen = false;
        for (const std::string& t : texts) seen = seen || t == n.text;
        if (!seen) texts.push_back(n.text);
    }
    std::string text;
    const auto heading = [&](const char* what, std::size_t n) {
        if (n == 0) return;
        if (!text.empty()) text += '\r';
        text += what + std::to_string(n) + " de " + std::to_string(rows);
    };
    heading("Registros não gravados: ", counts.refused);
    heading("Registros gravados pela referência: ", counts.byReference);
    heading("Registros com erro no cálculo: ", counts.withErrors);
    std::size_t lines = 0;
    // The map yields rows in list order, whatever order the notes came in.
    for (const auto& [row, entry] : byRow) {
        if (lines == kMaxLines) break;
        std::string line = "Registro " + std::to_string(row + 1) + " (código " +
                           std::to_string(entry.first) + "): ";
        for (std::size_t i = 0; i < entry.second.size(); ++i) {
            if (i > 0) line += "; ";
            line += entry.second[i];
        }
        text += '\r';
        text += cut(line, kMaxLineBytes);
        ++lines;
    }
    // Only row lines count towards the limit, not headings: 20 rows with notes give 15 lines and
    // "... e mais 5 registros".
    if (byRow.size() > lines)
        text += "\r... e mais " + std::to_string(byRow.size() - lines) + " registros";
    return Message{text, "Calculo em Lote", MessageIcon::Warning, MessageButtons::Ok};
}

}  // namespace valtriq::batch
