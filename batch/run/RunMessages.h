#pragma once
// What the rows of a run have to say, kept instead of shown: a box per row would stop a run
// of thousands of rows at every refused one. Put in place of the form's interaction for one
// row at a time; the boxes and questions are recorded under the row and answered as nobody
// would object (Ok, and No to a question), and everything else (repaints, sounds, the wait
// cursor, dialogs, stop polls) goes on to the interaction it stands in for.

#include <cstddef>
#include <string>
#include <vector>

#include "model/ForwardingInteraction.h"

namespace valtriq::batch {

struct RowNote {
    std::size_t row = 0;  // index in the list
    long long code = 0;
    std::string text;
};

class RowMessages : public Interaction {
  public:
    // Everything that is not a message box goes to `window`, the form's own interaction.
    explicit RowMessages(Interaction& window) : window_(window) {}

    void beginRow(std::size_t row, long long code) {
        row_ = row;
        code_ = code;
    }
    const std::vector<RowNote>& recorded() const { return recorded_; }

    Answer showMessage(const Message& message) override;
    Answer showModal(Window& dialog) override { return window_.showModal(dialog); }
    void beep(int type) override { window_.beep(type); }
    void setWaitCursor(bool wait) override { window_.setWaitCursor(wait); }
    void processPendingMessages() override { window_.processPendingMessages(); }
    std::optional<std::string> chooseFileToOpen(const FileChoice& c) override {
        return window_.chooseFileToOpen(c);
    }
    std::optional<std::string> chooseFileToSave(const FileChoice& c) override {
        return window_.chooseFileToSave(c);
    }
    std::optional<std::string> askText(const TextQuery& q) override { return window_.askText(q); }
    std::optional<int> popupMenu(const PopupMenu& m) override { return window_.popupMenu(m); }
    bool stopRequested() override { return window_.stopRequested(); }

  private:
    Interaction& window_;
    std::size_t row_ = 0;
    long long code_ = 0;
    std::vector<RowNote> recorded_;
};

// How many rows a summary speaks of.
struct SummaryCounts {
    std::size_t refused = 0;      // marked "NÃO", a failed row included
    std::size_t byReference = 0;  // their codes written by the save of another row
    std::size_t withErrors = 0;   // whose calculation raised an error
    bool any() const { return refused > 0 || byReference > 0 || withErrors > 0; }
};

// The one box shown at the end of a run whose rows were refused or failed, written by another
// row's save or whose calculation raised an error: a heading line for each of these that
// there are ("Registros não gravados: 2 de 9"), then a line per row ("Registro 3 (código
// 1000003): ..."), its texts joined, each line and the number of lines cut to what a box can
// show.
Message RunSummaryMessage(const std::vector<RowNote>& notes, const SummaryCounts& counts,
                          std::size_t rows);

}  // namespace valtriq::batch
