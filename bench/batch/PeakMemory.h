#pragma once
// How much the process's resident memory grew at its peak over a stretch of work: the
// kernel's high-water mark (VmHWM) is reset when the stretch starts, so an earlier, larger
// peak (a database built for the run) does not hide it.

#include <malloc.h>

#include <fstream>
#include <string>

namespace valtriq::bench {

class PeakMemory {
  public:
    PeakMemory() {
        // Memory freed before, which the allocator keeps, given back: the stretch's own
        // allocations then show in the peak.
        ::malloc_trim(0);
        std::ofstream("/proc/self/clear_refs") << "5";
        start_ = field("VmRSS:");
    }
    // Megabytes above the resident memory at the start.
    double grownMegabytes() const { return static_cast<double>(field("VmHWM:") - start_) / 1024.0; }

  private:
    static long long field(const std::string& name) {
        std::ifstream status("/proc/self/status");
        std::string key;
        long long kilobytes = 0;
        while (status >> key) {
            if (key == name) {
                status >> kilobytes;
                return kilobytes;
            }
            status.ignore(4096, '\n');
        }
        return 0;
    }
    long long start_ = 0;
};

}  // namespace valtriq::bench
