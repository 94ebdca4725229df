#include "batch/forms/UnknownCodes.h"

#include <algorithm>
#include <string>

namespace valtriq::batch {

namespace {
// Seven-digit codes: a line of the box stays narrow, and a sheet of hundreds of unknown codes
// still fits on a screen.
constexpr std::size_t kCodesPerLine = 10;
}  // namespace

void UnknownCodes::add(long long code) {
    if (std::find(codes_.begin(), codes_.end(), code) == codes_.end()) codes_.push_back(code);
}

Message UnknownCodes::message() const {
    std::string text;
    if (codes_.size() == 1) {
        text = "Código " + std::to_string(codes_.front()) + " não encontrado";
    } else {
        text = std::to_string(codes_.size()) + " códigos não encontrados:";
        for (std::size_t i = 0; i < codes_.size(); ++i) {
            text += i % kCodesPerLine == 0 ? "\r" : ", ";
            text += std::to_string(codes_[i]);
        }
    }
    return Message{text, {}, MessageIcon::Error, MessageButtons::Ok};
}

}  // namespace valtriq::batch
