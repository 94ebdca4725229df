// valtriq-calc: runs a calculation case through the workbench without a screen or a database
// and prints what the window would show, as JSON.
//
//   valtriq-calc CASE.json     (or - for standard input)

#include <fstream>
#include <iostream>
#include <string>

#include "CaseFile.h"
#include "Run.h"
#include "Source.h"

namespace {

int usage() {
    std::cerr << "usage: valtriq-calc CASE.json   (- reads the case from standard input)\n";
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) return usage();
    const std::string path = argv[1];
    if (path.size() > 1 && path[0] == '-') return usage();
    try {
        nlohmann::json j;
        if (path == "-") {
            j = nlohmann::json::parse(std::cin);
        } else {
            std::ifstream in(path);
            if (!in) {
                std::cerr << "valtriq-calc: cannot open " << path << "\n";
                return 2;
            }
            j = nlohmann::json::parse(in);
        }
        const valtriq::calc::CaseFile c = valtriq::calc::parseCase(j);
        valtriq::calc::CaseRows source(c);
        std::cout << valtriq::calc::runCase(c, source).dump(2) << "\n";
        return 0;
    } catch (const std::exception& e) {
        std::cerr << "valtriq-calc: " << e.what() << "\n";
        return 2;
    }
}
