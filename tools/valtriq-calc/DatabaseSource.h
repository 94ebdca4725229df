#pragma once
// A run on the real databases named by a dbconfig.ini: the window is opened as the host
// opens it, activated (standard values, permissions), the store picked and the product
// loaded from its database; a save in the events writes for real.

#include <filesystem>
#include <string>

#include "Source.h"

namespace valtriq::calc {

struct DatabaseLogin {
    std::filesystem::path dbConfig;
    std::string user;
    std::string password;
    std::string homeDatabase;  // empty: the main store's database of the dbconfig.ini
};

class DatabaseSource : public Source {
  public:
    explicit DatabaseSource(DatabaseLogin login) : login_(std::move(login)) {}
    void prepare(TFormPrincipal& f) override;
    void pickStore(TFormPrincipal& f, const std::string& store) override;
    bool replacesLoad() const override { return false; }
    void load(TFormPrincipal&) override {}
    void report(TFormPrincipal& f, const std::exception& e) override { f.HandleException(e); }

  private:
    DatabaseLogin login_;
};

}  // namespace valtriq::calc
