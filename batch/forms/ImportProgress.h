#pragma once
// How far an import of the list window is, shown while it reads: the row and the time the
// rest will take at the pace so far, told a few times a second, not at every row. Whether
// "Parar" was pressed is asked at every row, as a run asks between its rows: the window's
// interaction lets the input through and repaints only once its repaint interval has
// passed, so a sheet of many rows reads as fast as the database gives its families.

#include <chrono>
#include <string>

#include "batch/forms/StopButton.h"
#include "batch/forms/TFrmLote.h"
#include "batch/import/ImportSheet.h"

namespace valtriq::batch {

// "Linha 1234 de 20000, faltam 0:12".
std::string importProgressText(long long handled, long long total,
                               std::chrono::steady_clock::duration elapsed);

// Shows "Parar" and the progress label of the window while it lives.
class ImportProgressShown {
  public:
    static constexpr auto kEvery = std::chrono::milliseconds(100);

    explicit ImportProgressShown(TFrmLote& window);
    ~ImportProgressShown();
    ImportProgressShown(const ImportProgressShown&) = delete;
    ImportProgressShown& operator=(const ImportProgressShown&) = delete;

    // The callbacks for the import.
    ImportProgress callbacks();

  private:
    void rowHandled(long long handled, long long total);

    TFrmLote& window_;
    StopButtonShown parar_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point next_ = start_;
    bool stop_ = false;
};

}  // namespace valtriq::batch
