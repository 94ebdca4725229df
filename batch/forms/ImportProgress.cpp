/*
 * Shows how far an import has come in the window's progress label and passes the user's stop
 * request back to it. callbacks returns two functions bound to this object: one takes the row
 * count and refreshes stop_, the other returns stop_, so the object must outlive their use.
 */
#include "batch/forms/ImportProgress.h"

#include "controls/Lote.h"

namespace valtriq::batch {

using namespace controls::lote;

std::string importProgressText(long long handled, long long total,
                               std::chrono::steady_clock::duration elapsed) {
    using namespace std::chrono;
    const double perRow =
        handled > 0 ? duration<double>(elapsed).count() / static_cast<double>(handled) : 0;
    // 100 of 400 rows in 10 s make 0.1 s a row, so 30 s are left, shown as 0:30; adding 0.5 rounds
    // to the nearest second.
    const auto left = static_cast<long long>(perRow * static_cast<double>(total - handled) + 0.5);
    const long long seconds = left % 60;
    return "Linha " + std::to_string(handled) + " de " + std::to_string(total) + ", faltam " +
           std::to_string(left / 60) + (seconds < 10 ? ":0" : ":") + std::to_string(seconds);
}

ImportProgressShown::ImportProgressShown(TFrmLote& window) : window_(window), parar_(window) {
    window_.w.setText(lblProgresso, "");
    window_.w.setVisible(lblProgresso, true);
}

ImportProgressShown::~ImportProgressShown() {
    window_.w.setVisible(lblProgresso, false);
}

ImportProgress ImportProgressShown::callbacks() {
    return {[this](long long handled, long long total) { rowHandled(handled, total); },
            [this] { return stop_; }};
}

void ImportProgressShown::rowHandled(long long handled, long long total) {
    const auto now = std::chrono::steady_clock::now();
    // The last row is written whatever the time, so the label ends on the total.
    if (now >= next_ || handled >= total) {
        next_ = now + kEvery;
        window_.w.setText(lblProgresso, importProgressText(handled, total, now - start_));
    }
    // Lets a click on "Parar" through (nothing else the user does) and the window repaint,
    // as often as the window's interaction repaints during a run.
    stop_ = parar_.stopRequested();
}

}  // namespace valtriq::batch
